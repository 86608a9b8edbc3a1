/*
 * Shows how a score comes about, once for a bid that was made and once for one that failed. The
 * layout says where each example goes; the example itself is put together from a table of terms,
 * as a row of large signs with captions beneath. The figures are fixed texts and nothing is
 * calculated, so whoever changes a term has to change the total by hand.
 */
#include "tutorial/FTUEScorePopup.h"

#include <span>

#include "core/screen/Controls.h"
#include "tutorial/Lessons.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ftuescorepopupAssetList{.plistList = {"BidSelectPopup/BidSelectPopup.plist"}};

constexpr Colour kGreen{0, 255, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{243, 220, 78};

constexpr TextStyle kSuccess{.size = 55, .colour = kGreen};
constexpr TextStyle kFailure{.size = 55, .colour = kRed};

constexpr float kSumsY = 24;
constexpr float kCaptionsY = -28;

/// One piece of the sum, with the caption under it when it has one; x is from the centre of the example.
struct Term {
    float x;
    const char* text;
    Colour colour = kWhite;
    const char* caption = nullptr;
};

// One trick more than a bid of 3 adds a tenth of a point: 3 + (0.1 x 1) = 3.1.
constexpr Term kMadeBid[] = {
    {-350, "3", kWhite, "Bid Number"},
    {-245, "+"},
    {-160, "("},
    {-70, "0.1"},
    {20, "X"},
    {110, "1", kGreen, "Extra Hand"},
    {195, ")"},
    {285, "="},
    {400, "3.1", kYellow, "Total Score"},
};
// A missed bid counts in full against the player: 3 x -1 = -3.
constexpr Term kFailedBid[] = {
    {-300, "3", kWhite, "Bid Number"},   {-140, "X"}, {30, "-1", kRed, "Bid Failed"}, {190, "="},
    {350, "-3", kYellow, "Total Score"},
};

// The terms hang on an empty node, so a negative x lies to the left of the point where the layout
// puts it. A caption shares the x and the colour of its term; the operators have none.
Node* example(std::span<const Term> terms) {
    Node* sum = make<Node>();
    for (const auto& [x, text, colour, caption] : terms) {
        addTo(sum, label(text, {.size = 50, .colour = colour}), {x, kSumsY});
        if (caption) addTo(sum, label(caption, {.size = 40, .colour = colour}), {x, kCaptionsY});
    }
    return sum;
}

}  // namespace

FTUEScorePopup::FTUEScorePopup(Size size) : GameWidget(ftuescorepopupAssetList, size) {}

void FTUEScorePopup::WidgetAssetsLoaded() {
    logPopupShown("FTUEScorePopup");
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("FTUE/FTUEscore");
}

Node* FTUEScorePopup::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    if (element.is("Rect", "bg")) return add(panel(element), element);
    if (element.is("Rect", "Inner_Layer")) return add(nineSlice(element), element);
    if (element.is("Rect", "Upper_Base")) return add(nineSlice("Common/searchBG.png", element.size), element);
    if (element.is("Label", "title")) return add(header("Scoring", 60), element);
    if (element.is("Label", "bidSuccess")) return add(label("Bid Success", kSuccess), element);
    if (element.is("Label", "bidFailure")) return add(label("Bid Failure", kFailure), element);
    if (element.is("Label", "bidSuccessMsg")) return add(example(kMadeBid), element);
    if (element.is("Label", "bidFailureMsg")) return add(example(kFailedBid), element);
    return nullptr;
}

}  // namespace Tarlow
