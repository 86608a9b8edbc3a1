/*
 * Works out from one configuration entry which files an item needs, which resource each may be
 * copied from and which folder they belong in, then checks for those files and installs them. The
 * constructor fixes the list and the folder, and the const methods work from these. Files come
 * either from the resources or from downloaded bytes, and each public method looks at the names
 * before it touches a path made from them.
 */
#include "store/inventory/InventoryItem.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "engine/render/Image.h"
#include "store/inventory/InventoryManager.h"

using namespace engine;

namespace TarlowInventory {
namespace {

constexpr const char* kSkeletonEndings[] = {".atlas.txt", ".json", ".png"};

// Cuts up to the first slash only: "rose/rose.json" becomes "rose.json", and a name without a
// slash stays whole.
std::string withoutLeadingFolder(const std::string& name) {
    const std::size_t slash = name.find('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// The initialisers read the member `kind`, which has its value by then because the class declares
// it before `slug`, `version` and `url`.
InventoryItem::InventoryItem(Kind itemKind, const Value& entry)
    : kind(itemKind),
      slug(entry[kind == Kind::Gift ? "gName" : "slug"].asString()),
      version(kind == Kind::Gift ? std::to_string(entry["version"].asInt()) : entry["version"].asString()),
      url(entry[kind == Kind::Gift ? "gUrl" : "image"].asString()) {
    std::string place;
    if (kind == Kind::Deck) {
        // Version "3" gives the folder "CardShuffle_3", with files such as "CardShuffle/Card.json"
        // inside it.
        place = "CardShuffle_" + version;
        addSkeletonFiles("CardShuffle/Card", "res/spine/" + place + "/Card");
    } else if (kind == Kind::Gift) {
        // Gift 7 in version 2 gets the folder "Gifts/7_2", so each version of a skeleton has a
        // folder that can be replaced as a whole.
        place = "Gifts/" + std::to_string(entry["gID"].asInt()) + "_" + version;
        addSkeletonFiles(slug, "res/" + place + "/" + slug);
    } else {
        place = kind == Kind::Avatar ? "Avatar" : "Frames";
        // In place of an address, the configuration may name a packaged picture.
        const std::string resource = isPlainPathComponent(url) ? "res/" + place + "/" + url : "";
        // Pictures of one kind share a folder, so the version goes into the file name: "avatar_3"
        // in version "1" is "avatar_3_1.png". An empty resource makes installPackaged give up.
        neededFiles.push_back({slug + "_" + version + ".png", resource});
    }
    folder = files().writableFolder() + place;
}

void InventoryItem::addSkeletonFiles(const std::string& stem, const std::string& resourceStem) {
    for (const char* ending : kSkeletonEndings) neededFiles.push_back({stem + ending, resourceStem + ending});
}

// Only the two strings need the check, since a gift's number enters its path as an integer.
bool InventoryItem::hasSafeNames() const { return isPlainPathComponent(slug) && isPlainPathComponent(version); }

bool InventoryItem::isPresent() const { return hasSafeNames() && isCompleteIn(folder); }

bool InventoryItem::isCompleteIn(const std::string& place) const {
    return std::ranges::all_of(neededFiles, [&](const File& file) { return files().exists(place + "/" + file.name); });
}

bool InventoryItem::installPackaged() const {
    return hasSafeNames() && std::ranges::all_of(neededFiles, [this](const File& file) {
               return !file.resource.empty() && InventoryManager::storeImage(file.resource, folder + "/" + file.name);
           });
}

bool InventoryItem::isDownloadable() const {
    return hasSafeNames() && (url.starts_with("https://") || url.starts_with("http://"));
}

bool InventoryItem::installDownloaded(std::string_view bytes) const {
    if (!hasSafeNames()) return false;
    if (kind == Kind::Deck || kind == Kind::Gift) return unpack(bytes);
    // Decoding serves only as a test that the bytes are a picture; they are stored as they came.
    return Image::decode(bytes) && files().write(folder + "/" + neededFiles.front().name, bytes);
}

bool InventoryItem::unpack(std::string_view archive) const {
    const std::optional<std::vector<ZipEntry>> entries = readZip(archive);
    if (!entries) return false;

    // The folder gets its real name last, so a kill never leaves half a skeleton that counts as present.
    const std::string draft = folder + ".part";
    const auto write = [&](const ZipEntry& entry) {
        // A gift's files are needed directly in its folder, so the archive's outer folder is
        // dropped. The deck's needed names include "CardShuffle/", so its entries keep theirs.
        const std::string name = kind == Kind::Gift ? withoutLeadingFolder(entry.name) : entry.name;
        return files().write(draft + "/" + name, entry.bytes);
    };
    // The chain stops at the first step that fails, so the old folder is removed only once the
    // draft has every needed file. Clearing the draft first keeps leftovers of an interrupted run
    // from counting towards completeness.
    const bool isInstalled = files().remove(draft) && std::ranges::all_of(*entries, write) && isCompleteIn(draft) &&
                             files().remove(folder) && files().rename(draft, folder);
    if (!isInstalled) files().remove(draft);
    return isInstalled;
}

}  // namespace TarlowInventory
