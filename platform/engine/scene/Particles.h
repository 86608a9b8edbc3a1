#pragma once

#include "engine/base/Random.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits particles around its position from the moment it runs, as a property list describes (docs/assets.md). They
/// stay where they were born when the node moves. A file that cannot be used is reported and emits nothing.
class Particles : public Node {
public:
    explicit Particles(const std::string& path);

    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void animate(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Range {
        float low = 0;
        float high = 0;
    };

    struct Recipe {
        SpriteFrame frame;
        std::vector<Colour> colours;
        bool additive = false;
        int burst = 0;
        float rate = 0;
        /// Negative for ever.
        float duration = 0;
        Range life, radius, angle, speed, scale, spin, flutter;
        Vec2 area, gravity;
        float drag = 0;
        float endScale = 1;
        float fadeIn = 0;
        float fadeOut = 0;
    };

    /// Only what is fixed at birth: the rest follows from the age, so particles that nobody sees cost nothing.
    struct Particle {
        double born;
        float life;
        /// Where the node stood, in its parent's space.
        Vec2 emitter;
        Vec2 start;
        Vec2 velocity;
        float scale, rotation, spin, flutter;
        Colour colour;
    };

    static Recipe readRecipe(const std::string& path);
    void emit();
    Vec2 travelled(Vec2 velocity, float age) const;

    Recipe recipe_;
    /// Its own, so that decoration never changes how a seed deals the cards.
    Random random_;
    std::vector<Particle> particles_;
    double time_ = 0;
    float due_;
};

}  // namespace engine
