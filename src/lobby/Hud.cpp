/*
 * Keeps one shared bar with the coin and cash counters, the settings button and the player's
 * profile, and puts it on whichever screen asks for it. The layout is loaded once and fills in
 * pointers to the parts; what gets built depends on the scene at that moment. Values are then
 * written by the refresh methods from the player's record, and most setters skip parts that were
 * not built. Button states are kept as flags, so they can be set before the buttons exist. Taps on
 * the plus signs and the picture go through the lobby gate before opening a popup.
 */
#include "lobby/Hud.h"

#include "core/data/PlayerRecord.h"
#include "core/screen/Coins.h"
#include "engine/Runtime.h"
#include "engine/render/Pictures.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Progress.h"
#include "framework/ZProfilePic.h"
#include "lobby/LobbyGate.h"
#include "server/SocketManager.h"
#include "settings/SettingsPopup.h"
#include "settings/profile/ProfileEdit.h"
#include "store/packs/IAPPopup.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor hudAssetList{.plistList = {"Hud/Hud.plist"}};

constexpr TextStyle kAmount{.size = 50, .shrinks = true};
constexpr TextStyle kProfileText{.size = 28, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kLevel{.size = 30, .outline = {kBlack, 2}};
constexpr TextStyle kXp{.size = 25, .shrinks = true};
constexpr int kLongestFirstName = 14;

// Asked while the layout is being built, so the answer at that moment settles whether the bar has
// a profile.
bool isInMainLobby() { return scenes().currentSceneId == SCENE_ID_MAIN_LOBBY; }

const char* indicatorFrame(bool online) { return online ? "Hud/indicatorOn.png" : "Hud/indicatorOff.png"; }

void openStore(IAPType tab) {
    // When the gate holds the player back, it has a callback that repeats this call with the same
    // tab, gate check included.
    if (!passesLobbyGate([tab](ZLayer::ZButton*) { openStore(tab); })) return;
    openPopup<IAPPopup>(tab);
}

}  // namespace

// This reference keeps the bar alive while no screen holds it.
RefPtr<Hud> Hud::_instance;

// The size counts only in the call that creates the bar; later calls get the existing one whatever
// they pass. The reference is dropped at shutdown through the registered callback.
Hud* Hud::getInstance(Size size) {
    if (!_instance) {
        _instance = make<Hud>(size);
        atShutdown([] { _instance = nullptr; });
    }
    return _instance;
}

Hud* Hud::showOn(Node* screen, const ZLayer::LayoutData& element) {
    Hud* display = getInstance({visibleSize().width, element.size.height});
    // Brings an existing bar up to date with the player's record. On a new one it does nothing, as
    // no part has been built yet.
    display->refreshComponents();
    // At once: by the next frame the player may have left the main lobby, and the profile would never be built.
    if (!display->coins.icon) {
        // The coin icon stands for the whole layout: while it is missing, the sheets are loaded
        // first, because the layout takes its pictures from them.
        for (const std::string& sheet : hudAssetList.plistList) pictures().loadSheet(sheet);
        display->WidgetAssetsLoaded();
    }
    return addTo(screen, display, element);
}

// The profile parts hang on a node of their own, so their drawing order can be changed together.
// It is made here because the layout adds to it.
Hud::Hud(Size size) : GameWidget(hudAssetList, size), profileLayer(make<Node>()) { addChild(profileLayer); }

// Order matters: the layout creates the parts, the refresh fills them and writes the full name,
// and only then is the name trimmed to at most 14 characters. Trimming earlier would be
// overwritten. The button flags come last, so that settings made before the buttons existed take
// effect.
void Hud::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("Hud");
    refreshComponents();
    if (nameLabel)
        nameLabel->setText(
            GameController::getTrimmedString(playerText(PlayerDetailVO::kName), true, kLongestFirstName));
    applyButtonFlags();
}

Node* Hud::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Button2", "btnSettings")) return addSettingsButton(element);
    if (element.is("Label", "xpValue"))
        return xpLabel = addTo(profileLayer, hidden(label("", kXp.within(element.size))), element);
    if (Node* part = addCounterPart(element)) return part;
    // Outside the main lobby the remaining elements are skipped. Their pointers stay null, which
    // is what the checks in the refresh and the setters rely on.
    Node* part = isInMainLobby() ? buildProfilePart(element) : nullptr;
    return part ? addTo(profileLayer, part, element) : nullptr;
}

