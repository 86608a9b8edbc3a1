/*
 * Offers the coin packs configured for a lobby, with the number of coins the player still lacks.
 * Loading the layout builds the parts and, at the cell element, a centred row of
 * NeedMoreCoinsCell, each of which runs its own purchase. While open, the popup may also lower the
 * profile in the Hud, which it raises again in onExit.
 */
#include "store/offers/NeedMoreCoins.h"

#include "lobby/Hud.h"
#include "store/offers/NeedMoreCoinsCell.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor needMoreCoinsAssetList{.plistList = {"IAPPopup/IAPPopup.plist"}};

constexpr const char* kMessageText =
    "You do not have enough coins to join this room again.\nPurchase a coin pack to continue Playing!";
constexpr TextStyle kMessage{.size = 30};
constexpr TextStyle kShortfall{.size = 45, .align = HAlign::Left};
constexpr float kCellGap = 20;
constexpr const char* kProfileTimer = "profile";

}  // namespace

NeedMoreCoins::NeedMoreCoins(int lobbyId) : GamePopup(needMoreCoinsAssetList, POPUP_ID_NONE), lobbyId(lobbyId) {
    init(false);
}

void NeedMoreCoins::AssetsLoaded() {
    logPopupShown("NeedMoreCoins");
    GamePopup::AssetsLoaded();
    LoadLayout("NeedMoreCoin");
    // The round-over lifts it a moment after it opens, which may be after this offer came up.
    schedule(kProfileTimer, 0, [this] {
        Hud* display = Hud::getObject();
        if (!display || !display->isProfileLifted()) return;
        // Remembered so that onExit raises the profile only if this popup lowered it.
        lowersProfile = true;
        display->updateZorderForZprofile(0);
    });
    listenForBackKey(this, [this] {
        // A running purchase reports to one of the cells.
        if (!isLoaderShown()) HD_closeBtnClick(nullptr);
    });
}

void NeedMoreCoins::onExit() {
    GamePopup::onExit();
    // The timer's callback uses this popup, so it must not outlast it.
    unschedule(kProfileTimer);
    // The Hud can be gone by now, for instance when the whole scene is left, hence the second
    // look.
    if (lowersProfile && Hud::getObject()) hud().updateZorderForZprofile(1);
}

Node* NeedMoreCoins::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) {
        // addPacks centres the row by this size, so the layout has to deliver "bg" before
        // "cellSize".
        backgroundSize = element.size;
        return add(panel(element), element);
    }
    if (element.is("Rect", "header")) return add(sprite("Common/header.png"), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Rect", "coinStack6")) return add(sprite(element), element);
    if (element.is("Label", "title")) return add(header("NEED MORE COINS?", 55), element);
    if (element.is("Label", "msg")) return add(label(kMessageText, kMessage.within(element.size)), element);
    if (element.is("Label", "missingCoin"))
        return add(label(shortfallText(), kShortfall.within(element.size)), element);
    if (element.is("Button2", "btn_close"))
        return add(spriteButton(element, &NeedMoreCoins::HD_closeBtnClick), element);
    // The cells are added one by one inside addPacks, so there is no single node to return.
    if (element.is("Rect", "cellSize")) addPacks(element);
    return nullptr;
}

/// The element is a cell at the panel's left edge; the row is centred from there.
void NeedMoreCoins::addPacks(const ZLayer::LayoutData& element) {
    const ValueVector packIds = game().getPackIdsForLobbyId(lobbyId).asVector();
    const float pitch = element.size.width + kCellGap;
    // The last cell has no gap after it, so one gap is given back. With a background 1000 wide,
    // three packs and cells 200 wide, the pitch is 220 and the shift (1000 - 660 + 20) / 2 = 180,
    // which leaves 180 on both sides of a row of 640.
    Vec2 position = element.position + Vec2{(backgroundSize.width - packIds.size() * pitch + kCellGap) / 2, 0};
    for (const Value& packId : packIds) {
        const Value pack = game().getIapDetailsForProductId(packId.asString());
        // An id without pack details gets no cell, but its place in the row stays empty because
        // the row was centred for the full list.
        if (pack.isMap()) add(make<NeedMoreCoinsCell>(IAP_TYPE_COINS, element.size, pack.asMap()), position);
        position.x += pitch;
    }
}

std::string NeedMoreCoins::shortfallText() const {
    // With 5000 coins required and 3200 held, the label reads 1800 and the translated suffix.
    const int missing = game().getReqCoinsForLobby(lobbyId) - playerNumber(PlayerDetailVO::kCoins);
    return std::to_string(missing) + game().getLanguageString(" more needed");
}

void NeedMoreCoins::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

}  // namespace Tarlow
