/*
 * Steps the engine on a virtual clock and turns texts, names and nodes into touches, keys and
 * wheel turns. A search walks the stage from the top and judges a node by its middle, which is
 * also where the touch lands. Each action sends its input through runGame and then runs frames, so
 * that the engine has reacted when the action returns. The engine exists only between a start and
 * a stop, while the renderer, the clock and the writable folder stay for the next start.
 */
#include "support/Driver.h"

#include <cstdlib>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/input/InputDispatcher.h"
#include "engine/render/Capture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/ui/ScrollView.h"
#include "support/Drawing.h"
#include "support/Looks.h"

namespace support {

using namespace engine;

namespace {

// In virtual seconds, both for a tap's target to show and for a scroll to come to rest.
constexpr float kAppearTime = 3;

std::string variable(const char* name) {
    // An unset variable and an empty one read the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}

Vec2 middleOf(const Node& node) { return node.toWorld(node.getContentSize().centre()); }

bool isShown(const Node& node) {
    const Vec2 middle = middleOf(node);
    // A colour layer fades only itself, not what stands on it.
    const bool isFadedOut = node.getOpacity() == 0 && dynamic_cast<const Label*>(&node);
    // Only the middle counts: a node that peeps in at the edge with its middle outside is not
    // shown.
    return !isFadedOut && node.isExposedAt(middle) && Rect{{}, visibleSize()}.contains(middle);
}

bool answersTo(const Node& node, const std::string& textOrName, const std::string& translation) {
    const auto says = [&](const std::string& text) { return text == translation || text == textOrName; };
    // Names are compared as the test wrote them, while texts also match in translation.
    if (node.getName() == textOrName) return true;
    if (const auto* label = dynamic_cast<const Label*>(&node)) return says(label->getText());
    const auto* rich = dynamic_cast<const RichText*>(&node);
    return rich && says(rich->getPlainText());
}

/// Whether the touch in progress went to the node, to what it lies on, or to a part of it.
bool holdsTouch(Node* node) {
    std::vector<Node*> related;
    node->collect(related);
    // The climb stops short of the nearest layer, so a touch that only the layer took does not
    // pass for the node's.
    for (Node* outer = node->getParent(); outer && !dynamic_cast<Layer*>(outer); outer = outer->getParent()) {
        related.push_back(outer);
    }
    return std::ranges::any_of(related, [](Node* each) { return input().isTouching(each); });
}

}  // namespace

Driver::Driver() {
    setBrokenResourceHandler([](const std::string& what) { ADD_FAILURE() << "missing or damaged: " << what; });
    // Any other shape leaves the screen as it is. A test can still change it before it starts.
    const std::string shape = variable("TARLOW_GALLERY_SCREEN");
    if (shape == "4:3") shapeScreen(kOtherShapes[0]);
    if (shape == "20:9") shapeScreen(kOtherShapes[1]);
    if (const std::string language = variable("TARLOW_GALLERY_LANGUAGE"); !language.empty())
        screen.languageCode = language;
}

Driver::~Driver() {
    // The engine goes first, so that a broken resource met while it shuts down is still reported.
    stop();
    setBrokenResourceHandler(nullptr);
}

Environment Driver::environment() {
    // The renderer is made once and kept, so a change to drawsForReal after the first start has no
    // effect.
    if (!renderer_ && (drawsForReal || !variable("TARLOW_GALLERY").empty())) {
        // The window comes before the renderer, as OpenGL calls need a context.
        glWindow_ = Window::openOffscreen(screen.frame);
        if (!glWindow_) std::abort();
        renderer_ = createGlesRenderer();
    }
    if (!renderer_) renderer_ = std::make_unique<NullRenderer>();
    return {screen, *renderer_, sounds, clock, seed, resourceFolder(), home.path()};
}

void Driver::createEngine() {
    // Assignment alone would build the new engine while the old one still lived.
    stop();
    engine_ = std::make_unique<Engine>(environment());
}

void Driver::start(Application& application) {
    createEngine();
    EXPECT_TRUE(engine_->launch(application));
}

void Driver::start() {
    createEngine();
    stage().setDesignResolution({1920, 1080}, ResolutionPolicy::FixedHeight);
    stage().showScene(make<Layer>());
    stage().swapScenes();
}

void Driver::stop() {
    engine_.reset();
    // A node that a test still holds at this point fails it.
    EXPECT_EQ(Node::liveCount(), 0) << "nodes outlived the engine";
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the step, so the game reads a time that already includes this
        // frame. Only the step counts as the game's work; the hooks run outside it.
        clock.advance(kFrameTime);
        beforeFrame();
        runGame([this] { engine_->step(kFrameTime); });
        afterFrame();
    }
}

// Rounds to whole frames: 0.3 seconds are 18 frames, and less than half a frame is none. Cutting
// off instead could lose a frame to float error.
void Driver::wait(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrameTime))); }