Node* Hud::addCounterPart(const ZLayer::LayoutData& element) {
    if (element.isLike("Rect", "iap")) return add(nineSlice("Hud/coinBase.png", element.size), element);
    if (element.is("Rect", "Coins")) return addCounterIcon(coins, element, "hudCoin");
    if (element.is("Rect", "cash")) return addCounterIcon(cash, element, "hudCash");
    if (element.is("Label", "coins")) return coins.amount = add(label("", kAmount.within(element.size)), element);
    if (element.is("Label", "cash")) return cash.amount = add(label("", kAmount.within(element.size)), element);
    // The two exact names are tested before the looser "hudAdd" match further down, so that the
    // tap areas are not taken for the visible plus signs.
    if (element.is("Button2", "hudAddCoin")) return addPlusArea(coins, element, handler(&Hud::onIAPCoinClick));
    if (element.is("Button2", "hudAddCash")) return addPlusArea(cash, element, handler(&Hud::onIAPCashClick));
    if (element.isLike("Button2", "hudAdd")) return add(scaled(sprite("Hud/hudAdd.png"), 0.8f), element);
    return nullptr;
}

/// Its place is stored for the coins that fly to it and the holes that popups cut for it.
Node* Hud::addCounterIcon(Counter& counter, const ZLayer::LayoutData& element, const std::string& storageKey) {
    // The fraction is cut off: an x of 412.7 is stored under "hudCoinX" as 412.
    game().setIntegerForKey(storageKey + "X", static_cast<int>(element.position.x));
    game().setIntegerForKey(storageKey + "Y", static_cast<int>(element.position.y));
    return counter.icon = add(sized(sprite(element), element.size), element);
}

/// Unseen, and larger than the plus sign that is drawn over it.
Node* Hud::addPlusArea(Counter& counter, const ZLayer::LayoutData& element, ZLayer::ZButton::Callback onClick) {
    counter.plusButton = scaled(ZLayer::ZButton::createSpriteZButton(element.folder, "hudAdd", std::move(onClick)), 2);
    // Opacity hides the button but leaves it in place to take taps; the sign that players see is a
    // separate sprite.
    counter.plusButton->setOpacity(0);
    return add(counter.plusButton, element);
}

Node* Hud::addSettingsButton(const ZLayer::LayoutData& element) {
    // A layout built at a table gets no settings button, and applyButtonFlags then passes over it.
    if (scenes().currentSceneId == SCENE_ID_GAMEPLAY) return nullptr;
    return settingsButton = add(zooming(spriteButton(element, &Hud::onSettingsClick)), element);
}

/// The parts get their values from the refresh that follows the layout.
Node* Hud::buildProfilePart(const ZLayer::LayoutData& element) {
    if (element.is("Label", "playerName")) return nameLabel = label("", kProfileText.within(element.size));
    if (element.is("Label", "countryName")) return countryLabel = label("", kProfileText.within(element.size));
    if (element.is("Label", "star")) return levelLabel = label("", kLevel.within(element.size));
    if (element.is("Rect", "countryFlag")) return flag = sized(make<Sprite>(), element.size);
    if (element.is("Rect", "star")) return star = sized(sprite(element), element.size);
    if (element.is("Rect", "progressBase")) return sized(sprite(element), element.size);
    if (element.is("Rect", "progressBar"))
        return xpBar = make<Progress>(pictures().frame(element.frameName()), Progress::Shape::FromLeft);
    // The indicator reads the connection now, since the refresh does not touch it; later changes
    // arrive through setOnlineIndicator.
    if (element.is("Rect", "indicatorOff")) return onlineIndicator = sprite(indicatorFrame(sockets().isConnected()));
    if (element.is("Profile", "profileMask")) {
        // Created with an empty last id; refreshProfile passes the Facebook id with the picture
        // and frame numbers.
        return profilePic = make<ZLayer::ZProfilePic>(playerNumber(PlayerDetailVO::kImage),
                                                      playerNumber(PlayerDetailVO::kInventorySelectedFrame),
                                                      element.size, "", [this] { HD_onProfileClick(); });
    }
    return nullptr;
}

void Hud::refreshComponents() {
    refreshCounters();
    // The picture stands for the whole profile. refreshProfile uses the labels, flag and bar
    // without checks, so a layout that has the picture must have those as well.
    if (profilePic) refreshProfile();
}

