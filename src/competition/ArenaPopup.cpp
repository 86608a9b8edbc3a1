/*
 * Shows how far the player is towards the current crown, with a bar, the rewards along it, and
 * buttons to the crown collection and the rules. What it draws comes from the profile given at
 * construction, and each layout element is offered to one helper after another until one makes a
 * node. Some helpers build on nodes from earlier elements, namely the bar for its markers and the
 * counter's layer for its icons, so the layout's order matters. The counter is hidden until
 * playCoinAnimation shows it, sends coins flying to it and counts up to the new balance.
 */
#include "competition/ArenaPopup.h"

#include "competition/ArenaCrownCollectionPopup.h"
#include "competition/ArenaParts.h"
#include "competition/ArenaRewardCell.h"
#include "competition/ArenaRulesPopup.h"
#include "core/screen/Ads.h"
#include "core/screen/Coins.h"
#include "core/screen/Pictures.h"
#include "core/screen/Tabs.h"
#include "engine/base/Strings.h"
#include "framework/ZSerialisationUtil.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ArenaPopupAssetList{.plistList = {kArenaSheet, kPacksSheet}};

constexpr float kSparklesScale = 0.8f;
constexpr Vec2 kGlintsShift{-5, -25};
constexpr float kIconGap = 50;
constexpr float kCounterStayTime = 3.5f;

// Shifts the letters a to z and leaves other bytes alone, so accented letters in UTF-8 stay whole
// but small: "café" becomes "CAFé".
std::string upperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return text;
}

/// Moves a button's title aside for an icon on its left.
ZLayer::ZButton* withIcon(ZLayer::ZButton* button, const std::string& frameName, float shift) {
    Label* title = button->getTitle();
    title->setPosition(title->getPosition() + Vec2{shift, 0});
    // As a child of the title, the icon moves along with it and is placed relative to it, at half
    // its height.
    addTo(title, sprite(frameName), {-kIconGap, title->getContentSize().height / 2});
    return button;
}

}  // namespace

// The numbers are read from profileData after the parameter has been moved into it, so the class
// must declare profileData before them.
ArenaPopup::ArenaPopup(ValueMap profile)
    : GamePopup(ArenaPopupAssetList, POPUP_ID_ARENA),
      profileData(std::move(profile)),
      crownId(profileData["crownId"].asInt()),
      points(profileData["points"].asInt()),
      maxPoints(profileData["maxPoints"].asInt()) {
    init(false);
}

void ArenaPopup::AssetsLoaded() {
    GamePopup::AssetsLoaded();
    LoadLayout("Arena");
    listenForBackKeyUnlessBusy(this, [this] { forceDismiss(); });
    showBanner(AD_TYPE_MENU_BANNER, "arena_screen");
    // Comes last, so the busy overlay stays until the layout stands.
    showLoader(false);
}

// Layout elements.

Node* ArenaPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Image", "header")) return add(sprite("Common/header.png"), element);
    if (element.type == "Tab") return add(headingTab(element), element);
    if (element.type == "Button2") return addButton(element);
    if (element.is("Rect", "cash_2") || element.is("Rect", "coinStack5")) return add(sizedSprite(element), element);
    // A helper answers null for an element that is not its own, and the first node ends the
    // search. Labels wait until after this loop because the counter owns one, "coins", that
    // addLabel does not know.
    for (const auto part : {&ArenaPopup::addCounterPart, &ArenaPopup::addCrownPart, &ArenaPopup::addBarPart}) {
        if (Node* node = (this->*part)(element)) return node;
    }
    return element.type == "Label" ? addLabel(element) : nullptr;
}

Node* ArenaPopup::addLabel(const ZLayer::LayoutData& element) {
    const auto text = [&](const std::string& key, const TextStyle& style) {
        return add(label(key, style.within(element.size)), element);
    };
    if (element.name == "title") return text("ARENA", {.size = 55});
    if (element.name == "earnCrownPoint") return text("Earn crown points to unlock crowns!", shadowedGold(60));
    if (element.name == "crownName") return text(upperCase(profileData["name"].asString()), shadowedGold(65));
    if (element.name == "crownDescription")
        return text(profileData["description"].asString(), {.size = 30, .shrinks = true});
    if (element.name == "arenaTargetPoint") return text(std::to_string(maxPoints), {.size = 45});
    if (element.name == "pointsearned")
        return text(formatted("%d/%d", points, maxPoints), shadowedGold(45))->setAlignment(HAlign::Left);
    return nullptr;
}

