/*
 * Lists the entry fee and the prizes of one lobby, looked up when the widget is made. Closing
 * slides the panel away, fades it and hides it without removing it, and showAt() resets all three
 * so that the owner can use the same widget again.
 */
#include "social/OptionGameInfo.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor OptionGameInfoWidgetAssetList;

constexpr TextStyle kFeeCaption{.size = 45, .align = HAlign::Right};
constexpr TextStyle kFee{.size = 45, .align = HAlign::Left};
constexpr TextStyle kRank{.size = 40, .colour = kGold};
constexpr TextStyle kPrize{.size = 40, .align = HAlign::Left, .shrinks = true};

constexpr Vec2 kCloseSlide{-600, 0};
constexpr float kCloseSlideTime = 1;
constexpr float kCloseFadeTime = 0.1f;

// A place other than 2 or 3 reads as the first.
const char* rankText(int place) { return place == 2 ? "2nd" : place == 3 ? "3rd" : "1st"; }

}  // namespace

OptionGameInfo::OptionGameInfo(int lobbyId, Size size)
    : GameWidget(OptionGameInfoWidgetAssetList, size), lobby(game().getLobby(lobbyId)) {
    // Lets the fade on closing reach the children as well as the widget itself.
    setCascadeOpacity(true);
}

void OptionGameInfo::showAt(Vec2 position) {
    // Must come first: a closing still under way would go on moving the panel and hide it in the
    // end.
    stopAllActions();
    setPosition(position);
    setOpacity(255);
    setVisible(true);
}

void OptionGameInfo::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("OptionGameInfo");
}

Node* OptionGameInfo::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // Only the rank and prize elements use this number.
    const int place = getIndexFromLayoutNameString(element.name);
    if (element.is("Rect", "bgTest")) return add(panel(element), element);
    if (element.is("Label", "title")) return add(header("GAME INFO", 55), element);
    if (element.is("Label", "bet")) return add(label("Entry Fee", kFeeCaption.within(element.size)), element);
    if (element.is("Label", "win"))
        return add(label(lobby["displayBet"].asString(), kFee.within(element.size)), element);
    if (element.isLike("Label", "rank")) return add(label(rankText(place), kRank), element);
    if (element.isLike("Label", "prize")) return add(label(prizeText(place), kPrize.within(element.size)), element);
    if (element.is("Button2", "btn_close"))
        return add(spriteButton(element, &OptionGameInfo::HD_onCloseBtnClick), element);
    return nullptr;
}

std::string OptionGameInfo::prizeText(int place) const {
    // Places count from 1 and the list from 0, so the second prize is entry 1.
    const Value& prize = lobby["rewards"]["coins"].at(place - 1);
    // A place without a prize stays blank instead of showing 0.
    return prize.isNull() ? "" : std::to_string(prize.asInt());
}

void OptionGameInfo::HD_onCloseBtnClick(ZLayer::ZButton*) {
    // Further taps during the slide are ignored; a second run would add another 600 to the shift.
    if (hasRunningActions()) return;
    // Hidden in the end, so that its button takes no more taps.
    runAction(sequence(moveBy(kCloseSlideTime, kCloseSlide), fadeOut(kCloseFadeTime), vanish()));
}

}  // namespace Tarlow