void Hud::refreshCounters() {
    for (const Counter* counter : {&coins, &cash}) {
        // Before the layout is loaded there is no label to write to.
        if (!counter->amount) continue;
        counter->amount->setText(GameController::getDigitInNumberFormat(playerNumber(counter->playerKey)));
    }
}

void Hud::refreshProfile() {
    profilePic->resetWithNewIds(playerNumber(PlayerDetailVO::kImage),
                                playerNumber(PlayerDetailVO::kInventorySelectedFrame),
                                playerText(PlayerDetailVO::kFacebookId));
    nameLabel->setText(playerText(PlayerDetailVO::kName));
    // One country number yields both the translated name for the label and the code that names the
    // flag's picture.
    const int country = playerNumber(PlayerDetailVO::kCountry);
    countryLabel->setText(game().getLanguageString(game().getCountryName(country)));
    flag->setFrame("CountryList/" + game().getCountryCode(country) + ".png");
    levelLabel->setText(std::to_string(playerNumber(PlayerDetailVO::kLevel)));
    xpBar->setPercentage(levelPercent(*game().playerVO));
}

void Hud::animateHUDCoin() { pulse(coins.icon); }

void Hud::animateHUDCash() { pulse(cash.icon); }

// Only the label is given these numbers, not the player's record, so the next refreshCounters
// replaces them with the recorded amount.
void Hud::animateHUDCoinText(int from, int to) {
    if (coins.amount) countUp(coins.amount, from, to);
}

void Hud::animateHUDCashText(int from, int to) {
    if (cash.amount) countUp(cash.amount, from, to);
}

// The three states are stored as well as applied, so a call before the layout is loaded is not
// lost.
void Hud::setEnableBtns(bool coinPlus, bool cashPlus, bool settings) {
    coins.isPlusEnabled = coinPlus;
    cash.isPlusEnabled = cashPlus;
    isSettingsEnabled = settings;
    applyButtonFlags();
}

void Hud::applyButtonFlags() {
    if (coins.plusButton) coins.plusButton->setEnabled(coins.isPlusEnabled);
    if (cash.plusButton) cash.plusButton->setEnabled(cash.isPlusEnabled);
    if (settingsButton) settingsButton->setEnabled(isSettingsEnabled);
}

void Hud::setPlayerProfileBtnEnable(bool enabled) {
    if (profilePic) profilePic->setPlayerProfileBtnEnable(enabled);
}

// Walks the tree and sets the order on each node in turn; a null part means the whole profile
// layer. The descent stops at the picture, which arranges its own parts.
void Hud::updateZorderForZprofile(int zOrder, Node* part) {
    if (!part) part = profileLayer;
    if (part == profilePic) return profilePic->updateZorderForZprofile(zOrder);
    part->setGlobalZOrder(zOrder);
    // A clip node's stencil is reached through getStencil and is set here separately from the
    // children.
    if (const auto* clip = dynamic_cast<ClipNode*>(part)) clip->getStencil()->setGlobalZOrder(zOrder);
    for (Node* child : part->getChildren()) updateZorderForZprofile(zOrder, child);
}

void Hud::setOnlineIndicator(bool online) {
    if (onlineIndicator) onlineIndicator->setFrame(indicatorFrame(online));
}

void Hud::setOnlineTagVisible(bool visible) {
    if (onlineIndicator) onlineIndicator->setVisible(visible);
}

void Hud::setXpValueDisplayedOnProgressBarVisible(bool visible) {
    if (xpLabel) xpLabel->setVisible(visible);
}

// Unlike the store and the profile, the settings open without passing the lobby gate.
void Hud::onSettingsClick(ZLayer::ZButton*) {
    game().logEvent("settings_button", "settings_tapped", "button");
    openPopup<SettingsPopup>();
}

void Hud::onIAPCoinClick(ZLayer::ZButton*) { openStore(IAP_TYPE_COINS); }

void Hud::onIAPCashClick(ZLayer::ZButton*) { openStore(IAP_TYPE_CASH); }

void Hud::HD_onProfileClick() {
    // The callback repeats the tap if the gate runs it. It can hold a plain pointer to the bar,
    // because the shared reference lasts until shutdown.
    if (passesLobbyGate([this](ZLayer::ZButton*) { HD_onProfileClick(); })) openPopup<ProfileEdit>();
}

}  // namespace Tarlow
