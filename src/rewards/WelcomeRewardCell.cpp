/*
 * Draws one card of the welcome reward. The type picks its picture, amount and unit from a table,
 * and the constructor settles the tint and whether there is a tick before the layout pass uses
 * them. Elements that the common part does not know go on to `buildLoginHint` for the Facebook
 * card and are skipped for the others.
 */
#include "rewards/WelcomeRewardCell.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor WelcomeRewardCellAssetList;

struct Prize {
    const char* image;
    const char* amountKey;
    const char* unit;
};

// Indexed by `WelcomeRewardType`, so the rows must keep the order of the enum. A type added there
// without a row here would get null pointers.
constexpr Prize kPrizes[WELCOME_REWARD_TYPE_COUNT] = {
    {"IAPPopup/coins_5.png", LoginRewardsVO::kCoins, " coins"},
    {"IAPPopup/cash_2.png", LoginRewardsVO::kCash, " cash"},
    {"IAPPopup/coins_3.png", LoginRewardsVO::kFacebookReward, " coins"},
};

constexpr Colour kDimmed{145, 145, 145};
constexpr TextStyle kPrizeText{.size = 40, .shrinks = true};
constexpr TextStyle kLoginText{.size = 30};
/// Makes room for the login hint.
constexpr float kFacebookPrizeRise = 25;

// The amount comes from `loginRewardsVO`, so it can be shown before anything is claimed. The unit
// is looked up with its leading space, which is part of the key.
std::string prizeText(const Prize& prize) {
    return std::to_string(game().loginRewardsVO->getIntValueFor(prize.amountKey)) +
           game().getLanguageString(prize.unit);
}

}  // namespace

// A coins or cash card that is not due is dimmed and ticked. A Facebook card that is not due is
// dimmed without a tick, and a due card of either kind has its full colours and no tick.
WelcomeRewardCell::WelcomeRewardCell(WelcomeRewardType type, Size size, bool isDue)
    : GameWidget(WelcomeRewardCellAssetList, size),
      rewardType(type),
      isCollected(!isDue && type != WELCOME_REWARD_TYPE_FB_REWARD),
      tint(isDue ? kWhite : kDimmed) {}

void WelcomeRewardCell::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("WelcomeReward/WelcomeRewardCell", "WelcomeReward");
}

Node* WelcomeRewardCell::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    const Prize& prize = kPrizes[rewardType];
    const bool isFacebook = rewardType == WELCOME_REWARD_TYPE_FB_REWARD;
    if (element.is("Rect", "Report_Base")) return addTinted(sprite(element), element);
    if (element.is("Rect", "coinStack")) {
        // The element was passed by value, so the shift affects this picture alone.
        if (isFacebook) element.position.y += kFacebookPrizeRise;
        return addTinted(sprite(prize.image), element);
    }
    if (element.is("Label", "prize"))
        return addTinted(label(prizeText(prize), kPrizeText.within(element.size)), element);
    if (element.is("Rect", "tick")) return isCollected ? add(sprite(element), element) : nullptr;
    return isFacebook ? buildLoginHint(element) : nullptr;
}

Node* WelcomeRewardCell::buildLoginHint(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "Fb")) return add(sprite(element), element);
    if (element.is("Label", "fbLogin")) return add(label("Login", kLoginText.within(element.size)), element);
    if (!element.isLike("Rect", "Report_Ribbon")) return nullptr;
    Sprite* half = add(nineSlice("WelcomeReward/Report_Ribbon.png", element.size), element);
    // Both halves of the ribbon use the same image; the one with this name is mirrored to make the
    // other side.
    half->setFlipped(element.name == "Report_Ribbon_flipX", false);
    return half;
}

// White leaves the colours as they are. The tick and the login hint are added without this tint,
// so they stay bright on a dimmed card.
Node* WelcomeRewardCell::addTinted(Node* node, const ZLayer::LayoutData& element) {
    node->setColour(tint);
    return add(node, element);
}

}  // namespace Tarlow
