/*
 * Builds the host's sheets, toasts and banner and hangs them on the stage's overlay, apart from
 * the game's scenes. A sheet lays its card out from the top down, handing out strips from `top_`,
 * and puts its buttons at the bottom. Buttons, the back key and a full bar all end in `choose`,
 * which closes the sheet before it runs the action. The public functions load the pictures first,
 * because the nodes look their frames up by name while they are built.
 */
#include "desktop/Overlay.h"

#include "core/screen/Builders.h"
#include "core/screen/Navigation.h"
#include "engine/actions/Actions.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"

using namespace Tarlow;

namespace desktop {
namespace {

// The order matters: a banner lies under a sheet, and a toast shows above both.
enum ZOrder { kBannerZOrder, kSheetZOrder, kToastZOrder };

constexpr Colour kInk{36, 30, 56};
constexpr Colour kFaintInk{104, 98, 126};
constexpr Colour kAccent{31, 104, 220};
constexpr Colour kPale{232, 231, 242};

constexpr TextStyle kMarkText{.size = 28, .textColour = {74, 46, 0}};
constexpr TextStyle kTitleText{.size = 50, .textColour = kInk, .align = HAlign::Left, .shrinks = true};
constexpr TextStyle kRowText{.size = 38, .textColour = kInk, .align = HAlign::Left};
constexpr TextStyle kDetailText{.size = 30, .textColour = kFaintInk, .align = HAlign::Left, .shrinks = true};

constexpr float kSheetWidth = 920;
constexpr float kMargin = 48;
// 920 - 2 * 48 = 824.
constexpr float kInnerWidth = kSheetWidth - 2 * kMargin;
constexpr float kGap = 18;
constexpr float kMarkHeight = 64;
constexpr float kHeadHeight = 200;
constexpr float kHeadTextLeft = 150;
constexpr float kRowHeight = 116;
constexpr float kBarHeight = 24;
constexpr float kButtonHeight = 88;
constexpr float kSheetRise = 50;
constexpr float kSheetRiseTime = 0.18f;

constexpr const char* kToastName = "hostToast";
constexpr float kToastY = 130;
constexpr float kWidestToastText = 1300;
constexpr Size kToastPadding{90, 36};
constexpr float kToastFadeTime = 0.2f;
constexpr float kToastStayTime = 3;

std::string frameName(const std::string& picture) { return "Host/" + picture + ".png"; }

/// No scene knows of the host's pictures, so they are loaded when they are first needed.
void loadPictures() {
    // One frame stands for the whole sheet of pictures, so later calls cost a single lookup.
    if (!pictures().hasFrame(frameName("card"))) pictures().loadSheet("Host/Host.plist");
}

/// A text in a box whose lower left corner is given.
void addText(Node* parent, const std::string& text, const TextStyle& style, Rect box) {
    addTo(parent, label(text, style.within(box.size)), box.centre());
}

class Sheet final : public ColourLayer {
public:
    Sheet(const SheetContent& content, bool hasBar) : ColourLayer(kBlack.withAlpha(150)) {
        std::vector<Choice> rows;
        std::vector<Choice> buttons;
        // The picture alone decides where a choice goes, and the order within each group is kept.
        for (const Choice& choice : content.choices) (choice.picture.empty() ? buttons : rows).push_back(choice);
        buttons.push_back(content.dismissal);

        // This sum has to match the strips taken below. One row without a bar needs 116 + 18 =
        // 134, and the card is 64 + 200 + 134 + 18 + 88 + 48 = 552 high. After mark, head and row
        // 154 are left: the gap, the buttons and the margin.
        const float bodyHeight = rows.size() * (kRowHeight + kGap) + (hasBar ? kBarHeight + kGap : 0);
        addCard(kMarkHeight + kHeadHeight + bodyHeight + kGap + kButtonHeight + kMargin);
        // The calls run from top to bottom, as each takes the next strip. addCard comes first
        // because it sets `card_` and `top_`.
        addHead(content);
        for (const Choice& row : rows) addRow(row);
        if (hasBar) addBar();
        addButtons(buttons);

        addListener(touchBlocker());
        // The back key takes the same way as the dismissal button, so it too counts as the one
        // choice.
        listenForBackKey(this, [this, action = content.dismissal.action] { choose(action); });
        // The sheet attaches itself, so callers need not keep it. Until it has a parent, `choose`
        // does nothing.
        stage().overlay()->addChild(this, kSheetZOrder);
    }

