/*
 * Shows a newly unlocked crown with the coins and cash it brings, and closes after five seconds or
 * at its button. Once the layout stands, the service is told and analytics events are sent; the
 * service's answer then sets the paid coins and cash flying. The pictures kept while the layout is
 * built, coinStack, cashIcon and crownSprite, are where those flights start. The answer can arrive
 * after the popup has closed, so its handler holds the popup weakly and has a second path that
 * refreshes the hud instead.
 */
#include "competition/ArenaCrownGratification.h"

#include "competition/ArenaParts.h"
#include "core/screen/Pictures.h"
#include "engine/scene/ClipNode.h"
#include "framework/ZSerialisationUtil.h"
#include "lobby/Hud.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ArenaCrownGratificationAssetList{.plistList = {kArenaSheet, kPacksSheet}};

constexpr float kStayTime = 5;
constexpr float kGlowPulseTime = 0.6f;
constexpr float kGlowPulseScale = 1.1f;
constexpr float kCrownScale = 1.3f;
constexpr float kSparklesScale = 1.04f;
constexpr Vec2 kGlintsShift{-7, -40};
constexpr TextStyle kAmount{.size = 50, .shrinks = true};

}  // namespace

ArenaCrownGratification::ArenaCrownGratification(const ValueMap& rewards)
    : GamePopup(ArenaCrownGratificationAssetList, POPUP_ID_ARENA_CROWN_GRATIFICATION),
      crownId(rewards["crownId"].asInt()),
      crownName(rewards["name"].asString()),
      coinsReward(rewards["coins"].asInt()),
      cashReward(rewards["cash"].asInt()) {
    init(false);
    // The cut-out dims the screen instead.
    setTransperancy(0);
}

void ArenaCrownGratification::AssetsLoaded() {
    GamePopup::AssetsLoaded();
    LoadLayout("Arena/ArenaCrownGratification");
    listenForBackKey(this, nullptr);
    addChild(confetti());
    // Comes after the layout, since the answer's flights start from pictures that the layout
    // creates.
    reportShown();
    runAfter(kStayTime, [this] { popups().dismissPopup(this); });
    logRewards();
}

void ArenaCrownGratification::OnOrientationchange(int) { game().updateHudCutOut(hudCutOut, true); }

void ArenaCrownGratification::logRewards() const {
    logArenaEvent("collect_crown_" + std::to_string(crownId));
    // Each reward above 0 sends two events, so a crown with both coins and cash sends four besides
    // its own, and one with neither sends none.
    for (const auto& [type, amount] :
         {std::pair{ARENA_REWARD_TYPE_CASH, cashReward}, {ARENA_REWARD_TYPE_COINS, coinsReward}}) {
        if (amount <= 0) continue;
        logArenaEvent(intermediaryReward(type, crownId));
        logArenaEarning(type == ARENA_REWARD_TYPE_COINS);
    }
}

// Layout elements.

Node* ArenaCrownGratification::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "Bg")) {
        // Added without a position from the layout, and kept so that OnOrientationchange can
        // update it.
        addChild(hudCutOut = game().createHudCutOut(true, true, false));
        return hudCutOut;
    }
    if (element.is("Image", "header")) return add(sprite("Common/header.png"), element);
    if (element.is("Label", "title")) return add(header("Congratulations", 55), element);
    if (element.is("Label", "crownUnlocked"))
        return add(label(crownName + " Crown Unlocked", shadowedGold(60)), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &ArenaCrownGratification::HD_closeBtnClick)), element);
    if (Node* part = addCrownPart(element)) return part;
    return addRewardPart(element);
}

