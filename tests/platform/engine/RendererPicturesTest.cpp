/*
 * Draws small scenes with the real renderer and judges them by their pixels. Most tests build
 * nodes with the fixture's helpers, capture them on a canvas of 100 by 100, and compare single
 * colours or a coarse map of painted cells. Others compare two whole captures byte by byte, to
 * show that joining batches, preparing ahead or storing fewer channels changes nothing visible.
 * The remaining tests follow textures through loading, sharing a page and release, where a sprite
 * in the scene is what keeps a texture in use.
 */
#include <functional>
#include <set>

#include "engine/io/Files.h"
#include "engine/render/Capture.h"
#include "engine/render/Pictures.h"
#include "engine/render/Shader.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Progress.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/Drawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::paintImage;
using support::plainFrame;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kClear{0, 0, 0, 0};
constexpr Size kCanvas{100, 100};

class RendererPictures : public support::EngineTest {
protected:
    // GoogleTest runs this constructor before SetUp() and the test body, so the choice is made
    // before either starts.
    RendererPictures() { drawsForReal = true; }

    /// The canvas as four rows of four cells, from the top: '#' where the cell's middle is painted.
    static std::string cellsOf(Node* node) {
        // Cells are 25 pixels wide, and the samples are taken near their middles, away from edges
        // where smoothing could decide the result. Any alpha above 0 counts as painted.
        const Image image = captureNode(*node, kCanvas);
        std::string cells;
        for (const int y : {12, 37, 62, 87}) {
            for (const int x : {13, 38, 63, 88}) cells += image.at(x, y).a > 0 ? '#' : '.';
            cells += ' ';
        }
        cells.pop_back();
        return cells;
    }

    // Tests give y from the bottom, as scenes do, while image rows count from the top: y = 10
    // reads row 89.
    static Colour colourAt(Node* node, int x, int y) { return captureNode(*node, kCanvas).at(x, 99 - y); }

    template <class T>
    static T* filling(T* node) {
        // Placing the node at the middle covers the canvas just for nodes anchored at their
        // middle, such as the sprites made here.
        node->setContentSize(kCanvas);
        node->setPosition(kCanvas.centre());
        return node;
    }

    static Node* block(const Rect& rect, Colour colour = kWhite) {
        auto* shapes = make<Shapes>();
        shapes->addRect(rect, colour);
        return shapes;
    }

    static ClipNode* clipped(Node* stencil, Node* content, bool inverted = false) {
        auto* clip = make<ClipNode>(stencil);
        clip->setInverted(inverted);
        clip->addChild(content);
        return clip;
    }

    static Sprite* halves(Colour left, Colour right) {
        // The small picture is stretched to the whole canvas, so the colours meet at x = 50 and
        // samples well to either side are unmixed.
        const Image image = paintImage(20, 20, [=](Vec2 at) { return at.x < 0.5f ? left : right; });
        return filling(make<Sprite>(SpriteFrame::fromImage(image)));
    }
};

TEST_F(RendererPictures, StencilsNestAndInvertInEveryCombination) {
    const auto nested = [](bool outerInverted, bool innerInverted) {
        // The inner stencil is the upper half and the outer one the left half, over content that
        // fills the canvas. Inverting the inner one alone gives the lower left quarter, for
        // example.
        Node* inner = clipped(block({{0, 50}, {100, 50}}), block({{}, kCanvas}), innerInverted);
        return cellsOf(clipped(block({{}, {50, 100}}), inner, outerInverted));
    };
    EXPECT_EQ(nested(false, false), "##.. ##.. .... ....");
    EXPECT_EQ(nested(false, true), ".... .... ##.. ##..");
    EXPECT_EQ(nested(true, false), "..## ..## .... ....");
    EXPECT_EQ(nested(true, true), ".... .... ..## ..##");
}

