/*
 * Builds a player's plate at a table and runs its turn timer and its counter of tricks. Layout
 * elements are mirrored first for seats on the left and then handed to buildSeatElement, which
 * stores the parts that change later. The update methods may be called before those parts exist,
 * so they check for null, and the counter's numbers are kept until its label is built. The rings,
 * glow and sparks start hidden, and SetTimerVisibilityTo shows and hides them together, while
 * SetTimerTo sets how full the rings are.
 */
#include "cards/common/SeatWidget.h"

#include "engine/base/Strings.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Progress.h"
#include "framework/ZProfilePic.h"

namespace Tarlow {
namespace {

const ZLayer::AssetDescriptor seatAssetList{.plistList = {"PlayerInfoWidget/PlayerInfoWidget.plist"}};

// Mirroring reflects positions across this width, so it has to match the one the layout is drawn
// for.
constexpr float kLayoutWidth = 420;
constexpr int kNameLength = 14;
constexpr float kNameHeight = 35;
constexpr TextStyle kCounter{.size = 28, .outline = {{9, 55, 135}, 3}};

constexpr float kRingPictureWidth = 200;
constexpr float kRingSwell = 0.25f;
constexpr float kGlowScale = 1.75f;
constexpr float kGlowPeakScale = 2;
constexpr float kParticleScale = 1.25f;
constexpr float kPulseTime = 0.6f;

// Separate tags let the run-down and the entrance be stopped without disturbing each other.
enum RingAction { kRunDownTag = 1, kEntranceTag };

}  // namespace

std::string seatedName(int playerIndex) {
    return game().getTrimmedString(game().seatedPlayer(playerIndex)->getStrValueFor(PlayerDetailVO::kName), true,
                                   kNameLength);
}

ZLayer::ZProfilePic* seatedPicture(int playerIndex, Size size, std::function<void()> onClick) {
    const auto player = game().seatedPlayer(playerIndex);
    return make<ZLayer::ZProfilePic>(player->getIntValueFor(PlayerDetailVO::kImage),
                                     player->getIntValueFor(PlayerDetailVO::kInventorySelectedFrame), size,
                                     player->getStrValueFor(PlayerDetailVO::kFacebookId), std::move(onClick));
}

SeatWidget::SeatWidget(int seatPosition, int playerIndex, Size size)
    : GameWidget(seatAssetList, size), seatPosition(seatPosition), playerIndex(playerIndex) {}

void SeatWidget::WidgetAssetsLoaded() {
    GameWidget::WidgetAssetsLoaded();
    LoadLayout("PlayerInfoWidget");
}

Node* SeatWidget::CreateCustomLayoutObject(ZLayer::LayoutData element) {
    // Mirroring happens here, before the virtual call, so overrides of buildSeatElement must not
    // mirror again.
    if (isMirrored()) element.position.x = mirroredX(element);
    return buildSeatElement(element);
}

// An element at 100 goes to 420 - 100 = 320. The bid and the coins are merely shifted left, by 12
// and 38, so each label stays beside its picture.
float SeatWidget::mirroredX(const ZLayer::LayoutData& element) const {
    if (element.name == "bidWin" || element.name == "Bid") return element.position.x - 12;
    if (element.name == "playerCoins" || element.name == "Coins") return element.position.x - 38;
    return kLayoutWidth - element.position.x;
}

Node* SeatWidget::buildSeatElement(const ZLayer::LayoutData& element) {
    if (element.type == "Timer") return buildRing(element);
    if (element.is("Rect", "Glow")) return buildGlow(element);
    if (element.is("Rect", "Bid") || element.is("Rect", "frame")) return add(sprite(element), element);
    if (element.is("Label", "bidWin")) return bidWinLabel = add(label(counterText(), kCounter), element);
    if (element.is("Profile", "profilePic"))
        return profilePic = add(seatedPicture(playerIndex, element.size, [this] { HD_onProfileClick(); }), element);
    if (element.is("Rect", "UI")) {
        Sprite* plate = add(sprite(element), element);
        // Moving the plate does not turn its drawing round, so the picture is flipped as well.
        plate->setFlipped(isMirrored(), false);
        return plate;
    }
    if (element.is("Label", "playerName")) {
        const TextStyle style{.size = 28,
                              .box = {element.size.width, kNameHeight},
                              .align = isMirrored() ? HAlign::Right : HAlign::Left,
                              .shrinks = true};
        return add(playersWords(seatedName(playerIndex), style), element);
    }
    return nullptr;
}

// The green ring is sized by its scale, which showGreenRing animates and resets, so that scale is
// remembered: an element 150 wide gives 150 / 200 = 0.75. The yellow ring has no entrance and
// simply takes the element's size.
Node* SeatWidget::buildRing(const ZLayer::LayoutData& element) {
    auto* ring =
        add(hidden(make<Progress>(pictures().frame(element.frameName()), Progress::Shape::Clockwise)), element);
    if (element.name == "timerGreen") {
        greenRingScale = element.size.width / kRingPictureWidth;
        return timerGreen = scaled(ring, greenRingScale);
    }
    ring->setContentSize(element.size);
    return timerYellow = ring;
}

Node* SeatWidget::buildGlow(const ZLayer::LayoutData& element) {
    Sprite* glow = add(hidden(scaled(sprite(element), kGlowScale)), element);
    glow->setAdditive(true);
    // The pulse is started once and swings between 1.75 and 2, taking 1.2 seconds for a full
    // swing.
    glow->runAction(forever(sequence(scaleTo(kPulseTime, kGlowPeakScale), scaleTo(kPulseTime, kGlowScale))));
    auto* sparks = make<Particles>("PlayerInfoWidget/PlayerProfile_Particle.plist");
    // The sparks are added beside the glow, not inside it, so they have to be shown and hidden
    // separately.
    glowParticle = add(hidden(scaled(sparks, kParticleScale)), element.position);
    return glowSprite = glow;
}

std::string SeatWidget::counterText() const { return formatted("%d / %d", handWins, playerBid); }

void SeatWidget::UpdateHandWins(int wins, int bid, float delay) {
    handWins = wins;
    playerBid = bid;
    // The text is made when the delay ends, not now. If a second update comes in the meantime, the
    // first one's callback already writes the newer numbers.
    if (bidWinLabel) bidWinLabel->runAfter(delay, [this] { bidWinLabel->setText(counterText()); });
}

// The old run-down is stopped first, or it would go on changing the ring against the new value.
// From 80, a call with 0 and 10 seconds runs down over that time; a call with 100, or without a
// duration, sets the ring at once.
void SeatWidget::SetTimerTo(float percent, float duration) {
    for (Progress* ring : {timerGreen, timerYellow}) {
        if (!ring) continue;
        ring->stopActionsByTag(kRunDownTag);
        if (duration > 0 && ring->getPercentage() > percent) {
            ring->runAction(ring->progressTo(duration, percent), kRunDownTag);
        } else {
            ring->setPercentage(percent);
        }
    }
}

// The green ring is handled apart from the other marks because it comes in with an animation of
// its own.
void SeatWidget::SetTimerVisibilityTo(bool visible) {
    if (timerGreen) showGreenRing(visible);
    for (Node* mark : std::initializer_list<Node*>{timerYellow, glowSprite, glowParticle}) {
        if (mark) mark->setVisible(visible);
    }
    if (visible && profilePic) profilePic->animatePic();
}

void SeatWidget::showGreenRing(bool visible) {
    // An entrance still under way would light the ring of a seat whose turn is over.
    timerGreen->stopActionsByTag(kEntranceTag);
    // An entrance stopped halfway leaves the ring at some scale in between, so the resting scale
    // is restored before hiding or starting again.
    timerGreen->setScale(greenRingScale);
    if (!visible) return timerGreen->setVisible(false);
    // After 0.6 seconds the ring appears, swells by 0.25 and returns: at a resting scale of 0.75
    // it aims for 1 and then 0.75 again.
    Action swell = sequence(scaleTo(kPulseTime, greenRingScale + kRingSwell), scaleTo(kPulseTime, greenRingScale));
    timerGreen->runAction(sequence(delay(kPulseTime), appear(), eased(ease::bounceOut, std::move(swell))),
                          kEntranceTag);
}

}  // namespace Tarlow