Node* ArenaPopup::addCrownPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "crown") || element.is("Rect", "crownDesc"))
        return add(crownPicture(crownId, element.size), element);
    if (element.is("Rect", "white_glow_1")) return add(glintsOfCrown(crownId, 1), element.position + kGlintsShift);
    if (!element.is("Rect", "Rays")) return nullptr;
    // Rays and sparkles share a centre shifted by the crown's own amount. Both are added, though
    // just the sparkles can be returned.
    const Vec2 centre = element.position + Vec2{0, forCrown(_raysDeltaPosY, crownId)};
    add(crownRays(forCrown(_raysScaleFactor, crownId, 1)), centre);
    return add(crownSparkles(kSparklesScale), centre);
}

Node* ArenaPopup::addBarPart(const ZLayer::LayoutData& element) {
    if (element.is("Progress", "yellow_loading_bar_base")) return add(nineSlice(element), element);
    // Kept because xOnBar measures along it, so the layout must list the bar before the coin and
    // the rewards.
    if (element.is("Progress", "yellow_loading_bar"))
        return progressBar = add(pointsBar(element.frameName(), element.size, points, maxPoints), element);
    if (element.is("Rect", "arena_coin")) return addPointsMarker(element);
    // Makes any number of cells, so there is no single node to return. The null is harmless, as no
    // later step handles a "Rect" of this name.
    if (element.is("Rect", "Reward")) addRewardMarkers(element);
    return nullptr;
}

Node* ArenaPopup::addCounterPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "iapCoin")) {
        // The layer that the counter's icons and label are added to, so "iapCoin" must come before
        // them in the layout.
        addChild(coinCounterLayer = hidden(make<Node>()));
        return addTo(coinCounterLayer, sprite("Hud/coinBase.png"), element);
    }
    if (element.is("Rect", "Coins")) return coinIcon = addTo(coinCounterLayer, sizedSprite(element), element);
    if (element.is("Rect", "cash")) return cashIcon = addTo(coinCounterLayer, sizedSprite(element), element);
    if (!element.is("Label", "coins")) return nullptr;
    // Empty until playCoinAnimation writes a balance into it.
    coinsLabel = addTo(coinCounterLayer, label("", {.size = 45, .box = element.size}), element);
    coinsLabel->setName("coinsLabel");
    return coinsLabel;
}

Node* ArenaPopup::addButton(const ZLayer::LayoutData& element) {
    if (element.name == "btn_close") return add(zooming(spriteButton(element, &ArenaPopup::HD_closeBtnClick)), element);
    if (element.name == "crownCollection") {
        auto* button = yellowButton("Crown Collection", &ArenaPopup::HD_crownCollectionBtnClick, 40, element.size);
        return add(withIcon(button, "Arena/Crown_Collection_icon.png", 45), element);
    }
    if (element.name == "Rules") {
        auto* button = yellowButton("Arena Rules", &ArenaPopup::HD_rulesBtnClick, 40, element.size);
        return add(withIcon(button, "Arena/Arena_Rules_icon.png", 30), element);
    }
    return nullptr;
}

Node* ArenaPopup::addPointsMarker(const ZLayer::LayoutData& element) {
    Node* marker = add(sizedSprite(element), element);
    // Starts at the bar's beginning and moves with the same delay and duration as the fill of
    // pointsBar, so the two travel together. They may end slightly apart: at 2 of 3 points the bar
    // stops at 66 percent, the coin at two thirds.
    marker->setPosition({xOnBar(0), element.position.y});
    marker->runAction(sequence(delay(kBarDelay), moveTo(kBarFillTime, {xOnBar(points), element.position.y})));
    return marker;
}

void ArenaPopup::addRewardMarkers(const ZLayer::LayoutData& element) {
    for (const Value& entry : profileData["rewards"].asVector()) {
        // Copied so that the player's points and crown, which the profile holds once for all
        // rewards, can be put into each cell's data.
        ValueMap reward = entry.asMap();
        reward["points"] = points;
        reward["crownId"] = crownId;
        // A target beyond maxPoints lands at the bar's end, because shareOfBar stops at 1.
        add(make<ArenaRewardCell>(std::move(reward), element.size),
            Vec2{xOnBar(entry["pointTarget"].asInt()), element.position.y});
    }
}

