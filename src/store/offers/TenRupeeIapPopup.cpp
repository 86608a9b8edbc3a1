/*
 * Sells the first pack of a list and celebrates the purchase in place. The layout decides what is
 * built: an element named after a reward shows the picture or name found at its position in the
 * pack's reward list, and the thanks are built hidden. A purchase blocks the offer until
 * afterIAPVerify runs; a failure opens it again, while a success credits the local balance, swaps
 * the buttons for the thanks and closes the popup after a delay.
 */
#include "store/offers/TenRupeeIapPopup.h"

#include "core/ScreenCalls.h"
#include "core/screen/Controls.h"
#include "core/screen/Dealer.h"
#include "core/screen/DeckPicture.h"
#include "core/screen/Texts.h"
#include "rewards/RewardParts.h"
#include "server/ServerManager.h"
#include "store/inventory/InventoryType.h"
#include "store/packs/Purchase.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor tenRupeeIapPopupAssetList{
    .plistList = {"10RupeeIapPopup/10RupeeIapPopup.plist", "FTUE/FTUE_UI.plist"}};

constexpr const char* kAnalyticsName = "TenRupeeIapPopup";
constexpr const char* kRewardsKey = "inventoryRewards";
/// The elements that show the pack's rewards, in the order of its list.
constexpr std::string_view kRewardElements[] = {"avatar_1", "frame", "avatar_2", "card"};

// The two markers take the thanks and the inventory sentence, both translated beforehand.
constexpr const char* kThanks =
    "<font face='fonts/Baloo-Regular.ttf' size='40'>%s\n</font>"
    "<font face='fonts/Baloo-Regular.ttf' size='34 '>%s</font>";
constexpr TextStyle kCaption{.size = 45, .shrinks = true};
constexpr TextStyle kLastChance{.size = 45, .colour = {212, 8, 80}, .shrinks = true};
constexpr int kThanksZOrder = 2;

constexpr float kGlowTurnTime = 30;
constexpr float kThanksFadeTime = 1;
constexpr float kThanksStayTime = 5;

// Changes this device's copy of the balance; nothing is sent to the server from here.
void addToBalance(const char* key, int amount) { game().playerVO->setValueFor(key, playerNumber(key) + amount); }

}  // namespace

bool TenRupeeIapPopup::canOffer(const Value& packs) {
    // rewardOf finds rewards by position, so a list shorter than the named elements would leave
    // some of them without content. A longer list passes, and its surplus is not shown.
    return packs.at(0)[kRewardsKey].asVector().size() >= std::size(kRewardElements);
}

// The pack is copied into a member, so the list need not outlive the constructor. Callers should
// ask canOffer first, as nothing is checked here.
TenRupeeIapPopup::TenRupeeIapPopup(const Value& packs)
    : GamePopup(tenRupeeIapPopupAssetList, POPUP_ID_TEN_RUPEE_IAP), pack(packs.at(0).asMap()) {
    init(false);
}

void TenRupeeIapPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("10RupeeIapPopup");
    listenForBackKey(this, [this] {
        // The back key is ignored during a purchase and also after a successful one, when the
        // popup closes by itself.
        if (isClosable) HD_onCloseBtnClick(nullptr);
    });
    rearrangeFriendBanners();
}

Node* TenRupeeIapPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Button2", "purchase")) {
        const std::string price = pack[IAPPackVO::kDisplayPrice].asString();
        return purchaseButton = add(greenButton(price, &TenRupeeIapPopup::HD_onPurchaseBtnClick, 50), element);
    }
    if (element.is("Button2", "btn_close"))
        return closeButton = add(zooming(spriteButton(element, &TenRupeeIapPopup::HD_onCloseBtnClick)), element);
    if (element.is("Label", "successMsg")) {
        const std::string markup =
            filledText(kThanks, {game().getLanguageString("Thank You for the purchase!"),
                                 game().getLanguageString("These items are added to your inventory")});
        // Built hidden and above the other parts; onIAPSuccessfull reveals it together with the
        // backdrop.
        return successText = add(hidden(richText(markup, element.size, kBlack)), element, kThanksZOrder);
    }
    Node* part = element.type == "Label" ? buildText(element) : buildPicture(element);
    return part ? add(part, element) : nullptr;
}

