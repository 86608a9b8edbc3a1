/*
 * Builds what the Facebook tab shows to a player without a linked account: a login button, a
 * pitch, the coin reward and a dealer, all under one parent node. The elements arrive from the
 * layout one at a time, and showControlsOf() later shows or hides the lot through that parent. A
 * click on the button goes to the account link, which does the login.
 */
#include "core/screen/Dealer.h"
#include "core/screen/Texts.h"
#include "friends/hub/PWFPopup.h"
#include "lobby/AccountLink.h"

namespace Tarlow {
namespace {

constexpr const char* kPitch =
    "Now you can play with your facebook\nfriends and challenge them to\naccess this amazing feature!";
/// The coin lies in the gap.
constexpr const char* kReward = "Get          %d & Save Progress";
constexpr Size kRewardMargin{20, 15};

constexpr Vec2 kDealerShift{25, -25};

Label* rewardLabel(Size size) {
    const std::string coins = game().loginRewardsVO->getStrValueFor(LoginRewardsVO::kFacebookReward);
    return label(filledText(kReward, {coins}), {.size = 25, .box = size + kRewardMargin, .shrinks = true});
}

}  // namespace

// The "loginFB" button creates facebookPanel, and the other branches add to it, so the layout must
// list that button before the rest. Null means that the element belongs to another builder.
Node* PWFPopup::buildFacebookElement(const ZLayer::LayoutData& element) {
    if (element.is("Button2", "loginFB")) {
        facebookPanel = add(make<Node>(), Vec2{});
        facebookLink = add(make<AccountLink>(MODE_FACEBOOK), Vec2{});
        return addTo(facebookPanel, zooming(spriteButton(element, &PWFPopup::HD_onFacebookBtnClick)), element);
    }
    if (element.is("Label", "facebookLogin"))
        return addTo(facebookPanel, label("Login with Facebook", {.size = 40}), element);
    if (element.is("Label", "facebookIntro")) return addTo(facebookPanel, label(kPitch, {.size = 30}), element);
    if (element.is("Label", "saveProgress")) return addTo(facebookPanel, rewardLabel(element.size), element);
    if (element.is("Rect", "Rounded_Base") || element.is("Rect", "Coins") || element.is("Rect", "dealerLight"))
        return addTo(facebookPanel, sprite(element), element);
    if (element.is("Rect", "dealer"))
        return addTo(facebookPanel, idleDealer(element.size.height), element.position + kDealerShift);
    return nullptr;
}

void PWFPopup::HD_onFacebookBtnClick(ZLayer::ZButton*) {
    // Logged under the hub's name, as are the clicks on its tabs and rows.
    logPopupClick(kAnalyticsName);
    facebookLink->start();
}

}  // namespace Tarlow