TEST_F(RendererPictures, AStencilCountsItsChildrenAndItsAlphaOnlyWhenAsked) {
    // The stencil's own square is fully transparent and still lets the lower left cell through,
    // since no alpha threshold is set. Its child adds the upper right cell.
    Node* stencil = block({{}, {25, 25}}, kClear);
    stencil->addChild(block({{75, 75}, {25, 25}}));
    ClipNode* clip = clipped(stencil, block({{}, kCanvas}));
    EXPECT_EQ(cellsOf(clip), "...# .... .... #...");
    // The left half has an alpha of 60 out of 255, about 0.24. It counts until the threshold is
    // raised to 0.5, which leaves the right half.
    clip->setStencil(halves(kWhite.withAlpha(60), kWhite));
    EXPECT_EQ(cellsOf(clip), "#### #### #### ####");
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(cellsOf(clip), "..## ..## ..## ..##");
}

TEST_F(RendererPictures, AClipHoldsAcrossGlobalZAndEndsWithItsNode) {
    auto* view = make<ScrollView>(Size{50, 50}, ScrollView::Direction::Vertical);
    Node* raised = block({{}, kCanvas}, kRed);
    // The higher global order draws this block after its siblings and outside the tree's order,
    // yet both clips above it still have to apply: 50 by 50 from the view and 25 wide from the
    // stencil.
    raised->setGlobalZOrder(1);
    view->addChild(clipped(block({{}, {25, 100}}), raised));
    auto* root = make<Node>();
    root->addChild(view);
    root->addChild(block({{}, {100, 25}}, kBlue));
    // The red block fills two cells at the lower left. The blue strip comes after the view and is
    // not clipped, so the bottom row is complete, with red on top where they meet.
    EXPECT_EQ(cellsOf(root), ".... .... #... ####");
    EXPECT_EQ(colourAt(root, 10, 10), kRed);
}

TEST_F(RendererPictures, SpritesBlendTintFlipAndGrey) {
    Node* ground = block({{}, kCanvas}, kBlue);
    Sprite* sprite = halves(kRed, kWhite);
    ground->addChild(sprite);
    sprite->setOpacity(102);
    // An opacity of 102 is 0.4, which gives red 255 * 0.4 = 102 and leaves blue 255 * 0.6 = 153.
    // Additive drawing adds the red without dimming the ground, so blue stays at 255.
    EXPECT_EQ(colourAt(ground, 10, 50), (Colour{102, 0, 153}));
    sprite->setAdditive(true);
    EXPECT_EQ(colourAt(ground, 10, 50), (Colour{102, 0, 255}));

    sprite = halves(kRed, kWhite);
    sprite->setFlipped(true, false);
    sprite->setColour({255, 128, 0});
    // After the flip the white half is on the left, where it takes on the tint unchanged. The red
    // half, now on the right, keeps red alone, and its grey is about 0.3 * 255 = 76.
    EXPECT_EQ(colourAt(sprite, 10, 50), (Colour{255, 128, 0}));
    sprite->setGreyscale(true);
    const Colour grey = colourAt(sprite, 90, 50);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b && grey.r > 70 && grey.r < 85);
}

TEST_F(RendererPictures, AShaderReadsASecondTexture) {
    // The fragment shader scales the first texture by the alpha of the second. That alpha is 0 on
    // the left, so just the right half of the red sprite remains.
    const auto shader = std::make_shared<Shader>(Shader::plain()->vertex(), R"(
        precision mediump float;
        uniform sampler2D u_texture0, u_texture1;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture0, v_texCoord) * texture2D(u_texture1, v_texCoord).a; })");
    Sprite* sprite = halves(kRed, kRed);
    sprite->setShader(shader, halves(kClear, kWhite)->getFrame().texture);
    EXPECT_EQ(cellsOf(sprite), "..## ..## ..## ..##");
}

