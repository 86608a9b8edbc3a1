/*
 * Builds one scene that shows the drawing features side by side and saves it as a picture. The
 * test loads the sprite sheet, lays out eight tiles and hands each to its own show function, which
 * adds nodes around the tile's middle. Small helpers make the text, sheet sprites and painted
 * pictures, and put hangs a node on its parent. The sheet has to be loaded before a show function
 * asks for one of its frames. Apart from the picture, only the edit box's text is checked.
 */
#include <cmath>

#include "engine/render/Capture.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shader.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Shapes.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/window/Display.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kFont = "fonts/Baloo-Regular.ttf";
constexpr Colour kGold{243, 220, 78};
constexpr Colour kAmber{255, 165, 37};
constexpr Colour kLilac{201, 179, 255};
constexpr Colour kCream{255, 246, 216};
constexpr Colour kPlum{29, 11, 63};
constexpr Size kTile{440, 410};

// Hands back the node with its own type, so that setters can be chained and a new parent can go
// straight into another put.
template <class T>
T* put(Node* parent, T* node, Vec2 position = {}) {
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

Label* text(const std::string& words, float size) { return make<Label>(words, kFont, size); }

SpriteFrame common(const std::string& name) { return pictures().frame("Common/" + name + ".png"); }

Sprite* sliced(const std::string& name, Size size) {
    auto* sprite = make<Sprite>(common(name));
    sprite->setNineSlice();
    sprite->setContentSize(size);
    return sprite;
}

/// A white picture whose opacity follows the distance from its middle, where 1 is its edge.
SpriteFrame round(int side, const std::function<float(float)>& opacityAt) {
    // The position runs from 0 to 1 on both axes, so (0.75, 0.5) gives 2 * 0.25 = 0.5. The corners
    // reach about 1.41, so opacityAt must cope with distances beyond 1.
    return SpriteFrame::fromImage(support::paintImage(side, side, [&](Vec2 at) {
        return support::mix(kWhite.withAlpha(0), kWhite, opacityAt(2 * (at - Vec2{0.5f, 0.5f}).length()));
    }));
}

SpriteFrame glow() {
    // Past the edge 1 - distance is negative, and pow of a negative number with the power 0.8 is
    // not a number; max holds it at 0.
    return round(96, [](float distance) { return std::pow(std::max(1 - distance, 0.f), 0.8f); });
}

Node* card(const std::string& face, Colour ink) {
    const Image blank = support::paintImage(110, 154, [](Vec2 at) {
        // Distance past a point 14 inside the edges: 55 - 41 across and 77 - 63 down. The paper is
        // solid up to 11 and gone at 13, which rounds the corners and leaves a clear rim. Two
        // pixels in from the left edge, halfway up, it is 53 - 41 = 12, so the opacity is (13 -
        // 12) / 2 = 0.5.
        const Vec2 pastCorner{std::max(std::abs(at.x - 0.5f) * 110 - 41, 0.f),
                              std::max(std::abs(at.y - 0.5f) * 154 - 63, 0.f)};
        return support::mix(kCream.withAlpha(0), kCream, (13 - pastCorner.length()) / 2);
    });
    auto* paper = make<Sprite>(SpriteFrame::fromImage(blank));
    put(paper, text(face, 50)->setTextColour(ink), {55, 77});
    return paper;
}

void showLabels(Node* tile) {
    put(tile, text("Outline", 54)->setTextColour(kGold)->setOutline({147, 27, 47}, 5), {0, 100});
    put(tile, text("Shadow", 40)->setShadow(kBlack, {3, -4})->setBold(true), {-90, 35});
    put(tile, text("₹499", 40)->setStrikethrough(true)->setTextColour(kLilac), {110, 35});
    put(tile, text("हुकुम का इक्का, Trump ♠", 36), {0, -30});
    // 40 is just the starting size: the text wraps at 340 and shrinks until its lines fit a height
    // of 80.
    put(tile, text("A long line that wraps and shrinks until it fits its box", 40), {0, -115})
        ->setBox({340, 80})
        ->setOverflow(Label::Overflow::Shrink)
        ->setTextColour(kLilac);
}

void showRichText(Node* tile) {
    // The img tag names a file, while this picture lives in the sheet, so it is first drawn and
    // saved to the writable folder.
    const std::string stud = files().writableFolder() + "stud.png";
    auto* picture = make<Sprite>(common("goldenSpade"));
    // A zero anchor puts the picture's lower left corner at the origin, so it fills the area being
    // captured.
    picture->setAnchor({});
    captureNode(*picture, picture->getContentSize()).save(stud);
    const std::string markup = "Bid <font size='60' color='#8FE84A'>3</font> and win with <img src='" + stud +
                               "' width='48' height='48'/><br/><font color='#C9B3FF'>सबसे बड़ा पत्ता जीतता है</font>" +
                               "<br/>Read <a href='https://example.org'><u>the rules</u></a>";
    put(tile, make<RichText>(markup, MarkupStyle{.font = kFont, .size = 36, .linkColour = kAmber}))
        ->setBox({390, 300})
        ->setAlignment(HAlign::Centre, VAlign::Centre);
}

void showSprites(Node* tile) {
    const auto back = [tile](Vec2 position) { return put(tile, make<Sprite>(common("btn_back")), position); };
    back({-125, 65});
    back({0, 65})->setFlipped(true, false);
    back({125, 65})->setGreyscale(true);
    back({-125, -80})->setColour({120, 255, 255});
    // The shader swaps red and green, then the second texture, a plain (255, 255, 110), cuts blue
    // to 110 / 255, about 0.43. The vertex half is the plain shader's and has to supply
    // v_texCoord.
    back({0, -80})->setShader(std::make_shared<Shader>(Shader::plain()->vertex(), R"(
        precision mediump float;
        uniform sampler2D u_texture0, u_texture1;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture0, v_texCoord).grba * texture2D(u_texture1, v_texCoord); })"),
                              support::plainFrame(2, 2, {255, 255, 110}).texture);
    // The glows have a radius of 48 and stand about 44 apart, so they overlap, and additive
    // drawing sums red, green and blue towards white between them.
    const std::pair<Vec2, Colour> lights[] = {
        {{103, -94}, {255, 0, 0}}, {{147, -94}, {0, 255, 0}}, {{125, -58}, {0, 0, 255}}};
    for (const auto& [position, colour] : lights) {
        Sprite* light = put(tile, make<Sprite>(glow()), position);
        light->setColour(colour);
        light->setAdditive(true);
    }
}