    // Needs a sheet made with `hasBar`, since `bar_` is null otherwise. The end goes through
    // `choose`, so if the player dismisses the sheet first, `onEnd` does not run.
    void fillBar(float seconds, std::function<void()> onEnd) {
        const auto fill = [this](double width) { bar_->setContentSize({width, kBarHeight}); };
        // The width starts at the bar's height, the size addBar gave it, and grows from 24 to 824.
        runAction(sequence(tween(seconds, kBarHeight, kInnerWidth, fill),
                           call([this, onEnd = std::move(onEnd)] { choose(onEnd); })));
    }

private:
    /// The middle of the next strip down the card.
    Vec2 takeStrip(float height, float gapAfter = 0) {
        // Heights count up from the card's lower edge. On a card of 552 the first strip of 64 has
        // its middle at 520 and leaves `top_` at 488.
        const Vec2 middle{kSheetWidth / 2, top_ - height / 2};
        top_ -= height + gapAfter;
        return middle;
    }

    void addCard(float height) {
        // Starts 50 below the centre, and the move that follows brings it exactly there.
        card_ = addTo(this, nineSlice(frameName("card"), {kSheetWidth, height}), visibleCentre() - Vec2{0, kSheetRise});
        card_->runAction(eased(ease::sineOut, moveBy(kSheetRiseTime, {0, kSheetRise})));
        top_ = height;
        const Vec2 middle = takeStrip(kMarkHeight);
        addTo(card_, sprite(frameName("mark")), middle);
        addTo(card_, label("SANDBOX · nothing here is real", kMarkText), middle);
    }

    void addHead(const SheetContent& content) {
        const float y = takeStrip(kHeadHeight).y;
        Sprite* picture = sprite(frameName(content.picture));
        addTo(card_, picture, {kMargin + picture->getContentSize().width / 2, y});
        const float left = kMargin + kHeadTextLeft;
        const float width = kInnerWidth - kHeadTextLeft;
        addText(card_, content.title, kTitleText, {{left, y - 12}, {width, 84}});
        addText(card_, content.message, kDetailText, {{left, y - 62}, {width, 56}});
    }

    void addRow(const Choice& choice) {
        Button* row = addButton(choice, {kInnerWidth, kRowHeight}, takeStrip(kRowHeight, kGap), "button");
        addTo(row, sprite(frameName(choice.picture)), {kRowHeight / 2 + 6, kRowHeight / 2});
        const float left = kRowHeight + kGap;
        // The row's height of 116 is shared by two boxes measured from its lower edge: the detail
        // from 10 to 60, the text from 48 to 110.
        addText(row, choice.text, kRowText, {{left, 48}, {kInnerWidth - left, 62}});
        addText(row, choice.detail, kDetailText, {{left, 10}, {kInnerWidth - left, 50}});
    }

    void addBar() {
        const Vec2 middle = takeStrip(kBarHeight, kGap);
        // The pale track has the full length and is added first, so that the coloured bar lies
        // over it.
        addTo(card_, nineSlice(frameName("bar"), {kInnerWidth, kBarHeight}), middle)->setColour(kPale);
        bar_ = addTo(card_, nineSlice(frameName("bar"), {kBarHeight, kBarHeight}), {kMargin, middle.y});
        // With the anchor on the left edge the bar grows to the right only.
        bar_->setAnchor({0, 0.5f});
        bar_->setColour(kAccent);
    }

