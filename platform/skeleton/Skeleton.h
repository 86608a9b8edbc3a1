#pragma once

#include <deque>
#include <map>

#include "engine/scene/Node.h"
#include "skeleton/SkeletonData.h"

namespace engine {

/// Plays a skeleton's animations around its position. Tracks are layered, a higher one over a lower one, on whatever
/// they both change. What an animation last showed stays until another changes it. Listeners may change the tracks or
/// remove the node.
class Skeleton : public Node {
public:
    struct Event {
        int track;
        std::string animation;
    };
    using Listener = std::function<void(const Event&)>;

    /// Files that cannot be used are reported, and give a skeleton that shows nothing.
    Skeleton(const std::string& jsonPath, const std::string& atlasPath);
    /// Reads `stem` + ".json" and `stem` + ".atlas.txt".
    explicit Skeleton(const std::string& stem) : Skeleton(stem + ".json", stem + ".atlas.txt") {}

    bool isLoaded() const { return data_ != nullptr; }
    bool hasSkin(const std::string& name) const { return data_ && data_->skins.contains(name); }
    /// An unknown skin is reported, and the default one shows.
    void setSkin(const std::string& name);
    const std::string& getSkin() const { return skinName_; }

    /// Replaces what the track plays and has queued.
    void play(int track, const std::string& animation, bool loop = false);
    /// Plays after what is on the track: `delay` seconds after that started, or with 0 when it completes. On an empty
    /// track the delay counts from now.
    void queue(int track, const std::string& animation, bool loop = false, float delay = 0);
    /// Queues a stretch of `seconds` that shows nothing of its own and then ends.
    void queueEmpty(int track, float seconds, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    /// The animation on a track; empty for none.
    std::string playing(int track) const;

    /// Called when an animation reaches its end: once, or at every loop.
    void setOnComplete(Listener listener) { onComplete_ = std::move(listener); }
    /// Called, in the next frame at the latest, when an animation has left its track.
    void setOnEnd(Listener listener) { onEnd_ = std::move(listener); }

    /// Where a bone stands, in the node's space.
    Vec2 bonePosition(const std::string& name);
    /// The picture of an attachment in the chosen skin or the default one; empty when neither has it.
    SpriteFrame attachment(const std::string& name) const;

protected:
    void animate(float seconds) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Entry {
        std::string name;
        /// Null for an empty stretch.
        const SkeletonData::Animation* animation;
        float duration;
        bool loop;
        float delay;
        /// Negative while it waits on an empty track.
        double time = 0;
        int completions = 0;
    };
    using Track = std::deque<Entry>;

    struct Notice {
        Listener Skeleton::*listener;
        Event event;
    };

    void enqueue(int track, Entry entry);
    void advance(int index, Track& track, float seconds);
    void retire(int index, Track& track);
    void apply(const Entry& entry);
    std::vector<Transform> poseBones();
    const SpriteFrame* attachmentFrame(const std::string& name) const;

    std::shared_ptr<const SkeletonData> data_;
    std::string skinName_;
    std::map<int, Track> tracks_;
    Listener onComplete_;
    Listener onEnd_;
    std::vector<Notice> notices_;

    std::vector<SkeletonData::Pose> bonePoses_;
    std::vector<float> slotAlphas_;
    std::vector<const std::string*> slotAttachments_;
};

}  // namespace engine