TEST_F(RendererPictures, ANineSliceKeepsItsBorderAndAGradientShadesOutwards) {
    // The outer quarter on the left and right is red, 6 of 24 pixels each. Stretched evenly, that
    // is 25 of 100, so x = 12 is red; with nine slices the border keeps its 6 pixels and x = 12
    // falls in the blue.
    const auto framed = [](Vec2 at) { return std::abs(at.x - 0.5f) > 0.25f ? kRed : kBlue; };
    Sprite* panel = filling(make<Sprite>(SpriteFrame::fromImage(paintImage(24, 24, framed))));
    EXPECT_EQ(colourAt(panel, 12, 50), kRed);
    panel->setNineSlice();
    EXPECT_EQ(colourAt(panel, 12, 50), kBlue);
    EXPECT_EQ(colourAt(panel, 3, 50), kRed);

    auto* glow = make<RadialGradientLayer>(kRed, kBlue, kCanvas.centre(), 40, 0.5f);
    EXPECT_EQ(colourAt(glow, 60, 50), kRed);
    // The colour is plain red up to half the radius, 20 from the middle, and reaches blue at 40.
    // The middle of this pixel is 30.5 away, so red has faded to 255 * (1 - 10.5 / 20), about 121.
    EXPECT_NEAR(colourAt(glow, 80, 50).r, 121, 8);
    EXPECT_EQ(colourAt(glow, 99, 99), kBlue);
}

TEST_F(RendererPictures, ProgressShowsItsShare) {
    using enum Progress::Shape;
    // The circular shapes start at the top, so a quarter clockwise is the upper right and three
    // quarters anticlockwise leave that same part empty. Shares outside 0 to 100 are held at the
    // nearest end.
    const std::tuple<Progress::Shape, float, const char*> cases[] = {
        {FromLeft, 25, "#... #... #... #..."},   {FromBottom, 50, ".... .... #### ####"},
        {Clockwise, 25, "..## ..## .... ...."},  {Anticlockwise, 75, "##.. ##.. #### ####"},
        {Clockwise, 140, "#### #### #### ####"}, {Clockwise, -5, ".... .... .... ...."}};
    for (const auto& [shape, percentage, cells] : cases) {
        // The node has to be in the running scene for its action to advance. The capture
        // afterwards draws it by itself, so nodes from earlier rows don't show.
        Progress* progress = addToScene(filling(make<Progress>(plainFrame(8, 8), shape)), kCanvas.centre());
        progress->runAction(progress->progressTo(0.1f, percentage));
        wait(0.2f);
        EXPECT_EQ(cellsOf(progress), cells);
    }
}

TEST_F(RendererPictures, ATiltedPictureIsSampledInPerspective) {
    const Image stripes = paintImage(64, 64, [](Vec2 at) { return at.y < 0.5f ? kRed : kBlue; });
    auto* card = make<Sprite>(SpriteFrame::fromImage(stripes));
    card->setContentSize({600, 600});
    card->setPosition(kCanvas.centre());
    card->setScale(0.1f);
    card->setTilt(50, -90);
    // Without the correction, the far half would be as tall as the near one.
    EXPECT_EQ(colourAt(card, 50, 52), kRed);
    EXPECT_EQ(colourAt(card, 50, 47), kBlue);
    // Without the tilt the card would span x from 20 to 80. The near lower part is wider and
    // covers 18, while the far upper part is narrower and leaves 22 empty.
    EXPECT_EQ(colourAt(card, 18, 30), kBlue);
    EXPECT_EQ(colourAt(card, 22, 62), kClear);
}

TEST_F(RendererPictures, AnOutlineNeverCoversANeighbouringLetter) {
    const auto whitePixels = [](float outline) {
        Label* label = make<Label>("HH", "fonts/Baloo-Regular.ttf", 60)->setOutline(kRed, outline);
        label->setPosition(kCanvas.centre());
        const Image image = captureNode(*label, kCanvas);
        int count = 0;
        // White letters have a high green value and the red outline has none, so this counts the
        // letters' own pixels.
        for (int i = 0; i < 100 * 100; ++i) count += image.at(i % 100, i / 100).g > 200;
        return count;
    };
    EXPECT_GT(whitePixels(0), 500);
    // An outline of 14 reaches well into the next letter. The counts stay equal just when outlines
    // lie beneath all the letters and not merely beneath their own.
    EXPECT_EQ(whitePixels(14), whitePixels(0));
}