// Measures from the bar's centre, which is why half is taken off the share. With the centre at 400
// and a width of 600, a share of 0 gives 100, a half gives 400 and 1 gives 700. The bar must
// already exist.
float ArenaPopup::xOnBar(int pointsAlong) const {
    return progressBar->getPosition().x +
           progressBar->getContentSize().width * (shareOfBar(pointsAlong, maxPoints) - 0.5f);
}

// The counter.

void ArenaPopup::playCoinAnimation(bool isCoins, Vec2 from, int newBalance) {
    // Where the count starts. The delayed call holds it by value, so a change to the player's
    // details during the flight does not shift it.
    const int balance = playerNumber(isCoins ? PlayerDetailVO::kCoins : PlayerDetailVO::kCash);
    // Coins and cash share one label, so just the icon that fits is shown.
    coinIcon->setVisible(isCoins);
    cashIcon->setVisible(!isCoins);
    coinCounterLayer->setVisible(true);
    coinsLabel->setText(game().getDigitInNumberFormat(balance));

    // An earlier claim may still be counting, or about to put the counter away.
    coinsLabel->stopAllActions();
    coinCounterLayer->stopAllActions();
    // The count begins when the coins land. Taking the flight off the second delay keeps the whole
    // showing at 3.5 seconds, however long the flight is.
    coinCounterLayer->runAction(sequence(delay(kCoinFlightTime),
                                         call([=, this] { countUp(coinsLabel, balance, newBalance); }),
                                         delay(kCounterStayTime - kCoinFlightTime), vanish()));

    Node* counterIcon = isCoins ? coinIcon : cashIcon;
    // The flight may outlast the popup, so the pulse is tied to the icon still being alive.
    flyCoins({.isCoin = isCoins,
              .from = from,
              .to = counterIcon->getPosition(),
              .onArrival = ifAlive(counterIcon, [counterIcon] { pulse(counterIcon); })});
    game().playSFX("sounds/9_CoinAddSFX.mp3");
}

// Handlers.

void ArenaPopup::HD_crownCollectionBtnClick(ZLayer::ZButton*) {
    // Stays up beyond the answer: the collection popup hides it once loaded, and a failed answer
    // hides it in onGetArenaCrownCollectionRequest.
    showLoader(true);
    logArenaEvent("collection_crown_button");
    server().getArenaCrownCollection(whileAlive(this, &ArenaPopup::onGetArenaCrownCollectionRequest));
}

void ArenaPopup::HD_rulesBtnClick(ZLayer::ZButton*) {
    showLoader(true);
    logArenaEvent("arena_rules_button");
    openPopup<ArenaRulesPopup>();
}

void ArenaPopup::HD_closeBtnClick(ZLayer::ZButton*) { forceDismiss(); }

// The close button and the back key both end here, so the banner goes whichever way the popup is
// left.
void ArenaPopup::forceDismiss() {
    popups().dismissPopup(this);
    hideBanner(AD_TYPE_MENU_BANNER);
}

// The crown collection hides the banner while it loads, so it is brought back here when that popup
// closes, and likewise after the other two. Other popups leave it as it is.
void ArenaPopup::onDismissPopup(int popupId, std::string) {
    if (popupId == POPUP_ID_ARENA_CROWN_COLLECTION || popupId == POPUP_ID_ARENA_CROWN_GRATIFICATION ||
        popupId == POPUP_ID_ARENA_RULES) {
        showBanner(AD_TYPE_MENU_BANNER);
    }
}

// Server answers.

void ArenaPopup::onGetArenaCrownCollectionRequest(ErrorCode code, const std::string& json) {
    // No popup opens after an error, so the overlay has to be taken down here.
    if (code != ERROR_CODE_OK) return showLoader(false);
    // The crown's id is passed as the profile's own value, not as the crownId field, so that a
    // null stays null and the collection falls back to the first crown.
    openPopup<ArenaCrownCollectionPopup>(
        ValueMap{{"crowns", ZLayer::ZSerialisationUtil::getValueVectorFromString(json)},
                 {"currentCrownId", profileData["crownId"]},
                 {"currentCrownPoint", points}});
}

}  // namespace Tarlow