Node* ArenaCrownGratification::addCrownPart(const ZLayer::LayoutData& element) {
    // Shifts an element vertically by the crown's own entry in a table, so that one layout can
    // serve crowns of different shapes.
    const auto raised = [&](const CrownTable& table) { return element.position + Vec2{0, forCrown(table, crownId)}; };
    if (element.is("Rect", "crown"))
        return crownSprite = add(crownPicture(crownId, element.size), raised(_crownDeltaPosY));
    if (element.is("Rect", "white_glow_dot_2"))
        return add(glintsOfCrown(crownId, kCrownScale), element.position + kGlintsShift);
    if (element.is("Rect", "Rays")) {
        // One element yields two nodes here; both are added, and the second stands for the element
        // as the return value.
        add(crownRays(forCrown(_raysScaleFactor, crownId, 1) * kCrownScale), raised(_crownDeltaPosY2));
        return add(crownSparkles(kSparklesScale), raised(_crownDeltaPosY2));
    }
    if (!element.is("Rect", "white_glow_1")) return nullptr;
    Node* glow = add(sprite(element), element);
    // One pulse lasts 1.2 seconds: 0.6 up to a scale of 1.1 and 0.6 back to 1.
    glow->runAction(forever(sequence(scaleTo(kGlowPulseTime, kGlowPulseScale), scaleTo(kGlowPulseTime, 1))));
    return glow;
}

Node* ArenaCrownGratification::addRewardPart(ZLayer::LayoutData element) {
    const bool bringsBoth = coinsReward > 0 && cashReward > 0;
    // A lone reward moves in line with the crown. The crown's sprite is read for each element that
    // gets this far, so the layout must list the crown earlier. The element is a copy, which
    // leaves the caller's position alone.
    if (!bringsBoth) element.position.x = crownSprite->getPosition().x;
    const auto amount = [&](int value) {
        return add(label(std::to_string(value), kAmount.within(element.size)), element);
    };

    // Name and amount are tested together, so a reward the crown does not bring leaves its pointer
    // null, and flyRewards then starts from the crown.
    if (element.is("Rect", "coinStack5") && coinsReward > 0) return coinStack = add(sizedSprite(element), element);
    if (element.is("Label", "coinvalue") && coinsReward > 0) return amount(coinsReward);
    if (element.is("Rect", "cash_2") && cashReward > 0) return cashIcon = add(sizedSprite(element), element);
    if (element.is("Label", "cashValue") && cashReward > 0) return amount(cashReward);
    // Divides the two rewards, so it needs both to be there.
    if (!element.is("Rect", "line") || !bringsBoth) return nullptr;
    Node* line = add(sprite(element), element);
    line->setRotation(90);
    return line;
}

// Handlers and server answers.

void ArenaCrownGratification::HD_closeBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

// On an error nothing more is done: no flight starts and no profile is fetched.
void ArenaCrownGratification::reportShown() {
    server().crownPopupShown(
        [popup = WeakPtr<ArenaCrownGratification>(this)](ErrorCode code, const std::string& reply) {
            if (code != ERROR_CODE_OK) return;
            // While the popup lives, the flights get the new balances from the reply, so the
            // profile is fetched without a callback.
            if (popup) {
                popup->flyRewards(ZLayer::ZSerialisationUtil::getValueMapFromString(reply));
                return server().getProfile();
            }
            // No flight brings the counters up to date.
            server().getProfile([](ErrorCode) {
                // The hud may be gone by the time the profile arrives.
                if (Hud* display = Hud::getObject()) display->refreshComponents();
            });
        });
}

void ArenaCrownGratification::flyRewards(const ValueMap& reply) {
    // The reply decides what flies, not the amounts given to the constructor, so a paid reward may
    // have no picture here.
    const auto start = [this](Node* icon) { return (icon ? icon : crownSprite)->getPosition(); };
    // The reward amount just decides whether there is a flight; the number handed on is the
    // balance. A reply with rewardCash 5 and cash 120 passes 120.
    if (reply["rewardCash"].asInt() > 0) game().playCoinAnimation(false, start(cashIcon), reply["cash"].asInt());
    if (reply["rewardCoins"].asInt() > 0) game().playCoinAnimation(true, start(coinStack), reply["coins"].asInt());
}

}  // namespace Tarlow
