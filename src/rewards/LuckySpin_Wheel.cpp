// The wheel itself: its slots, its turn and its lights. Angles are degrees, clockwise from the top.
#include <cmath>
#include <numbers>

#include "engine/scene/Particles.h"
#include "engine/scene/Shapes.h"
#include "rewards/LuckySpin.h"
#include "server/ServerManager.h"

namespace Tarlow {
namespace {

constexpr TextStyle kPrize{.size = 40, .outline = {{45, 26, 91, 155}, 2}};
constexpr float kPrizeRadius = 250;
// Nearer the centre than the prize, so the coin stands below its number when the slot is at the
// top.
constexpr float kCoinRadius = 195;
constexpr float kCoinScale = 0.85f;
constexpr int kCoverSegments = 32;
constexpr int kCoverOpacity = 106;

constexpr float kSpinDelay = 0.1f;
constexpr float kSpinTime = 7;
// Whole turns, 5400 degrees, so they lengthen the spin without moving the place where it stops.
constexpr float kExtraTurns = 15 * 360;
constexpr float kBlinkTime = 0.2f;
constexpr float kRaysBeatTime = 0.6f;
constexpr float kRaysTurnTime = 6;
constexpr float kCelebrationTime = 3;

constexpr const char* kPointerTimer = "pointer";
/// A peg pushes the pointer aside for this much of the wheel's way, and by that much at most.
constexpr float kPegContact = 9;
constexpr float kPointerSwing = 24;

const ValueVector& slots() { return game().luckySpinVO->getVO()[LuckySpinVO::kSlots].asVector(); }

int slotCount() {
    // Never more than the list holds, so places 1 to slotCount() are valid for slots()[place - 1].
    return std::clamp<int>(game().luckySpinVO->getIntValueFor(LuckySpinVO::kMaxSlots), 0, slots().size());
}

// An empty list counts as one slot, which avoids a division by zero. Eight slots are 45 degrees
// wide each.
float slotWidth() { return 360.f / std::max(slotCount(), 1); }

/// The middle of a place; places count from 1.
float angleOf(int place) { return (place - 0.5f) * slotWidth(); }

/// An id that no slot has is taken for a place.
int placeOf(int slotId) {
    // Goes from the last place to the first, so if two slots share an id, the later one is found.
    for (int place = slotCount(); place >= 1; --place) {
        if (slots()[place - 1]["slot"].asInt() == slotId) return place;
    }
    return slotId;
}

// The node becomes a child of the wheel and turns with it. As angles run clockwise from the top,
// the sine gives x and the cosine y: 90 degrees lies at {radius, 0}, to the right.
void addOnSpoke(Node* wheel, Node* node, float angle, float radius) {
    const float radians = angle * std::numbers::pi_v<float> / 180;
    node->setRotation(angle);
    addTo(wheel, node, wheel->getContentSize().centre() + Vec2{radius * std::sin(radians), radius * std::cos(radians)});
}

// A quarter circle from 0 to 1, fastest at the start: at half the time, 3.5 seconds into a spin,
// it gives 0.87 of the way.
float circleOut(float t) { return std::sqrt(t * (2 - t)); }

}  // namespace

Node* LuckySpin::addWheelPart(const ZLayer::LayoutData& element) {
    if (element.is("Rect", "Rays")) return rays = add(sprite(element), element);
    if (element.is("Rect", "glints")) return add(make<Particles>("LuckySpin/Glints.plist"), element);
    if (element.is("Rect", "circle")) return wheel = add(sprite(element), element);
    if (element.is("Rect", "circleAlpha")) return wheelCover = addCover(element);
    if (element.is("Rect", "pointer")) return pointer = add(sprite(element), element);
    if (element.isLike("Rect", "Bulb_Off")) return addBulb(element);
    // Adds to the wheel's own node, so the layout has to list "circle" before "slotCenter". There
    // is no single node to return.
    if (element.is("Label", "slotCenter")) addSlots();
    return nullptr;
}

void LuckySpin::addSlots() {
    for (int place = 1; place <= slotCount(); ++place) {
        const std::string prize = GameController::getDigitInNumberFormat(slots()[place - 1]["prizeAmount"].asInt());
        addOnSpoke(wheel, label(prize, kPrize), angleOf(place), kPrizeRadius);
        addOnSpoke(wheel, scaled(sprite("Common/coin.png"), kCoinScale), angleOf(place), kCoinRadius);
    }
}

Node* LuckySpin::addBulb(const ZLayer::LayoutData& element) {
    Sprite* bulb = add(sprite(element), element);
    // The lit picture lies hidden over the unlit one, at the same position. Blinking shows and
    // hides the lit one; the unlit one stays.
    litBulbs.push_back(add(hidden(sprite(element.folder + "/Bulb_1.png")), element.position));
    return bulb;
}

Node* LuckySpin::addCover(const ZLayer::LayoutData& element) {
    auto* cover = make<Shapes>();
    cover->addDisc({}, element.size.width / 2, kCoverSegments, kBlack.withAlpha(kCoverOpacity));
    return add(cover, element);
}

void LuckySpin::spinTo(int slotId) {
    // Turning the wheel by what its slot lacks to a full circle brings that slot's middle to the
    // top. With eight slots, place 3 has its middle at 112.5 degrees, so the target is 247.5.
    targetAngle = 360 - angleOf(placeOf(slotId));
    runAfter(kSpinDelay, [this] { rotateCircle(); });
    animateBulbs(true);
    spinSoundId = game().playSFX("sounds/SpinStart.mp3");
}

// The claim follows the turn in the same sequence, so the prize cannot be paid out on screen while
// the wheel still moves. The pointer's timer ends first; otherwise it could tilt the pointer again
// after it has been set upright.
void LuckySpin::rotateCircle() {
    const auto claim = [this] {
        unschedule(kPointerTimer);
        pointer->setRotation(0);
        server().claimLuckySpin(dailySpinId, whileAlive(this, &LuckySpin::onLuckySpinClaim));
    };
    wheel->runAction(sequence(eased(circleOut, rotateTo(kSpinTime, targetAngle + kExtraTurns)), call(claim)));
    schedule(kPointerTimer, 0, [this] { flickPointer(); });
}

/// There is a peg between every two slots.
void LuckySpin::flickPointer() {
    // The distance to the nearest multiple of a slot's width, which is where the pegs are, as slot
    // middles lie half a width off. With eight slots, a rotation of 93 is 3 degrees from the peg
    // at 90, which tilts the pointer by -16. From 9 degrees on it stands upright.
    const float fromPeg = std::abs(std::remainder(wheel->getRotation(), slotWidth()));
    pointer->setRotation(-kPointerSwing * std::max(1 - fromPeg / kPegContact, 0.f));
}

void LuckySpin::animateBulbs(bool on) {
    // Whatever ran before is stopped in both cases, so switching on twice does not pile up
    // actions, and switching off leaves the lit bulbs hidden.
    rays->stopAllActions();
    for (Sprite* bulb : litBulbs) hidden(bulb)->stopAllActions();
    if (!on) return;

    for (std::size_t i = 0; i < litBulbs.size(); ++i) {
        // Neighbours in the list take opposite turns: after the first 0.2 seconds the odd ones
        // light up, 0.2 seconds later the even ones, and so on.
        const bool isOdd = i % 2 == 1;
        litBulbs[i]->runAction(forever(
            sequence(delay(kBlinkTime), isOdd ? appear() : vanish(), delay(kBlinkTime), isOdd ? vanish() : appear())));
    }
    rays->runAction(forever(sequence(scaleTo(kRaysBeatTime, 1.1f), scaleTo(kRaysBeatTime, 0.9f))));
    // Runs beside the scaling above, so the rays beat and turn at once.
    rays->runAction(forever(rotateBy(kRaysTurnTime, 360)));
}

void LuckySpin::celebrate() {
    game().playSFX("sounds/spin_reward_sfx.mp3");
    // Bursts at the top of the wheel, at the radius of the prizes, where the won one has stopped,
    // and removes itself after 3 seconds.
    add(make<Particles>("LuckySpin/Win.plist"), wheel->getPosition() + Vec2{0, kPrizeRadius})
        ->runAction(sequence(delay(kCelebrationTime), removeSelf()));
}

}  // namespace Tarlow
