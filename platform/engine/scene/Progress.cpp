/*
 * Shows part of a picture by building an outline in shares of the content, from 0 to 1, and
 * filling it as a fan. The same shares place the corners and look up the texture, so the picture
 * is cropped, not squeezed.
 */
#include "engine/scene/Progress.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/DrawList.h"

namespace engine {

Progress::Progress(SpriteFrame frame, Shape shape) : frame_(std::move(frame)), shape_(shape) {
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(frame_.size());
}

void Progress::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0; }

Action Progress::progressTo(float seconds, float to) {
    // Both steps share this cell: the call fills it when the sequence starts, and the tween reads
    // it afterwards. Going from 20 to 80, half way shows 50.
    const auto from = std::make_shared<float>();
    const auto show = [this, from, to](double share) {
        setPercentage(std::lerp(*from, to, static_cast<float>(share)));
    };
    return sequence(call([this, from] { *from = percentage_; }), tween(seconds, 0, 1, show));
}

std::vector<Vec2> Progress::outline() const {
    const float share = percentage_ / 100;
    if (shape_ == Shape::FromLeft) return {{0, 0}, {share, 0}, {share, 1}, {0, 1}};
    if (shape_ == Shape::FromBottom) return {{0, 0}, {1, 0}, {1, share}, {0, share}};

    const Vec2 centre{0.5f, 0.5f};
    const auto onEdge = [&](float degrees) {
        const Vec2 ray{std::sin(radians(shape_ == Shape::Clockwise ? degrees : -degrees)), std::cos(radians(degrees))};
        // Stretches the ray until its longer side measures 0.5, which lands it on the square's
        // edge; 45 degrees gives the corner (1, 1).
        return centre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    std::vector<Vec2> points{centre};
    // Steps of 45 degrees are sure to include the corners. At 30 percent the points lie at 0, 45
    // and 90 degrees, then at the exact end, 108.
    for (int degrees = 0; degrees < share * 360; degrees += 45) points.push_back(onEdge(degrees));
    points.push_back(onEdge(share * 360));
    return points;
}

void Progress::draw(DrawList& list, const DrawState& state) {
    if (!frame_ || percentage_ <= 0) return;
    const Size size = getContentSize();
    std::vector<Corner> corners;
    for (const Vec2 point : outline()) {
        corners.push_back({{point.x * size.width, point.y * size.height}, frame_.uvAt(point), state.tint});
    }
    list.addFan({frame_.texture.get()}, state.transform, corners);
}

}  // namespace engine