void showStencils(Node* tile) {
    ClipNode* lettering = put(tile, make<ClipNode>(text("Tarlow", 110)), {0, 80});
    lettering->setAlphaThreshold(0.5f);
    // The offset undoes the gradient's centre of (200, 70), so the gold starts at the middle of
    // the word.
    put(lettering, make<RadialGradientLayer>(kGold, Colour{224, 48, 74}, Vec2{200, 70}, 190), {-200, -70});

    auto* disc = make<Shapes>();
    disc->addDisc({}, 80, 64, kWhite);
    // The stencils combine: the outer one keeps the disc and the inverted inner one drops the
    // spade, so the gradient fills a disc with a spade-shaped hole.
    ClipNode* hollow = put(put(tile, make<ClipNode>(disc), {0, -75}), make<ClipNode>(text("♠", 130)));
    hollow->setInverted(true);
    hollow->setAlphaThreshold(0.5f);
    put(hollow, make<RadialGradientLayer>(kWhite, Colour{131, 83, 224}, Vec2{50, 120}, 140), {-80, -80});
}

void showProgress(Node* tile) {
    // Opacity is above 0 between distances 0.76 and 0.98, a band from 57 to 73.5 pixels out. The
    // factor 70 takes it from 0 to 1 within about one pixel, for a smooth edge.
    const SpriteFrame ring = round(150, [](float distance) { return (0.11f - std::abs(distance - 0.87f)) * 70; });
    for (const auto& [x, shape, colour] : {std::tuple{-95, Progress::Shape::Clockwise, Colour{143, 232, 74}},
                                           std::tuple{95, Progress::Shape::Anticlockwise, kAmber}}) {
        // The plum ring lies underneath and shows where the timer leaves out its last 30%.
        put(tile, make<Sprite>(ring), {x, 50})->setColour(kPlum);
        Progress* timer = put(tile, make<Progress>(ring, shape), {x, 50});
        timer->setColour(colour);
        timer->setPercentage(70);
        put(tile, text("70%", 38), {x, 50});
    }
    put(tile, make<ColourLayer>(kLilac.withAlpha(60), Size{340, 3}), {-170, -48});
    put(tile, make<Sprite>(common("btn_grey")), {0, -105})->setContentSize({260, 80});
    Progress* bar = put(tile, make<Progress>(common("btn_green"), Progress::Shape::FromLeft), {0, -105});
    bar->setContentSize({260, 80});
    bar->setPercentage(62);
}

