/*
 * Builds one row of the recommended games from its configuration entry and finds an icon for it.
 * The layout creates the texts, the button and an empty icon sprite, which is then filled from one
 * of three sources. Icons that were shipped or downloaded are also written to the cache, so a
 * later cell with the same id and version finds them there.
 */
#include "settings/moregames/MoreCell.h"

#include "core/native/Native.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Links.h"
#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "store/inventory/InventoryManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor moreCellAssetList;

constexpr const char* kShippedIcons = "res/MoreGamesIcon/";
constexpr const char* kCachedIcons = "MoreGamesIcon/";

}  // namespace

MoreCell::MoreCell(Size size, ValueMap entry) : GameWidget(moreCellAssetList, size), entry(std::move(entry)) {}

void MoreCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("MoreCell");
    // The sprite to fill exists only once the layout has created it, so this must follow
    // LoadLayout.
    loadIcon();
}

Node* MoreCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(nineSlice("Common/More_Games_Base.png", element.size), element);
    if (element.is("Rect", "icon")) return icon = add(make<Sprite>(), element);
    if (element.is("Label", "gameName")) return addText(element, "gName", 40);
    if (element.is("Label", "desc")) return addText(element, "gInfo", 25);
    if (element.is("Button2", "btnFree")) return add(greenButton("Free", &MoreCell::HD_OnFreeBtnClick, 35), element);
    return nullptr;
}

Node* MoreCell::addText(const ZLayer::LayoutData& element, const char* key, int fontSize) {
    const TextStyle style{.size = fontSize, .box = element.size, .align = HAlign::Left, .shrinks = true};
    return add(label(entry[key].asString(), style), element);
}

void MoreCell::loadIcon() {
    const std::string cached = cacheFile();
    const std::string image = entry["image"].asString();
    const std::string shipped = kShippedIcons + image;

    if (!cached.empty() && files().exists(cached)) {
        icon->setFrame(pictures().tryFile(cached));
    } else if (isPlainPathComponent(image) && files().exists(shipped)) {
        icon->setFile(shipped);
        if (!cached.empty()) TarlowInventory::InventoryManager::storeImage(shipped, cached);
    } else {
        // The same "image" value is tried as a shipped file name above and serves as the download
        // address here.
        HttpRequest request;
        request.url = image;
        http().send(request, ifAlive(this, &MoreCell::imageDownloadCallback));
    }
}

std::string MoreCell::cacheFile() const {
    // With id 7 and version 2 the name is "7_2.png". A raised version gives another name, so the
    // old cached icon is no longer used.
    const std::string name = entry["gID"].asString() + "_" + entry["version"].asString() + ".png";
    return isPlainPathComponent(name) ? files().writableFolder() + kCachedIcons + name : "";
}

void MoreCell::HD_OnFreeBtnClick(ZLayer::ZButton*) {
    // What has no scheme is an id in the store.
    const std::string link = entry["android"].asString();
    // A link with a colon must pass isWebOrStoreLink or nothing opens; the click is logged in
    // either case.
    if (!contains(link, ":") || isWebOrStoreLink(link)) native().openAppStore(link);
    logPopupClick("MoreGames");
}

void MoreCell::imageDownloadCallback(const HttpResponse& response) {
    const std::optional<Image> image = response.succeeded ? Image::decode(response.body) : std::nullopt;
    // A failed request or an undecodable body leaves the sprite empty and caches nothing.
    if (!image) return;
    icon->setFrame(SpriteFrame::fromImage(*image));

    const std::string cached = cacheFile();
    if (!cached.empty() && files().createFolder(folderOf(cached))) image->save(cached);
}

}  // namespace Tarlow
