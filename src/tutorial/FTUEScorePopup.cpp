#include "tutorial/FTUEScorePopup.h"

#include <span>

#include "core/screen/Controls.h"
#include "tutorial/Lessons.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor ftuescorepopupAssetList{.plistList = {"BidSelectPopup/BidSelectPopup.plist"}};

constexpr TextStyle kSuccess{.size = 55, .colour = {0, 255, 0}};
constexpr TextStyle kFailure{.size = 55, .colour = {255, 0, 0}};

struct Segment {
    const char* colour;
    int size;
    const char* text;
};

constexpr const char* kPlain = "#FFFFFF";
constexpr const char* kGreen = "#00FF00";
constexpr const char* kRed = "#FF0000";
constexpr const char* kYellow = "#F3DC4E";

// A line of arithmetic over a line of captions; the blanks put each caption under its number.
constexpr Segment kMadeBid[] = {
    {kPlain, 50, "3       +       (      0.1    X    "},
    {kGreen, 50, "  1   "},
    {kPlain, 50, "     )      =   "},
    {kYellow, 50, "         3.1 "},
    {kPlain, 40, "\n   Bid Number                         "},
    {kGreen, 40, "Extra Hand                    "},
    {kYellow, 40, "Total Score"},
};
constexpr Segment kFailedBid[] = {
    {kPlain, 50, "3            X"},
    {kRed, 50, "              -1"},
    {kPlain, 50, "         =   "},
    {kYellow, 50, "           -3"},
    {kPlain, 40, "\n Bid Number               "},
    {kRed, 40, "Bid Failed             "},
    {kYellow, 40, "Total Score"},
};

/// A caption through the language table, with the blanks that place it kept around it.
std::string translated(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \n");
    if (start == std::string_view::npos) return std::string(text);
    const std::size_t end = text.find_last_not_of(' ') + 1;
    return std::string(text.substr(0, start)) + game().getLanguageString(std::string(text.substr(start, end - start))) +
           std::string(text.substr(end));
}

RichText* example(std::span<const Segment> segments, Size box) {
    std::string markup;
    for (const auto& [colour, size, text] : segments) markup += inFont(translated(text), size, colour);
    return richText(markup, box);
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
    if (element.is("Label", "bidSuccessMsg")) return add(example(kMadeBid, element.size), element);
    if (element.is("Label", "bidFailureMsg")) return add(example(kFailedBid, element.size), element);
    return nullptr;
}

}  // namespace Tarlow
