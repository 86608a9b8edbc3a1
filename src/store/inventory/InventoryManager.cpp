/*
 * Installs packaged items when the instance is first asked for, and later works through a queue of
 * configured items, downloading those that cannot be had locally. The queue loop stops at an item
 * that needs the network, and the response starts it again, so one request runs at a time. The
 * item stays at the front meanwhile; once installed it passes the local check, enters the version
 * map and is popped. The run ends in one answer to the stored callback, with an error at the first
 * item that fails.
 */
#include "store/inventory/InventoryManager.h"

#include "core/GameController.h"
#include "core/data/ConfigVOs.h"
#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"

using namespace engine;

namespace TarlowInventory {
namespace {

using Kind = InventoryItem::Kind;

constexpr int kHttpOk = 200;
// Both limits are inclusive. Avatars count from 0, which makes 15 of them, and frames from 1,
// which makes 12.
constexpr int kLastPackagedAvatar = 14;
constexpr int kLastPackagedFrame = 12;

InventoryState stageOf(Kind kind) {
    switch (kind) {
        case Kind::Avatar: return INVENTORY_STATE_AVATARS;
        case Kind::Frame: return INVENTORY_STATE_FRAMES;
        case Kind::Deck: return INVENTORY_STATE_CARDS;
        case Kind::Gift: return INVENTORY_STATE_GIFTS;
    }
    return INVENTORY_STATE_IDLE;
}

/// In the order in which they are fetched.
std::deque<InventoryItem> configuredItems() {
    std::deque<InventoryItem> items;
    const auto addAll = [&](Kind kind, const Value& list) {
        for (const Value& entry : list.asVector()) items.emplace_back(kind, entry);
    };
    const Value& config = game().globalConfigVO->section("inventory_config");
    addAll(Kind::Avatar, config["avatar"]);
    addAll(Kind::Frame, config["profileFrames"]);
    // A configuration without a deck slug adds no deck, where an entry without a version or
    // address could only fail the run.
    if (config["cards"].has("slug")) items.emplace_back(Kind::Deck, config["cards"]);
    addAll(Kind::Gift, game().globalConfigVO->section("gift_config")["list"]);
    return items;
}

// The map keeps one version per slug, so the last one recorded wins. A packaged "avatar_3" enters
// as "1" and changes to "2" only when the files of version 2 are in place.
void insertSlugVersionToMap(const InventoryItem& item) {
    game().getInventoryDataVersionMap()[item.slug] = item.version;
}

/// Puts an item to use, unless it has to be downloaded first.
bool provideLocally(const InventoryItem& item) {
    if (!item.isPresent() && !item.installPackaged()) return false;
    insertSlugVersionToMap(item);
    return true;
}

// Builds the same kind of entry as the configuration holds. For 3 that is slug "avatar_3", version
// "1" and image "avatar_3.png", which copies "res/Avatar/avatar_3.png" to "Avatar/avatar_3_1.png".
// A picture that cannot be copied is passed over and stays out of the map.
void copyFolderFiles(Kind kind, const std::string& prefix, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const std::string slug = prefix + "_" + std::to_string(i);
        provideLocally({kind, ValueMap{{"slug", slug}, {"version", "1"}, {"image", slug + ".png"}}});
    }
}

void copyLocalAssetsToWritablePath() {
    copyFolderFiles(Kind::Avatar, "avatar", 0, kLastPackagedAvatar);
    copyFolderFiles(Kind::Frame, "frame", 1, kLastPackagedFrame);
    // Copied at every start, because a new build may bring new backs under the same version.
    const InventoryItem deck(Kind::Deck, ValueMap{{"slug", "Card"}, {"version", GameController::kPackagedDeckVersion}});
    // Does not go through provideLocally, which would skip the copy when the files are already
    // there.
    if (deck.installPackaged()) insertSlugVersionToMap(deck);
}

}  // namespace

InventoryManager* InventoryManager::inventoryObj = nullptr;

InventoryManager* InventoryManager::getInstance() {
    if (!inventoryObj) singleton(inventoryObj)->initInventory();
    return inventoryObj;
}

void InventoryManager::initInventory() {
    copyLocalAssetsToWritablePath();
    // Runs after the packaged versions are recorded, so a configured version that is at hand
    // replaces them in the map.
    for (const InventoryItem& item : configuredItems()) provideLocally(item);
}

bool InventoryManager::storeImage(const std::string& srcPath, const std::string& dstPath) {
    const std::optional<std::string> bytes = files().read(srcPath);
    // Tests whether the read gave a result, not whether it gave bytes, so an empty file is copied
    // too.
    return bytes && files().write(dstPath, *bytes);
}

// During a download only the callback and the queue change. The response then continues with the
// new queue, or reports its failure to the new callback.
void InventoryManager::startWithInventory(ZServer::Callback callback) {
    completionCallback = std::move(callback);
    remainingItems = configuredItems();
    // A download that is under way goes on with the new list when it ends.
    if (!isDownloading) startDownloadingRemainingAssets();
}

void InventoryManager::startDownloadingRemainingAssets() {
    for (; !remainingItems.empty(); remainingItems.pop_front()) {
        const InventoryItem& item = remainingItems.front();
        // Set before the attempt, so that a failure leaves the state at the kind that caused it.
        curState = stageOf(item.kind);
        if (!provideLocally(item)) return item.isDownloadable() ? download(item) : finish(ZServer::ERROR_CODE_FAILED);
    }
    curState = INVENTORY_STATE_READY;
    finish(ZServer::ERROR_CODE_OK);
}

void InventoryManager::download(const InventoryItem& item) {
    isDownloading = true;
    // The lambda holds its own copy of the item, because startWithInventory may replace the queue
    // that `item` refers to before the response comes.
    http().send({.url = item.url}, [this, item](const HttpResponse& response) { onDownloaded(item, response); });
}

void InventoryManager::onDownloaded(const InventoryItem& item, const HttpResponse& response) {
    // Cleared before anything can call back: a callback that calls startWithInventory again would
    // otherwise see a download under way and start nothing.
    isDownloading = false;
    const bool isInstalled = response.succeeded && response.status == kHttpOk && item.installDownloaded(response.body);
    if (!isInstalled) return finish(ZServer::ERROR_CODE_FAILED);
    startDownloadingRemainingAssets();
}

void InventoryManager::finish(ZServer::ErrorCode code) const { ZServer::answer(completionCallback, code, ""); }

}  // namespace TarlowInventory