TEST_F(RendererPictures, JoinedBatchesAreFewerAndPaintTheSamePicture) {
    const SpriteFrame frames[] = {plainFrame(12, 12, kRed), plainFrame(20, 9, kBlue.withAlpha(128)), plainFrame(7, 25)};
    auto* heap = make<Node>();
    for (int i = 0; i < 90; ++i) {
        Node* sprite = make<Sprite>(frames[rng().between(0, 2)]);
        // Every ninth sprite goes under a clip of its own, inverted for odd numbers, so clipped
        // and plain drawing alternate. The variable then names the clip, and the position below
        // moves the stencil and the sprite together.
        if (i % 9 == 0) sprite = clipped(block({{}, {5, 5}}), sprite, i % 2);
        sprite->setPosition({rng().between(0, 100), rng().between(0, 100)});
        heap->addChild(sprite);
    }
    DrawList list;
    list.reset({{}, kCanvas});
    heap->render(list, {});
    // The picture and the count have to be taken first, because joining changes the list itself.
    const Image inOrder = renderer().capture(list, 100, 100, false);
    const std::size_t batches = list.batches().size();

    list.joinBatches();
    EXPECT_LT(list.batches().size(), batches / 2);
    // Joining may reorder drawing just where the result is the same, so overlapping translucent
    // sprites make this comparison strict.
    EXPECT_TRUE(renderer().capture(list, 100, 100, false).pixels == inOrder.pixels);
}

TEST_F(RendererPictures, MasksThatLieApartShareOnePassAndKeepTheirContentsApart) {
    const Colour colours[] = {kRed, kBlue, Colour{0, 255, 0}, kWhite, kRed.withAlpha(128)};
    auto* heap = make<Node>();
    // Each picture overflows its mask; the last reaches into its neighbour's mask, so the two may not share one.
    const Rect masks[] = {
        {{10, 10}, {12, 12}}, {{60, 10}, {12, 12}}, {{10, 60}, {12, 12}}, {{60, 60}, {12, 12}}, {{80, 60}, {12, 12}}};
    for (int i = 0; i < 5; ++i) {
        auto* picture = make<Sprite>(SpriteFrame::fromImage(paintImage(4, 4, [&](Vec2) { return colours[i]; })));
        // The last picture is 40 wide around x = 86 and so starts at 66, inside the fourth mask,
        // which spans 60 to 72. The others are 20 wide and stay clear of their neighbours' masks.
        picture->setContentSize({i == 4 ? 40.0f : 20, 20});
        picture->setPosition(masks[i].centre());
        heap->addChild(clipped(block(masks[i]), picture));
        // An unclipped square after each mask breaks up the sequence, so masks can share a pass
        // just by moving past it.
        heap->addChild(block({{masks[i].left(), 40}, {6, 6}}, kBlue));
    }
    DrawList list;
    list.reset({{}, kCanvas});
    heap->render(list, {});
    const Image apart = renderer().capture(list, 100, 100, false);
    const auto clipsUsed = [&] {
        std::set<int> clips;
        for (const DrawList::Batch& batch : list.batches()) clips.insert(batch.clip);
        return clips.size();
    };
    // Five masks and the unclipped squares make six different values. After joining, the first
    // four masks share one and the fifth keeps its own, which gives three with the squares.
    ASSERT_EQ(clipsUsed(), 6u);

    list.joinBatches();
    EXPECT_EQ(clipsUsed(), 3u);
    EXPECT_TRUE(renderer().capture(list, 100, 100, false).pixels == apart.pixels);
}

