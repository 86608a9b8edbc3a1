/*
 * Performs what a player does with fingers, keys and time. The deeds that aim at something choose
 * from controls() and put the finger down through touch(), which notes whether the game still
 * takes input; they then end the touch themselves. A deed is announced by say() before it is
 * carried out, so the last printed line names what was under way if the game crashes. Random
 * points, texts and lengths of time come from the shared dice.
 */
#include "cards/Card.h"
#include "core/native/HostCallbacks.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Stage.h"
#include "engine/ui/EditBox.h"
#include "monkey/Monkey.h"

namespace Tarlow {
namespace {

constexpr Vec2 kThrow{0, 200};

// Besides plain words, there are format specifiers, broken markup and JSON, bytes that are not
// valid UTF-8, and a text far longer than a name.
const std::string kTexts[] = {
    "a",      "Mira",           "123456", "0",    " ",        "asha@example.com",    "नमस्ते", "😀👍🏽",
    "%s%n%d", "<b>&amp;</font", "\"\\{[", "\n\t", "\xff\xc3", std::string(300, 'W'),
};

// A listener for keys or the wheel alone has no touchBegan and does not make a node a control.
bool listensForTouches(const Node& node) {
    return !node.areListenersPaused() &&
           std::ranges::any_of(node.listeners(), [](const auto& entry) { return bool(entry.listener->touchBegan); });
}

// Swallowing the wheel serves as the mark of a layer that shuts off what lies under it.
bool coversScreen(const Node& node) {
    return std::ranges::any_of(node.listeners(), [](const auto& entry) { return entry.listener->swallowsWheel; });
}

std::string describe(const Node& node) {
    const Vec2 middle = node.getWorldBounds().centre();
    return formatted("\"%s\" at %.0f,%.0f", node.getName().c_str(), middle.x, middle.y);
}

}  // namespace

/// What shows and listens for touches, down to the first layer that covers the rest.
std::vector<Node*> Monkey::controls() const {
    std::vector<Node*> found;
    const Rect visible{{}, visibleSize()};
    // The order from the top matters: controls found before a covering layer belong to it or lie
    // above it, and the search ends there. Other listening layers are passed over, as they are no
    // controls themselves.
    for (Node* node : stage().nodesFromTop()) {
        if (!listensForTouches(*node)) continue;
        if (dynamic_cast<Layer*>(node)) {
            if (coversScreen(*node)) break;
            continue;
        }
        // A control counts by its middle. One that is scrolled half out of view, or covered at
        // that point, is left out even if an edge could be tapped.
        const Vec2 middle = node->toWorld(node->getContentSize().centre());
        if (visible.contains(middle) && node->isExposedAt(middle)) found.push_back(node);
    }
    return found;
}

/// Puts the finger down, and tells whether the control took it.
bool Monkey::touch(Node* control, Vec2 point) {
    // The finger stays down on return, taken or not, so the caller has to end or cancel the touch.
    input().beginTouch(point);
    const bool isTaken = input().isTouching(control);
    if (isTaken) ignoredFor = 0;
    return isTaken;
}

Vec2 Monkey::pointOn(const Node& node) {
    const Size size = node.getContentSize();
    // Keeps a tenth away from each edge: on a width of 200, x lies between 20 and 180. Going
    // through toWorld keeps the point on a node that is scaled or moved.
    return node.toWorld({size.width * dice.spread(0.1f, 0.9f), size.height * dice.spread(0.1f, 0.9f)});
}

void Monkey::tapControl() {
    const std::vector<Node*> found = controls();
    if (found.empty()) return tapAnywhere();
    // Held by reference, since the tap may remove the control, and it is looked at again after the
    // last tap.
    const RefPtr<Node> control = pick(found);
    const Vec2 point = pointOn(*control);
    say("taps " + describe(*control));
    // Now and then twice, as an impatient player does.
    for (int taps = chance(10) ? 2 : 1; taps > 0; --taps) {
        // The second tap goes to the same point, whatever the first one has brought there.
        touch(control, point);
        input().endTouch(point);
    }
    if (const auto* box = dynamic_cast<EditBox*>(control.get()); box && box->isEditing()) typeAnything();
}

void Monkey::tapAnywhere() {
    const Vec2 point{dice.spread(0, visibleSize().width), dice.spread(0, visibleSize().height)};
    say(formatted("taps %.0f,%.0f", point.x, point.y));
    input().beginTouch(point);
    input().endTouch(point);
}

void Monkey::dragControl() {
    const std::vector<Node*> found = controls();
    Node* control = found.empty() ? stage().runningScene() : pick(found);
    Vec2 point = pointOn(*control);
    const Vec2 stride{dice.spread(-300, 300), dice.spread(-300, 300)};
    say("drags " + describe(*control));
    // The control is not used after this. A frame between the strides may remove it, so the rest
    // works with points alone.
    touch(control, point);
    for (int strides = dice.between(1, 3); strides > 0; --strides) {
        // The point moves on with each stride, so three of them reach up to 900 along an axis.
        input().moveTouch(point = point + stride);
        if (chance(30)) frame(kFrameTime);
    }
    input().endTouch(point);
}

/// The game goes on under the finger.
void Monkey::holdControl() {
    const std::vector<Node*> found = controls();
    if (found.empty()) return tapAnywhere();
    Node* control = pick(found);
    const Vec2 point = pointOn(*control);
    say("holds " + describe(*control));
    touch(control, point);
    // Back arrives while the finger is still down, which may close the screen under it.
    if (chance(25)) pressBack();
    for (int held = dice.between(1, 6); held > 0; --held) frame(mood.frameTime);
    input().endTouch(point);
}

void Monkey::playAtTable() {
    // A popup lies over the cards and has to be answered first.
    if (popups().getTopPopup()) return tapControl();
    std::vector<Node*> cards = stage().nodesFromTop();
    std::erase_if(cards, [](Node* node) {
        // Nodes without listeners are dropped before the cast, and cards that cannot be played now
        // are dropped after it.
        const auto* card = node->listeners().empty() ? nullptr : dynamic_cast<Card*>(node);
        return !card || !card->isInteractable();
    });
    // Between the cards that it offers, the tutorial goes on by its Next button.
    if (cards.empty() && scenes().currentSceneId == SCENE_ID_FTUE_GAMEPLAY) {
        const std::vector<Node*> found = controls();
        if (const auto next = std::ranges::find(found, "btn_next", &Node::getName); next != found.end()) {
            const Vec2 point = pointOn(**next);
            say("taps " + describe(**next));
            touch(*next, point);
            return input().endTouch(point);
        }
    }
    // Where no control is, a tap or a drag meets the felt.
    Node* card = cards.empty() ? nullptr : pick(cards);
    const Vec2 point = card ? pointOn(*card) : visibleCentre();
    say(card ? "throws " + describe(*card) : "drums on the felt");
    touch(card, point);
    input().moveTouch(point + kThrow);
    input().endTouch(point + kThrow);
    // With nothing to play, time has to pass before a card is offered.
    if (!card) frame(mood.frameTime);
}

void Monkey::spinWheel() {
    say("turns the wheel");
    const Vec2 point = pointOn(*stage().runningScene());
    input().turnWheel(point, {0, dice.spread(-10, 10)});
}

void Monkey::pressBack() {
    say("presses Back");
    input().pressKey({Key::Back});
    input().releaseKey({Key::Back});
}

void Monkey::pressAnyKey() {
    // The cast relies on the keys from Backspace to Paste having consecutive values.
    const KeyEvent key{static_cast<Key>(dice.between(static_cast<int>(Key::Backspace), static_cast<int>(Key::Paste))),
                       chance(30)};
    say(formatted("presses key %d", static_cast<int>(key.key)));
    input().pressKey(key);
    input().releaseKey(key);
}

void Monkey::typeAnything() {
    // The room code is typed one time in four once there is one. Until then that chance is not
    // rolled at all.
    const std::string text = !friendsRoomCode.empty() && chance(25) ? friendsRoomCode : pick(kTexts);
    // Cut to 20 bytes to keep the output short, and escaped by PrintToString so that control
    // characters do not break the line.
    say("types " + testing::PrintToString(text.substr(0, 20)));
    // The clipboard gets a text of its own before the random keys that follow, one of which may be
    // Paste.
    screen.clipboard = pick(kTexts);
    input().typeText(text);
    while (chance(40)) pressAnyKey();
}

void Monkey::leaveAndReturn() {
    // The longest outlasts a room where nothing happens.
    const int seconds = pick({0, 1, 5, 20, 70, 200, 700});
    say(formatted("leaves for %d s", seconds));
    // The clock jumps between the two calls, so the time counts as spent in the background. doze()
    // lets the same kind of time pass in front.
    runningEngine().setInBackground(true);
    jump(seconds);
    runningEngine().setInBackground(false);
}

/// Looks away, with the game in front.
void Monkey::doze() {
    const int seconds = pick({10, 60, 700});
    say(formatted("dozes for %d s", seconds));
    jump(seconds);
}

void Monkey::rotate() {
    // Set before the callback, so that the host already gives the new orientation when the game
    // hears of it.
    host.orientation = dice.between(0, 3);
    say(formatted("turns the device to %d", host.orientation));
    ZNative::nativeOrientationChanged(host.orientation);
}

void Monkey::restart() {
    // Two picks in five restart at once. The longest, 90,000 seconds, is 25 hours and so passes
    // into another day.
    const int seconds = pick({0, 0, 30, 600, 90'000});
    say(formatted("starts the game again after %d s", seconds));
    stop();
    // The time passes while the game is stopped, so at launch it meets the new time without any
    // frames in between.
    clock.advance(seconds);
    launch();
}

}  // namespace Tarlow