bool Driver::waitUntil(const std::function<bool()>& condition, float limit, const std::string& what) {
    // Looking costs more than stepping, so a long wait looks less often.
    for (int waited = 0; !condition();) {
        if (static_cast<float>(waited) * kFrameTime > limit) {
            ADD_FAILURE() << "waited in vain for " << what << "; the screen says "
                          << testing::PrintToString(shownTexts());
            return false;
        }
        const int step = waited < 10 ? 1 : 6;
        frames(step);
        waited += step;
    }
    return true;
}

bool Driver::waitFor(const std::string& textOrName, float limit) {
    return waitUntil([&] { return sees(textOrName); }, limit, '"' + textOrName + '"');
}

std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> nodes = stage().nodesFromTop();
    std::erase_if(nodes, [](Node* node) { return !node->isVisible() || !isShown(*node); });
    return nodes;
}

Node* Driver::find(const std::string& textOrName) const {
    const std::string translation = translated(textOrName);
    for (Node* node : stage().nodesFromTop()) {
        if (answersTo(*node, textOrName, translation) && isShown(*node)) return node;
    }
    return nullptr;
}

std::vector<std::string> Driver::shownTexts() const {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>()) {
        if (!label->getText().empty()) texts.push_back(label->getText());
    }
    return texts;
}

void Driver::tap(const std::string& textOrName) {
    SCOPED_TRACE("tapping \"" + textOrName + '"');
    // When the wait fails it has already reported that, and nothing is tapped.
    if (waitFor(textOrName, kAppearTime)) tap(find(textOrName));
}

void Driver::tap(Node* node) {
    ASSERT_TRUE(node && isShown(*node)) << "it is not on the screen";
    // Taken once, so the finger lifts where it came down even if the node moves when pressed.
    const Vec2 point = middleOf(*node);
    {
        // Keeps the node alive if the press itself removes it, since holdsTouch still reads it.
        const RefPtr<Node> held = node;
        runGame([&] { input().beginTouch(point); });
        // Asked while the finger is down, as there is no touch to ask about afterwards. A failure
        // does not return here, so the touch is still ended.
        EXPECT_TRUE(holdsTouch(node)) << "it is covered or takes no touch; the screen says "
                                      << testing::PrintToString(shownTexts());
        frames();
        runGame([&] { input().endTouch(point); });
    }
    // A finger holds nothing once it is lifted: the screen that the tap opens may let the node and its pictures go.
    frames();
}

// With no duration there are no moves: a press, a frame, a release and a frame. What takes the
// touch is not checked.
void Driver::tapAt(Vec2 point) { drag(point, point, 0); }

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    // The default 0.2 seconds make 12 moves, the last of them exactly on the end point. With no
    // steps the loop does not run, so nothing is divided by zero.
    const int steps = static_cast<int>(std::lround(seconds / kFrameTime));
    runGame([&] { input().beginTouch(from); });
    frames();
    for (int i = 1; i <= steps; ++i) {
        runGame([&] { input().moveTouch(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps))); });
        frames();
    }
    runGame([&] { input().endTouch(to); });
    frames();
}

void Driver::turnWheel(Vec2 point, float notches) {
    runGame([&] { input().turnWheel(point, {0, notches}); });
    frames();
}

void Driver::press(Key key, bool shift) {
    // Both events fall between two frames, so the engine is never stepped with the key down.
    runGame([&] { input().pressKey({key, shift}); });
    runGame([&] { input().releaseKey({key, shift}); });
    frames();
}

void Driver::type(const std::string& text) {
    runGame([&] { input().typeText(text); });
    frames();
}

void Driver::typeInto(const std::string& textOrName, const std::string& text) {
    // The tap gives the box the focus that the keys after it rely on.
    tap(textOrName);
    press(Key::SelectAll);
    press(Key::Delete);
    type(text);
}

