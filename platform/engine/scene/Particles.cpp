/*
 * Turns a property list into a stream of particles. The recipe is read once at construction; after
 * that animate retires and emits particles against the node's own clock, and draw works out each
 * one's place, turn and opacity from its age alone. Nothing about a particle is updated after
 * birth, so the motion must stay a pure function of age.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

/// Rises from 0 to 1 over `length`.
float ramp(float at, float length) { return at < length ? at / length : 1; }

}  // namespace

// The burst is put into the emission debt, so the first animate pays it out. This reads recipe_,
// which must therefore stay declared before due_.
Particles::Particles(const std::string& path)
    : recipe_(readRecipe(path)), random_(frameNumber() + liveCount()), due_(static_cast<float>(recipe_.burst)) {
    // Without a picture the node asks for no animation. A default recipe also has no colours, and
    // emit could not pick one from it.
    setAnimated(static_cast<bool>(recipe_.frame));
}

Particles::Recipe Particles::readRecipe(const std::string& path) {
    const ValueMap file = readPropertyList(path);
    if (file.empty()) return {};
    const auto number = [&](const char* key) { return file[key].asFloat(); };
    const auto range = [&](const char* key) { return Range{file[key].at(0).asFloat(), file[key].at(1).asFloat()}; };
    const auto pair = [&](const char* key) { return Vec2{range(key).low, range(key).high}; };

    std::vector<Colour> colours;
    for (const Value& colour : file["colours"].asVector()) {
        const auto channel = [&](int i) { return static_cast<std::uint8_t>(colour.at(i).asInt()); };
        colours.push_back({channel(0), channel(1), channel(2)});
    }
    // emit takes a remainder by the number of colours, so the list must hold at least one.
    if (colours.empty()) colours.push_back(kWhite);

    // The image name is taken relative to the folder of the property list.
    return {.frame = pictures().file(folderOf(path) + file["image"].asString()),
            .colours = std::move(colours),
            .additive = file["additive"].asBool(),
            .burst = file["burst"].asInt(),
            .rate = number("rate"),
            .duration = number("duration"),
            .life = range("life"),
            .radius = range("radius"),
            .angle = range("angle"),
            .speed = range("speed"),
            .scale = range("scale"),
            .spin = range("spin"),
            .flutter = range("flutter"),
            .area = pair("area"),
            .gravity = pair("gravity"),
            .drag = number("drag"),
            .endScale = number("endScale"),
            .fadeIn = number("fadeIn"),
            .fadeOut = number("fadeOut")};
}

void Particles::animate(float seconds) {
    // Judged before the clock moves, so a frame that begins within the duration counts in full.
    // With a duration of 0 the rate adds nothing and only the burst comes out.
    const bool emits = recipe_.duration < 0 || time_ < recipe_.duration;
    time_ += seconds;
    // The dead go first, so that their places count as free under the cap below.
    std::erase_if(particles_, [this](const Particle& particle) { return time_ - particle.born >= particle.life; });
    if (emits) due_ += recipe_.rate * seconds;
    // Whatever exceeds the free places is forgotten, not saved for later. The fraction below 1
    // carries over: at a rate of 30 and frames of 1/60 second the debt grows by 0.5, giving one
    // particle every second frame.
    due_ = std::min(due_, static_cast<float>(kMostParticles - particleCount()));
    for (; due_ >= 1; --due_) emit();
    // Once emission is over and the last particle has died, the node gives up its frames.
    if (!emits && particles_.empty()) setAnimated(false);
}

void Particles::emit() {
    const auto pick = [this](Range range) { return random_.spread(range.low, range.high); };
    const float angle = radians(pick(recipe_.angle));
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    // The area is a full width and height, so half of it reaches to either side of the node.
    const Vec2 reach = recipe_.area / 2;
    const Vec2 inArea{pick({-reach.x, reach.x}), pick({-reach.y, reach.y})};
    const float spin = pick(recipe_.spin);
    // One heading serves both the radius and the speed, so particles move straight outwards at
    // first. The least life of 0.01 keeps draw from dividing by zero, and a particle without spin
    // stays upright instead of getting a random turn.
    particles_.push_back({.born = time_,
                          .life = std::max(pick(recipe_.life), 0.01f),
                          .emitter = getPosition(),
                          .start = inArea + heading * pick(recipe_.radius),
                          .velocity = heading * pick(recipe_.speed),
                          .scale = pick(recipe_.scale),
                          .rotation = spin == 0 ? 0 : pick({0, 360}),
                          .spin = spin,
                          .flutter = pick(recipe_.flutter),
                          .colour = recipe_.colours[random_.next() % recipe_.colours.size()]});
}

Vec2 Particles::travelled(Vec2 velocity, float age) const {
    // Separate because the drag form divides by the drag. A velocity of 10 under a gravity of -4
    // gives 20 - 8 = 12 after 2 seconds.
    if (recipe_.drag <= 0) return velocity * age + recipe_.gravity * (age * age / 2);
    // With drag the velocity settles towards gravity / drag, and the difference from it dies away
    // exponentially. The return value is the integral of that velocity over the age.
    const Vec2 terminal = recipe_.gravity / recipe_.drag;
    return terminal * age + (velocity - terminal) * ((1 - std::exp(-recipe_.drag * age)) / recipe_.drag);
}

void Particles::draw(DrawList& list, const DrawState& state) {
    // A scale of zero would leave the transform below without an inverse.
    if (particles_.empty() || getScaleX() == 0 || getScaleY() == 0) return;
    const Material material{.texture = recipe_.frame.texture.get(), .additive = recipe_.additive};
    // Birthplaces are in the parent's space while state.transform already includes this node. The
    // inverse cancels the node's present placement, so particles stay put when it moves.
    const Transform fromParent = toParentTransform().inverse();
    const Rect quad = Rect::around({}, recipe_.frame.size());
    const Rect uv = recipe_.frame.uv();
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(time_ - particle.born);
        const float share = age / particle.life;
        const float scale = particle.scale * std::lerp(1.f, recipe_.endScale, share);
        // Fades are shares of a life: with a fadeIn of 0.25, a share of 0.1 gives 0.4. A fade of 0
        // skips the division and yields full opacity.
        const float opacity = ramp(share, recipe_.fadeIn) * ramp(1 - share, recipe_.fadeOut);
        // The cosine squeezes the height and turns it negative, which looks like a flat piece
        // tumbling over.
        const Transform placed = Transform::placement(
            fromParent.apply(particle.emitter) + particle.start + travelled(particle.velocity, age),
            particle.rotation + particle.spin * age, {scale, scale * std::cos(radians(particle.flutter * age))});
        list.addRect(material, state.transform * placed, quad, uv,
                     particle.colour.withAlpha(static_cast<int>(opacity * 255)) * state.tint);
    }
}

}  // namespace engine
