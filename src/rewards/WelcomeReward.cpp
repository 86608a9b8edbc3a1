/*
 * Shows three prize cards, claims the reward from the server and pays it out with flying coins and
 * cash. Collecting hides the button and raises the loader. A failed answer brings the button back;
 * a good one stores the flags, pays, saves the player and closes the popup after a delay. The two
 * constructor flags decide which cards are lit and which of them pay, and they keep their values
 * even when the player's stored flags change.
 */
#include "rewards/WelcomeReward.h"

#include "core/screen/Coins.h"
#include "engine/scene/ClipNode.h"
#include "lobby/Hud.h"
#include "server/Reply.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor WelcomeRewardpopupAssetList{
    .plistList = {"IAPPopup/IAPPopup.plist", "WelcomeReward/WelcomeReward.plist"}};

constexpr const char* kAnalyticsName = "WelcomeReward";
constexpr const char* kWish = "Best of luck on your journey to become the ultimate Tarlowin";
constexpr TextStyle kMessage{.size = 50, .lineSpacing = -18};
constexpr float kCardGap = 20;
// The popup stays this long after paying, so that the flights that start from its cards can be
// seen before it closes.
constexpr float kPayoutTime = 2.2f;

}  // namespace

WelcomeReward::WelcomeReward(bool isGuestLoginReward, bool isLoginReward)
    : GamePopup(WelcomeRewardpopupAssetList, POPUP_ID_WELCOME_REWARD),
      isGuestLoginReward(isGuestLoginReward),
      isLoginReward(isLoginReward) {
    init(false);
}

void WelcomeReward::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("WelcomeReward");
    // The cut-out dims the screen from here on.
    setTransperancy(0);
    listenForBackKey(this, nullptr);
}

Node* WelcomeReward::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return addBackground(element);
    if (element.is("Rect", "coinStack6") || element.is("Rect", "header")) return add(sprite(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Label", "title")) return add(header("Welcome Reward", 55), element);
    if (element.is("Label", "msg")) return add(label(kWish, kMessage.within(element.size)), element);
    if (element.is("Button2", "btn_green"))
        return collectButton = add(greenButton("Collect", &WelcomeReward::HD_collectBtnClick, 40), element);
    // The element only gives the size and the middle position. `addCards` adds the nodes itself,
    // so null is returned for it below.
    if (element.is("Rect", "cellSize")) addCards(element);
    return nullptr;
}

Node* WelcomeReward::addBackground(const ZLayer::LayoutData& element) {
    hudCutOut = game().createHudCutOut(true, true, false, hud().getCoinIconPosition(), hud().getCashIconPosition());
    addChild(hudCutOut);
    return add(panel(element), element);
}

void WelcomeReward::addCards(const ZLayer::LayoutData& element) {
    // The cash card sits in the middle, which relies on the enum order coins 0, cash 1, Facebook
    // 2. With cards 300 wide and the gap of 20, the offsets are -320, 0 and 320.
    for (const auto type : {WELCOME_REWARD_TYPE_COINS, WELCOME_REWARD_TYPE_CASH, WELCOME_REWARD_TYPE_FB_REWARD}) {
        const bool isDue = type == WELCOME_REWARD_TYPE_FB_REWARD ? isLoginReward : isGuestLoginReward;
        const Vec2 fromMiddle{(type - WELCOME_REWARD_TYPE_CASH) * (element.size.width + kCardGap), 0};
        rewardCells[type] = add(make<WelcomeRewardCell>(type, element.size, isDue), element.position + fromMiddle);
    }
}

void WelcomeReward::OnOrientationchange(int) { game().updateHudCutOut(hudCutOut, true); }

void WelcomeReward::HD_collectBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // With the button hidden, a second tap cannot send another claim. `onRewardCollected` shows it
    // again if this one fails.
    collectButton->setVisible(false);
    showLoader(true);
    server().claimLoginReward(whileAlive(this, &WelcomeReward::onRewardCollected));
}

void WelcomeReward::onRewardCollected(ErrorCode code, const std::string& json) {
    showLoader(false);
    const Value paid = dataOf(json);
    if (code != ERROR_CODE_OK || !paid.isMap()) return collectButton->setVisible(true);

    game().logEvent("first_time_open", "welcome_reward_collect", "ftue");
    for (const char* flag : {PlayerDetailVO::kIsLoginReward, PlayerDetailVO::kIsGuestLoginReward}) {
        // A flag that the answer leaves out keeps its stored value instead of being overwritten.
        if (paid.has(flag)) game().playerVO->setValueFor(flag, paid[flag].asBool());
    }
    payOut(paid["coins"].asInt(), paid["cash"].asInt());
    game().logEvent("earn_virtual_currency", isLoginReward ? "coin_fb" : "coin_guest", "earn");
    // Comes after the flags are set, so that the saved copy holds them too.
    game().playerVO->saveDataLocally();
    runAfter(kPayoutTime, [this] { popups().dismissPopup(this); });
}

// With both rewards due, 1500 coins and 10 cash, the coins card pays all 1500, the cash card pays
// 10, and the Facebook card merely sends off a flight. With only the login reward due, the
// Facebook card pays the coins itself. With only the guest reward due, the function ends after the
// first two cards.
void WelcomeReward::payOut(int coins, int cash) {
    const bool paysFromCoinsCard = isGuestLoginReward && coins > 0;
    if (paysFromCoinsCard) pay(WELCOME_REWARD_TYPE_COINS, coins);
    if (isGuestLoginReward && cash > 0) pay(WELCOME_REWARD_TYPE_CASH, cash);
    if (!isLoginReward) return;
    // The service pays the coins of both rewards as one sum.
    if (paysFromCoinsCard) return flyCoinsToHud(true, rewardCells[WELCOME_REWARD_TYPE_FB_REWARD]->getPosition());
    pay(WELCOME_REWARD_TYPE_FB_REWARD, coins);
}

// `amount` is what is added, while the animation takes the balance to end on: a balance of 200 and
// an amount of 50 pass 250. This differs from the task claim, whose answer already states the new
// balance.
void WelcomeReward::pay(WelcomeRewardType card, int amount) {
    const bool isCoin = card != WELCOME_REWARD_TYPE_CASH;
    const int balance = playerNumber(isCoin ? PlayerDetailVO::kCoins : PlayerDetailVO::kCash);
    game().playCoinAnimation(isCoin, rewardCells[card]->getPosition(), balance + amount);
}

}  // namespace Tarlow