Node* Driver::scrollTo(const std::string& textOrName) {
    const std::string translation = translated(textOrName);
    for (Node* node : stage().nodesFromTop()) {
        const auto* view = node->findAncestor<ScrollView>();
        // Only the view has to be showing. The node itself may be out of sight, which is the
        // reason to scroll.
        if (!view || !isShown(*view) || !answersTo(*node, textOrName, translation)) continue;
        scrollTo(node);
        return node;
    }
    ADD_FAILURE() << "no scroll view holds \"" << textOrName << '"';
    return nullptr;
}

void Driver::scrollTo(Node* node) {
    // The node and its view are both held, because frames pass before they are looked at again.
    const RefPtr<Node> held = node;
    const RefPtr<ScrollView> view = node ? node->findAncestor<ScrollView>() : nullptr;
    ASSERT_TRUE(view) << "it is in no scroll view";
    // How far the node's middle lies from the view's centre, measured in the view's own space.
    const Vec2 way = view->toLocal(middleOf(*node)) - view->getContentSize().centre();
    const bool isVertical = view->getDirection() == ScrollView::Direction::Vertical;
    // A node two wheel steps from the centre takes two notches. The sign is turned for a
    // horizontal view.
    turnWheel(middleOf(*view), (isVertical ? way.y : -way.x) / ScrollView::kWheelStep);
    // A view that has left the stage counts as finished, so the wait does not run to its limit.
    waitUntil([&] { return !view->isRunning() || !view->isScrolling(); }, kAppearTime, "the scrolling to end");
    EXPECT_TRUE(isShown(*node)) << "the wheel did not bring it into view";
}

void Driver::picture(const std::string& name) {
    // Faults are reported without returning, so the picture is still saved.
    lookOver(name);
    const std::string gallery = variable("TARLOW_GALLERY");
    if (gallery.empty()) return engine_->draw();
    Image shot = captureScreen();
    outlineCutOut(shot, static_cast<int>(std::lround(screen.leftInset)));
    EXPECT_TRUE(shot.save(gallery + "/" + name + ".png"));
}

void Driver::lookOver(const std::string& name) {
    // A bare strip, and a text or a button cut by the edge or by the cut-out, fail the test. A text under a picture
    // of its own is only listed: from the pictures' bounds alone, a frame around it looks the same as a cover.
    std::vector<std::string> faults;
    for (std::string& bare : bareAreas(drawScene())) faults.push_back("bare: " + bare);
    for (std::string& misplaced : misplacedNodes()) faults.push_back("misplaced: " + misplaced);
    for (const std::string& fault : faults) ADD_FAILURE() << "the picture " << name << " shows a fault, " << fault;
    // Added after the loop above, so these reach the list without failing the test.
    for (std::string& covered : coveredTexts()) faults.push_back("covered: " + covered);
    // The faults go to a list for people to mend; under tools/gallery, to faults.txt beside the pictures.
    std::string list = variable("TARLOW_LOOK_FAULTS");
    // A list named outright wins over the one in the gallery.
    if (const std::string gallery = variable("TARLOW_GALLERY"); list.empty() && !gallery.empty()) {
        list = gallery + "/faults.txt";
    }
    if (list.empty() || faults.empty()) return;
    std::string shape =
        std::to_string(std::lround(screen.frame.width)) + 'x' + std::to_string(std::lround(screen.frame.height));
    // The default screen reads 1280x720, and with a left inset of 80 it reads 1280x720 inset 80.
    if (screen.leftInset > 0) shape += " inset " + std::to_string(std::lround(screen.leftInset));
    std::string lines;
    for (const std::string& fault : faults)
        lines += name + '\t' + shape + '\t' + screen.languageCode + '\t' + fault + '\n';
    // One write a picture, so that tests running side by side do not mix their lines.
    const int file = ::open(list.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // A list that cannot be opened is passed over and does not fail the test.
    if (file < 0) return;
    EXPECT_EQ(::write(file, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    ::close(file);
}

const std::vector<std::string>& Driver::tolerateBrokenResources() {
    // The handler now points into this driver, which is why the destructor takes it away again.
    setBrokenResourceHandler([this](const std::string& what) { brokenResources_.push_back(what); });
    return brokenResources_;
}

}  // namespace support