TEST_F(RendererPictures, ALargePictureShowsAtOnceAndStaysOnlyWhileItIsUsed) {
    const std::string path = "res/BG/table.jpg";
    Sprite* table = addToScene(filling(Sprite::fromFile(path)), kCanvas.centre());
    EXPECT_GT(colourAt(table, 50, 50).g, 50);

    // A weak pointer watches the texture without counting as a user, so the sprite's use of it
    // decides whether it is kept.
    const std::weak_ptr<Texture> texture = table->getFrame().texture;
    pictures().releaseUnused();
    EXPECT_EQ(pictures().file(path).texture, texture.lock());
    table->removeFromParent();
    // The removed sprite has to be gone before unused textures are released, or its frame would
    // still hold this one.
    frames();
    pictures().releaseUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(RendererPictures, ATextureMadeWithoutPixelsShowsThemWholeOrInParts) {
    const Image whole = paintImage(20, 20, [](Vec2 at) { return at.x < 0.5f ? kRed : kBlue; });
    const Image left = paintImage(10, 20, [](Vec2) { return kRed; });
    const Image right = paintImage(10, 20, [](Vec2) { return kBlue; });
    const auto shown = [](const std::function<void(Texture&)>& fill) {
        // The texture starts with a size and no contents. The three ways to fill it, whole, in two
        // halves, or whole after reserving, have to show the same picture.
        const std::shared_ptr<Texture> texture = renderer().createTexture({20, 20});
        fill(*texture);
        Sprite* sprite = filling(make<Sprite>(SpriteFrame::whole(texture)));
        return std::pair{colourAt(sprite, 25, 50), colourAt(sprite, 75, 50)};
    };
    const std::pair redAndBlue{kRed, kBlue};
    EXPECT_EQ(shown([&](Texture& texture) { texture.update(0, 0, whole); }), redAndBlue);
    EXPECT_EQ(shown([&](Texture& texture) {
                  texture.update(0, 0, left);
                  texture.update(10, 0, right);
              }),
              redAndBlue);
    EXPECT_EQ(shown([&](Texture& texture) {
                  texture.reserve();
                  texture.update(0, 0, whole);
              }),
              redAndBlue);
}

TEST_F(RendererPictures, ALargePictureThatNoFrameShowsYetIsWholeWhenOneDoes) {
    // The first takes its memory in a frame that took none, the second when it is shown.
    const SpriteFrame early = pictures().file("res/BG/table.jpg");
    frames(30);
    const SpriteFrame late = pictures().file("res/BG/table_alpha.jpg");
    for (const SpriteFrame& picture : {early, late}) {
        Sprite* sprite = addToScene(filling(make<Sprite>(picture)), kCanvas.centre());
        // A table whose pixels had not arrived would read as black, so some green in the middle is
        // enough to tell that it is drawn.
        EXPECT_GT(colourAt(sprite, 50, 50).g, 50);
        sprite->removeFromParent();
    }
}

TEST_F(RendererPictures, WhatTheRendererPreparesWhileAFrameWaitsChangesNoPicture) {
    // What comes first is not clipped, so no mask's pass can set right what a preparation left.
    Sprite* root = halves(kRed, kBlue);
    Sprite* greyed = halves(kBlue, kRed);
    // Greyscale, a half opacity and a clip follow one another in this scene, so drawing it depends
    // on several different settings of the renderer.
    greyed->setGreyscale(true);
    greyed->setOpacity(128);
    root->addChild(greyed);
    root->addChild(clipped(block({{}, {50, 100}}), halves(kBlue, kRed)));
    const Image before = captureNode(*root, kCanvas);
    // Each call does one piece of waiting work, and the loop runs until none is left. The second
    // capture must then match the first, whatever state those steps left behind.
    while (renderer().prepareOne()) {
    }
    EXPECT_TRUE(captureNode(*root, kCanvas).pixels == before.pixels);
}

TEST_F(RendererPictures, APictureThatOneChannelHoldsDrawsAsItsColoursDid) {
    // The table's mask is grey and its shadow black, and both are large enough to be decoded beside the frame.
    for (const auto& [path, format] : {std::pair{"res/BG/table_alpha.jpg", Image::Format::Luminance},
                                       std::pair{"res/BG/table_shadow.png", Image::Format::Alpha}}) {
        const std::string bytes = files().read(path).value();
        EXPECT_EQ(Image::decodeToDraw(bytes)->format, format) << path;
        // The blue ground shows through wherever a picture is not opaque, so a mistake in alpha
        // changes the capture as much as one in colour.
        Node* ground = block({{}, kCanvas}, kBlue);
        ground->addChild(filling(Sprite::fromFile(path)));
        const Image lean = captureNode(*ground, kCanvas);
        ground->removeAllChildren();
        // The same bytes are decoded again in full colour and drawn in the same place, which gives
        // the reference for the form with one channel.
        ground->addChild(filling(make<Sprite>(SpriteFrame::fromImage(*Image::decode(bytes)))));
        EXPECT_EQ(captureNode(*ground, kCanvas).pixels, lean.pixels) << path;
    }
    // Just the last colour fits one brightness channel. Red is not grey, and the second is grey
    // but translucent, so both need all four channels. Reading a pixel back gives the same colour
    // in either form.
    for (const Colour colour : {kRed, Colour{128, 128, 128, 128}, Colour{40, 40, 40}}) {
        ASSERT_TRUE(support::plainImage(4, 4, colour).save(home.path() + "plain.png"));
        const std::string bytes = *files().read(home.path() + "plain.png");
        const Image image = *Image::decodeToDraw(bytes);
        EXPECT_EQ(image.format,
                  colour.a == 255 && colour.r == colour.g ? Image::Format::Luminance : Image::Format::Rgba);
        EXPECT_EQ(image.at(3, 3), Image::decode(bytes)->at(3, 3));
    }
}

TEST_F(RendererPictures, ASheetThatStaysLoadedLetsItsUnshownPageGoAndReadsItAgain) {
    ASSERT_TRUE(pictures().loadSheet("Common/Common.plist"));
    Sprite* shown = addToScene(make<Sprite>(pictures().frame("Common/logo.png")), kCanvas.centre());
    // The weak pointer follows this one loading of the page, and the area is copied because the
    // sprite is gone by the time it is compared.
    const std::weak_ptr<Texture> page = shown->getFrame().texture;
    const Rect area = shown->getFrame().area;
    captureNode(*shown, kCanvas);
    // The sheet's page is in use while its sprite is in the scene, so this release must leave it.
    pictures().releaseUnused();
    EXPECT_FALSE(page.expired());

    shown->removeFromParent();
    frames();
    pictures().releaseUnused();
    EXPECT_TRUE(page.expired());
    // Asking for the frame again has to bring the page back with the picture in its former place.
    // The capture then proves that pixels came with it, not just a description.
    const SpriteFrame again = pictures().frame("Common/logo.png");
    EXPECT_TRUE(again && again.area == area);
    const Image drawn = captureNode(*addToScene(filling(make<Sprite>(again)), kCanvas.centre()), kCanvas);
    EXPECT_TRUE(std::ranges::any_of(drawn.pixels, [](std::uint8_t byte) { return byte > 0; }));
}

TEST_F(RendererPictures, ASheetOfTwoPagesKeepsItsBadgeApartFromItsLargePage) {
    // The lobby shows the lucky spin's badge alone, so the badge's page must be small and draw by itself.
    ASSERT_TRUE(pictures().loadSheet("LuckySpin/LuckySpin.plist"));
    const SpriteFrame badge = pictures().frame("LuckySpin/Red_Circle.png");
    const SpriteFrame wheel = pictures().frame("LuckySpin/circle.png");
    ASSERT_TRUE(badge && wheel);
    EXPECT_NE(badge.texture, wheel.texture);
    // The badge's page has to cover fewer than 4096 pixels, so a badge packed beside the wheel on
    // a large page would fail here.
    EXPECT_LT(badge.texture->size().width * badge.texture->size().height, 64 * 64);
    for (const SpriteFrame& frame : {badge, wheel}) {
        Sprite* sprite = addToScene(filling(make<Sprite>(frame)), kCanvas.centre());
        EXPECT_GT(colourAt(sprite, 50, 50).a, 0);
        sprite->removeFromParent();
    }
}

TEST_F(RendererPictures, SmallDownloadsShareAPageWithoutBleedingAndFreeTheirPlaces) {
    // A sharp edge of colour at each side shows whether a neighbour on the page bleeds into a stretched picture. These
    // are wider than the pictures that are shown many at a time, so four share a page.
    const auto download = [&](int number) {
        // The formula gives each number its own colour and works up to 6, which yields 240 and 15.
        // From 7 on the values would no longer fit a byte and would wrap around.
        const Colour colour{static_cast<std::uint8_t>(40 * number), 0, static_cast<std::uint8_t>(255 - 40 * number)};
        const std::string path = home.path() + std::to_string(number) + ".png";
        const Image image = paintImage(210, 8, [&](Vec2 at) { return at.x < 0.2f || at.y > 0.8f ? colour : kWhite; });
        image.save(path);
        return std::pair{path, image};
    };
    std::vector<std::pair<std::string, Image>> files;
    for (int number = 0; number < 6; ++number) files.push_back(download(number));

    std::vector<Sprite*> shown;
    for (const auto& [path, image] : files) {
        shown.push_back(filling(make<Sprite>(pictures().tryFile(path))));
        // The same image on a texture of its own is the reference. Any pixel taken from a
        // neighbour on the shared page would make the two captures differ.
        const Image onItsOwn = captureNode(*filling(make<Sprite>(SpriteFrame::fromImage(image))), kCanvas);
        EXPECT_TRUE(captureNode(*shown.back(), kCanvas).pixels == onItsOwn.pixels) << path;
        addToScene(shown.back());
    }
    const auto pageOf = [&](int number) { return shown[number]->getFrame().texture.get(); };
    // Four pictures fill the first page, so numbers 0 to 3 share it while 4 and 5 begin another.
    // Asking for a file again gives the place it already has.
    EXPECT_EQ(pageOf(0), pageOf(3));
    EXPECT_NE(pageOf(0), pageOf(4));
    EXPECT_EQ(pageOf(4), pageOf(5));
    EXPECT_EQ(pictures().tryFile(files[1].first).area, shown[1]->getFrame().area);

    // A place that nothing shows takes the next download; a page that shows nothing goes.
    const Rect freed = shown[2]->getFrame().area;
    const std::weak_ptr<Texture> second = shown[4]->getFrame().texture;
    // The first page keeps 0, 1 and 3 and just loses one place, while the second loses all it had
    // and is freed.
    for (const int number : {2, 4, 5}) shown[number]->removeFromParent();
    frames();
    pictures().releaseUnused();
    EXPECT_TRUE(second.expired());
    // The seventh download has the size of the others and therefore fits the gap that number 2
    // left.
    const SpriteFrame next = pictures().tryFile(download(6).first);
    EXPECT_EQ(next.texture.get(), pageOf(0));
    EXPECT_EQ(next.area, freed);
}

TEST_F(RendererPictures, AScreenshotIsUprightOpaqueAndOfTheWindowsSize) {
    // The red square touches the left edge near the top. Image rows count from the top, so a shot
    // that was upside down would find it at the bottom instead, and the empty part has to be
    // opaque black.
    addToScene(make<ColourLayer>(kRed, Size{100, 100}), {0, 980});
    const Image shot = captureScreen();
    EXPECT_EQ(shot.width, screen.frame.width);
    EXPECT_EQ(shot.at(5, static_cast<int>(shot.height * 0.04)), kRed);
    EXPECT_EQ(shot.at(5, shot.height - 5), kBlack);
}

}  // namespace
}  // namespace engine