Node* TenRupeeIapPopup::buildPicture(const ZLayer::LayoutData& element) {
    // Elements that are no reward, such as the dealer or the glow, get a slug from the null value
    // and make no use of it.
    const std::string slug = rewardOf(element)["slug"].asString();
    if (element.is("Rect", "card")) return scaled(deckPicture(slug), 0.57f);
    if (element.is("Rect", "frame")) return scaled(Sprite::fromFile(game().getFrameFilePath(slug)), 0.75f);
    if (element.isLike("Rect", "avatar_")) return scaled(Sprite::fromFile(game().getAvatarFilePath(slug)), 0.8f);
    if (element.is("Rect", "dealer")) return dealer = make<Dealer>(Dealer::Pose::Seated);
    if (element.is("Rect", "ftue_callout")) return successBackdrop = hidden(nineSlice(element));
    if (!element.is("Rect", "Glow")) return nullptr;
    Sprite* glow = sized(sprite(element), element.size);
    // One full turn in 30 seconds is 12 degrees a second.
    glow->runAction(forever(rotateBy(kGlowTurnTime, 360)));
    return glow;
}

Node* TenRupeeIapPopup::buildText(const ZLayer::LayoutData& element) {
    if (element.name == "onlyOneChance") return label("Only one chance", kLastChance.within(element.size));
    if (element.name == "coins")
        return label(pack["coins"].asString() + game().getLanguageString(" Coins"), kCaption.within(element.size));
    const Value& reward = rewardOf(element);
    // A label that names no reward is left out instead of being shown blank.
    return reward.isNull() ? nullptr : label(reward["name"].asString(), kCaption.within(element.size));
}

const Value& TenRupeeIapPopup::rewardOf(const ZLayer::LayoutData& element) const {
    const auto* found = std::ranges::find(kRewardElements, element.name);
    // The position in kRewardElements is the position in the pack's list: "avatar_2" gives 2 and
    // so the third reward. A name that is not found gives -1, for which the lookup yields null.
    return pack[kRewardsKey].at(found == std::end(kRewardElements) ? -1 : static_cast<int>(found - kRewardElements));
}

void TenRupeeIapPopup::HD_onPurchaseBtnClick(ZLayer::ZButton*) {
    logPopupClick(kAnalyticsName);
    // Goes first because a purchase can fail before startPurchase returns; blocking afterwards
    // would undo the release made by the failure.
    setOffering(false);
    startPurchase(pack, whileAlive(this, &TenRupeeIapPopup::afterIAPVerify));
}

void TenRupeeIapPopup::HD_onCloseBtnClick(ZLayer::ZButton*) { popups().dismissPopup(this); }

// Switches the price button and the back key together, so that a second purchase cannot start and
// the back key cannot close the popup while one is running.
void TenRupeeIapPopup::setOffering(bool offering) {
    purchaseButton->setEnabled(offering);
    isClosable = offering;
}

void TenRupeeIapPopup::afterIAPVerify(IAPManager::IAPCode code, const std::string&, const std::string& serverReply) {
    showLoader(false);
    // Any other outcome, a cancelled purchase included, puts the offer back so that the player can
    // try again.
    if (code != IAPManager::IAP_CODE_SUCCESS) {
        setOffering(true);
        return showReceiptError(code);
    }

    const VerifiedPack bought(serverReply);
    reportPurchase(bought, pack);
    game().logEvent("earn_virtual_currency", "coin_special_pack_10rps_mainmenu", "earn");
    // The pack's amounts are added to what the player has now, so this must run once for each
    // purchase.
    addToBalance(PlayerDetailVO::kCoins, bought.coins);
    addToBalance(PlayerDetailVO::kCash, bought.cash);
    // Only the profile lists the new avatars and the frame.
    if (adoptSmallPackFlag(bought.data)) server().getProfile();
    screenCalls::refreshHud();
    onIAPSuccessfull();
}

void TenRupeeIapPopup::onIAPSuccessfull() {
    dealer->perform("Welcome_1");
    for (Node* part : {successBackdrop, successText}) {
        // Starts from zero so that the parts do not flash at full strength before the fade.
        part->setOpacity(0);
        part->runAction(sequence(appear(), fadeIn(kThanksFadeTime)));
    }
    closeButton->setVisible(false);
    purchaseButton->setVisible(false);
    // The delay counts from the start of the one-second fade, so the thanks stand fully visible
    // for about four seconds.
    runAfter(kThanksStayTime, [this] { popups().dismissPopup(this); });
}

}  // namespace Tarlow