void showPerspective(Node* tile) {
    Node* table = put(tile, make<Node>(), {0, -90});
    // The felt and two cards are children of the table and lean with it. The three queens hang on
    // the tile instead and turn by -55, 0 and 55 on their own.
    table->setTilt(52, -90);
    Sprite* felt = put(table, make<Sprite>(round(256, [](float distance) { return (1 - distance) * 50; })));
    felt->setContentSize({380, 270});
    felt->setColour({28, 154, 88});
    put(table, card("K♥", {200, 33, 38}), {-70, 0})->setRotation(-14);
    put(table, card("A♠", kPlum), {70, 0})->setRotation(10);
    for (const int turn : {-1, 0, 1}) put(tile, card("Q♣", kPlum), {turn * 125, 70})->setRotationY(turn * 55.f);
}

void showControls(Node* tile) {
    put(tile, sliced("Inner_Layer", {370, 76}), {0, 105});
    // The test types into this box by its name.
    put(tile, make<EditBox>(Size{330, 70}, kFont, 36), {0, 105})->setName("name");
    for (const int row : {0, 1}) {
        const Vec2 position{-150, -10 - row * 100};
        CheckBox* box = put(tile, make<CheckBox>(common("Inner_Layer"), common("goldenSpade")), position);
        box->setScale(0.55f);
        box->setSelected(row == 0);
        put(tile, text(row == 0 ? "Music" : "Hints", 32), position + Vec2{90, 0});
    }
    for (const int row : {0, 1}) {
        Button* button = put(tile, make<Button>(common("btn_green"), common("btn_green"), common("btn_grey")),
                             {105, -10 - row * 100});
        button->setScale(0.8f);
        button->setTitle(text(row == 0 ? "खेलें" : "Wait", 40));
        button->setBright(row == 0);
    }
}

void showList(Node* tile) {
    ListView* list = put(tile, make<ListView>(Size{390, 320}, 6), {-195, -170});
    list->setBar(ScrollView::Bar{kAmber, 10});
    for (const char* name : {"Asha", "Bikram", "चाँदनी", "Dev", "Esha", "Farid", "Gita", "Hari"}) {
        Sprite* row = sliced("Inner_Layer", {350, 72});
        put(row, text(name, 34), {175, 36});
        list->addRow(row, {370, 72});
    }
    // Needs the rows in place: 8 * 72 + 7 * 6 = 618 of content leaves 298 to scroll, and 35% of
    // that is about 104, which hides the first row and cuts the second.
    list->scrollToPercent(35);
}

class ShowcasePictures : public support::EngineTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the flag is set in time for it.
    ShowcasePictures() { drawsForReal = true; }
};

TEST_F(ShowcasePictures, EveryDrawingFeatureInOneScene) {
    // As the game does: a screen as wide as 16:9 or wider shows the design's full height, a squarer one its width.
    const Size frame = display().frameSize();
    // 16:9 is about 1.778, so a limit of 1.77 still counts it as wide; 4:3, about 1.33, fits the
    // width.
    stage().setDesignResolution({1920, 1080}, frame.width / frame.height >= 1.77f ? ResolutionPolicy::FixedHeight
                                                                                  : ResolutionPolicy::FixedWidth);
    pictures().loadSheet("Common/Common.plist");
    addToScene(make<RadialGradientLayer>(Colour{84, 41, 168}, Colour{9, 2, 20}, visibleCentre(), 1150));
    addToScene(make<Particles>("res/spine/Player_Won_Confetti.plist"), {visibleCentre().x, visibleSize().height});
    addToScene(text("The Tarlow engine", 76)->setTextColour(kGold)->setOutline(kPlum, 6),
               visibleCentre() + Vec2{0, 440});

    const std::pair<const char*, void (*)(Node*)> tiles[] = {
        {"Labels", showLabels},     {"Rich text", showRichText}, {"Sprites", showSprites},
        {"Stencils", showStencils}, {"Progress", showProgress},  {"Perspective", showPerspective},
        {"Controls", showControls}, {"Lists", showList}};
    for (int i = 0; const auto& [title, show] : tiles) {
        // Integer division picks the line of tiles and the remainder the column. Tile 5 gets (1 -
        // 1.5) * 465 = -232.5 and 145 - 450 = -305. These steps leave gaps of 25 and 40 between
        // tiles of 440 by 410.
        Node* tile = addToScene(make<Node>(), visibleCentre() + Vec2{(i % 4 - 1.5) * 465, 145 - i / 4 * 450});
        put(tile, sliced("Pop_Up_Base", kTile));
        put(tile, sliced("Toast_Message", {270, 72}), {0, 195});
        put(tile, text(title, 34), {0, 197});
        show(tile);
        ++i;
    }
    typeInto("name", "Asha Verma");
    wait(1.2f);
    // Five steps left go back over "Verma", and the text must come through unchanged.
    for (int i = 0; i < 5; ++i) press(Key::Left, true);
    EXPECT_EQ(find<EditBox>()->getText(), "Asha Verma");
    picture("EngineShowcase");
}

}  // namespace
}  // namespace engine
