/*
 * Collects a star rating and sends the player to the store or to support, depending on its height.
 * Loading the layout creates the stars and the buttons; a tap on a star stores the rating and
 * unlocks Submit. Submit, Later, the close button and the back key all end in close, which records
 * that the question was asked.
 */
#include "settings/RateUsPopup.h"

#include "core/native/Native.h"
#include "core/screen/Buttons.h"
#include "core/screen/Dealer.h"
#include "server/ServerManager.h"
#include "settings/SettingsPopup.h"

namespace Tarlow {
namespace {

using ZLayer::ZButton;

const ZLayer::AssetDescriptor rateUsPopupAssetList;

constexpr const char* kAnalyticsName = "RateUsPopup";
// 4 and 5 stars lead to the store, 1 to 3 to support.
constexpr int kLowestHappyRating = 4;
constexpr Vec2 kDealerShift{50, -50};
constexpr Vec2 kFillShift{3, -3};
constexpr TextStyle kQuestion{
    .size = 60, .colour = {253, 226, 134}, .align = HAlign::Right, .outline = {kBlack, 1}, .shadow = {kBlack, {0, -2}}};

}  // namespace

RateUsPopup::RateUsPopup() : GamePopup(rateUsPopupAssetList, POPUP_ID_RATE_US) { init(false); }

void RateUsPopup::AssetsLoaded() {
    logPopupShown(kAnalyticsName);
    GamePopup::AssetsLoaded();
    LoadLayout("RateUsPopup");
    // Has to follow LoadLayout, which sets submitButton. Being disabled until a star is tapped,
    // Submit cannot send the initial rating of 0.
    setGreenEnabled(submitButton, false);
    listenForBackKey(this, [this] { HD_onLaterBtnClick(nullptr); });
}

Node* RateUsPopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "dealer")) return add(idleDealer(element.size.height), element.position + kDealerShift);
    if (element.is("Label", "title")) return add(header("RATE US", 55), element);
    if (element.is("Label", "question")) return add(label("Enjoying!", kQuestion.within(element.size)), element);
    // The layout counts its stars from 1, the tags and starFills from 0.
    if (element.isLike("Button2", "Star_Base"))
        return createStarBtn(getIndexFromLayoutNameString(element.name) - 1, element);
    if (element.is("Button2", "submit"))
        return submitButton = add(greenButton("Submit", &RateUsPopup::HD_onSubmitBtnClick, 40), element);
    if (element.is("Button2", "later"))
        return add(yellowButton("Later", &RateUsPopup::HD_onLaterBtnClick, 40), element);
    if (element.is("Button2", "btn_close"))
        return add(zooming(spriteButton(element, &RateUsPopup::HD_onLaterBtnClick)), element);
    return nullptr;
}

Node* RateUsPopup::createStarBtn(int index, const ZLayer::LayoutData& element) {
    ZButton* star = ZButton::createSpriteZButton("Common", "Star_Base", handler(&RateUsPopup::HD_onStarBtnClick));
    add(zooming(star), element)->setTag(index);
    // The filled star lies hidden over its button. An index beyond the five stars makes at() throw
    // instead of writing past the array.
    starFills.at(index) = add(hidden(sprite("Common/star.png")), element.position + kFillShift);
    return star;
}

void RateUsPopup::HD_onStarBtnClick(ZButton* star) {
    logPopupClick(kAnalyticsName);
    setGreenEnabled(submitButton, true);
    rating = star->getTag() + 1;
    // Sets all five, so that a lower choice also clears stars: a tap on tag 2 gives rating 3 and
    // shows fills 0 to 2.
    for (int index = 0; index < kStarCount; ++index) starFills[index]->setVisible(index < rating);
}

void RateUsPopup::HD_onSubmitBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    // The task counts with any rating, not only with a happy one.
    server().updateTaskCounter("rate_game");
    close();
    rating >= kLowestHappyRating ? native().openAppStore("") : SettingsPopup::openSupportFromRateUs();
}

void RateUsPopup::HD_onLaterBtnClick(ZButton*) {
    logPopupClick(kAnalyticsName);
    close();
}

void RateUsPopup::close() {
    // Stored first: the lobby looks for its next popup as soon as this one closes.
    game().setBoolForKey("isRateUsShown", true);
    popups().dismissPopup(this);
}

}  // namespace Tarlow