    void addButtons(const std::vector<Choice>& choices) {
        // Adding one gap makes the last button end at the margin. Two buttons give a step of (824
        // + 18) / 2 = 421 and a width of 403, so the second ends at 48 + 421 + 403 = 872, which is
        // 920 - 48. The list is never empty, as the dismissal is always in it.
        const float step = (kInnerWidth + kGap) / choices.size();
        const Size size{step - kGap, kButtonHeight};
        for (std::size_t i = 0; i < choices.size(); ++i) {
            // A dismissal that stands alone stays plain.
            const bool standsOut = i == 0 && choices.size() > 1;
            const Vec2 middle = Vec2{kMargin + i * step, kMargin} + size.centre();
            Button* button = addButton(choices[i], size, middle, standsOut ? "mainButton" : "button");
            button->setTitle(label(choices[i].text, {.size = 36, .textColour = standsOut ? kWhite : kInk}));
        }
    }

    Button* addButton(const Choice& choice, Size size, Vec2 middle, const std::string& picture) {
        const SpriteFrame normal = pictures().frame(frameName(picture));
        auto* button = make<Button>(normal, pictures().frame(frameName(picture + "Pressed")), normal);
        button->setNineSlice();
        button->setContentSize(size);
        // The action is copied, because the choice belongs to a list that is gone once the
        // constructor returns.
        button->setOnClick([this, action = choice.action] { choose(action); });
        return addTo(card_, button, middle);
    }

    void choose(const std::function<void()>& action) {
        // A sheet without a parent has already been answered, so a second press or a bar that
        // fills late changes nothing.
        if (!getParent()) return;
        // Removed before the action runs, since the action may open the next sheet, as the
        // rewarded video does.
        removeFromParent();
        if (action) action();
    }

    Sprite* card_ = nullptr;
    Sprite* bar_ = nullptr;
    float top_ = 0;
};

}  // namespace

void showSheet(const SheetContent& content) {
    loadPictures();
    make<Sheet>(content, false);
}

void showTimedSheet(const SheetContent& content, float seconds, std::function<void()> onEnd) {
    loadPictures();
    make<Sheet>(content, true)->fillBar(seconds, std::move(onEnd));
}

void showToast(const std::string& text) {
    loadPictures();
    Label* words = label(text, {.size = 36, .textColour = kInk});
    // Must come before the size is read, as the toast is built around the final size of the text.
    if (words->getContentSize().width > kWidestToastText) words->setBox({kWidestToastText, 0});
    const Size size = words->getContentSize() + kToastPadding;

    Node* overlay = stage().overlay();
    // Runs before the new toast is added, so that it moves only the earlier ones, by the new
    // toast's height and a gap.
    for (Node* earlier : overlay->getChildren()) {
        if (earlier->getName() == kToastName) earlier->runAction(moveBy(kToastFadeTime, {0, size.height + kGap}));
    }
    Sprite* toast = nineSlice(frameName("toast"), size);
    toast->setName(kToastName);
    // Lets the words fade together with their background.
    toast->setCascadeOpacity(true);
    toast->setOpacity(0);
    // 0.2 + 3 + 0.2 seconds after it appears the toast removes itself.
    toast->runAction(sequence(fadeIn(kToastFadeTime), delay(kToastStayTime), fadeOut(kToastFadeTime), removeSelf()));
    addTo(toast, words, size.centre());
    // The lower edge stays at 130 however many lines the text has.
    addTo(overlay, toast, {visibleCentre().x, kToastY + size.height / 2}, kToastZOrder);
}

// The banner stays until the caller removes the returned node.
Node* showBannerStandIn(const Rect& area) {
    loadPictures();
    Sprite* banner = nineSlice(frameName("banner"), area.size);
    addTo(banner, label("Sandbox banner", {.size = 36, .textColour = kFaintInk}), area.size.centre());
    return addTo(stage().overlay(), banner, area.centre(), kBannerZOrder);
}

}  // namespace desktop
