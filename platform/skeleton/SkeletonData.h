#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// A skeleton's files, read and checked. Shared by every node that plays it. docs/assets.md describes the format.
struct SkeletonData {
    /// What a curve can change. For a bone x, y and rotation add to the setup pose and the scales multiply it.
    enum Property { kX, kY, kRotation, kScaleX, kScaleY, kAlpha, kPropertyCount };
    using Pose = std::array<float, kPropertyCount>;
    static constexpr Pose kRestPose{0, 0, 0, 1, 1, 1};

    struct Bone {
        std::string name;
        /// Comes earlier in the list; -1 for none.
        int parent;
        Pose setup;
    };

    /// A place on a bone that shows one attachment. Slots draw in their order.
    struct Slot {
        std::string name;
        int bone;
        std::string attachment;
        float alpha;
        Colour colour;
        bool additive;
    };

    enum class Ease { Linear, Step, In, Out, InOut, Back, Bounce };

    struct Key {
        float time;
        float value;
        /// The way from this key to the next.
        Ease ease;
    };

    struct Curve {
        /// A bone, or for kAlpha a slot.
        int target;
        Property property;
        std::vector<Key> keys;

        float valueAt(float time) const;
    };

    struct Switch {
        int slot;
        std::vector<std::pair<float, std::string>> attachments;
    };

    struct Animation {
        float duration = 0;
        std::vector<Curve> curves;
        std::vector<Switch> switches;
    };

    /// Attachments by name.
    using Skin = std::map<std::string, SpriteFrame>;
    using Regions = std::map<std::string, SpriteFrame>;

    /// Parses the files on first use only, and keeps them until `releaseUnused`. Null when they are missing or damaged.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonPath, const std::string& atlasPath);
    /// Forgets what no skeleton shows, so that its pictures can go with the next `Pictures::releaseUnused`.
    static void releaseUnused();
    /// Nothing when the document names a bone, slot or region that is not there.
    static std::optional<SkeletonData> parse(const Value& document, const Regions& regions);

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// "default" serves whatever the chosen skin lacks.
    std::map<std::string, Skin> skins;
    std::map<std::string, Animation> animations;
};

}  // namespace engine
