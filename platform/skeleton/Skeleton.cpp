/*
 * Plays a skeleton's animations on numbered tracks and draws its slots as textured rectangles.
 * Each track is a queue whose front entry is current; animate advances it, lets the next one
 * follow when due, and gathers notices for the listeners. Drawing applies the current entries to
 * the stored poses, which are not reset in between, so whatever no entry writes keeps its last
 * value.
 */
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

using Data = SkeletonData;

// Frame times add up with rounding errors, so an end that is missed by this little counts as
// reached.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

Skeleton::Skeleton(const std::string& jsonPath, const std::string& atlasPath) : data_(Data::load(jsonPath, atlasPath)) {
    setAnimated(true);
    if (!data_) {
        reportBrokenResource("skeleton " + jsonPath);
        // Without data there are no poses and no slots, so the loops that pose and draw have
        // nothing to do.
        return;
    }
    bonePoses_.assign(data_->bones.size(), Data::kRestPose);
    for (const Data::Slot& slot : data_->slots) {
        slotAlphas_.push_back(slot.alpha);
        // Points to a name inside data_, which has to stay alive as long as the pointer.
        slotAttachments_.push_back(&slot.attachment);
    }
}

void Skeleton::setSkin(const std::string& name) {
    if (data_ && !hasSkin(name)) reportBrokenResource("skin " + name);
    // Kept even when the skin is unknown; attachmentFrame then finds only the default one.
    skinName_ = name;
}

void Skeleton::play(int track, const std::string& animation, bool loop) {
    clearTrack(track);
    queue(track, animation, loop);
}

void Skeleton::queue(int track, const std::string& animation, bool loop, float delay) {
    // A missing animation still completes, so that whatever waits for it goes on.
    static const Data::Animation kMissing;
    const bool isKnown = data_ && data_->animations.contains(animation);
    if (data_ && !isKnown) reportBrokenResource("animation " + animation);
    // The entry keeps this address, which is why kMissing is static.
    const Data::Animation& found = isKnown ? data_->animations.at(animation) : kMissing;
    enqueue(track, {animation, &found, found.duration, loop, delay});
}

// Without an animation the entry changes no pose and reports no completion, only its end.
void Skeleton::queueEmpty(int track, float seconds, float delay) {
    enqueue(track, {"", nullptr, seconds, false, delay});
}

void Skeleton::enqueue(int index, Entry entry) {
    Track& track = tracks_[index];
    // An entry with nothing before it waits out its delay below zero: with a delay of 0.5 it
    // starts at -0.5, and apply skips it until it reaches 0.
    if (track.empty()) entry.time = -std::max(entry.delay, 0.f);
    track.push_back(std::move(entry));
}

void Skeleton::clearTrack(int index) {
    Track& track = tracks_[index];
    // Only the current entry reports an end; those still waiting vanish silently.
    if (!track.empty()) retire(index, track);
    track.clear();
}

void Skeleton::clearTracks() {
    // Each index already exists, so clearTrack adds nothing to tracks_ and the loop stays valid.
    for (const auto& [index, track] : tracks_) clearTrack(index);
}

std::string Skeleton::playing(int index) const {
    const auto track = tracks_.find(index);
    return track == tracks_.end() || track->second.empty() ? "" : track->second.front().name;
}

void Skeleton::retire(int index, Track& track) {
    // Applied a last time, so that the pose it reached stays behind for whatever follows.
    apply(track.front());
    notices_.push_back({&Skeleton::onEnd_, {index, track.front().name}});
    track.pop_front();
}

void Skeleton::animate(float seconds) {
    for (auto& [index, track] : tracks_) {
        if (!track.empty()) advance(index, track, seconds);
    }
    // Listeners run last, and as copies, so that they can change anything.
    for (const Notice& notice : std::exchange(notices_, {})) {
        if (const Listener listener = this->*notice.listener; listener && isRunning()) listener(notice.event);
    }
}

void Skeleton::advance(int index, Track& track, float seconds) {
    Entry& entry = track.front();
    entry.time += seconds;
    const double reached = entry.time + kTimeTolerance;
    // Completion n falls due at n times the duration: a loop of 0.5 s that has completed twice
    // does so again at 1.5 s. A call counts one at most, so a long frame is caught up over the
    // next ones.
    const bool completes =
        (entry.loop || entry.completions == 0) && reached >= entry.duration * (entry.completions + 1.0);
    if (completes) {
        ++entry.completions;
        if (entry.animation) notices_.push_back({&Skeleton::onComplete_, {index, entry.name}});
    }

    // A loop is done only in the frame that completes a pass, so its successor starts between
    // passes.
    const bool isDone = completes || (!entry.loop && entry.completions > 0);
    const bool hasNext = track.size() > 1;
    // A positive delay counts from the start of the current entry and may cut it short; without
    // one the successor waits until the entry is done.
    const bool nextIsDue = hasNext && (track[1].delay > 0 ? reached >= track[1].delay : isDone);
    // With nothing waiting, a finished animation stays and holds its last pose, while an empty
    // entry leaves.
    if (nextIsDue || (isDone && !hasNext && !entry.animation)) retire(index, track);
}

void Skeleton::apply(const Entry& entry) {
    if (!entry.animation || entry.time < 0) return;
    // At 1.2 s a loop of 0.5 s stands at 0.2 s; anything else stops at its end. A duration of zero
    // must not reach fmod, which would give NaN.
    const auto time =
        static_cast<float>(entry.loop && entry.duration > 0 ? std::fmod(entry.time, entry.duration)
                                                            : std::min<double>(entry.time, entry.duration));
    for (const Data::Curve& curve : entry.animation->curves) {
        // The target is a slot for alpha and a bone for any other property.
        float& value =
            curve.property == Data::kAlpha ? slotAlphas_[curve.target] : bonePoses_[curve.target][curve.property];
        value = curve.valueAt(time);
    }
    for (const Data::Switch& change : entry.animation->switches) {
        for (const auto& [from, attachment] : change.attachments) {
            // Later entries overwrite earlier ones, so they need to be in order of time. Before
            // the first, the slot keeps what it had.
            if (from <= time) slotAttachments_[change.slot] = &attachment;
        }
    }
}

std::vector<Transform> Skeleton::poseBones() {
    for (const auto& [index, track] : tracks_) {
        if (!track.empty()) apply(track.front());
    }
    std::vector<Transform> transforms;
    for (std::size_t i = 0; i < bonePoses_.size(); ++i) {
        const Data::Bone& bone = data_->bones[i];
        const auto sum = [&](Data::Property property) { return bone.setup[property] + bonePoses_[i][property]; };
        const auto product = [&](Data::Property property) { return bone.setup[property] * bonePoses_[i][property]; };
        const Transform local = Transform::placement({sum(Data::kX), sum(Data::kY)}, sum(Data::kRotation),
                                                     {product(Data::kScaleX), product(Data::kScaleY)});
        // A parent must come before its children in the list, as its transform is read from those
        // already made.
        transforms.push_back(bone.parent < 0 ? local : transforms[bone.parent] * local);
    }
    return transforms;
}

// In the skeleton's own space; an unknown bone gives the origin.
Vec2 Skeleton::bonePosition(const std::string& name) {
    const std::vector<Transform> transforms = poseBones();
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        if (data_->bones[i].name == name) return transforms[i].apply({});
    }
    return {};
}

SpriteFrame Skeleton::attachment(const std::string& name) const {
    const SpriteFrame* frame = data_ ? attachmentFrame(name) : nullptr;
    return frame ? *frame : SpriteFrame{};
}

const SpriteFrame* Skeleton::attachmentFrame(const std::string& name) const {
    // The chosen skin goes first, and the default one fills in what it lacks.
    for (const std::string& skinName : {skinName_, std::string("default")}) {
        const auto skin = data_->skins.find(skinName);
        if (skin == data_->skins.end()) continue;
        if (const auto frame = skin->second.find(name); frame != skin->second.end()) return &frame->second;
    }
    return nullptr;
}

void Skeleton::draw(DrawList& list, const DrawState& state) {
    const std::vector<Transform> bones = poseBones();
    // Slots are drawn in the order of the data, later ones on top.
    for (std::size_t i = 0; i < slotAlphas_.size(); ++i) {
        const SpriteFrame* frame = slotAlphas_[i] > 0 ? attachmentFrame(*slotAttachments_[i]) : nullptr;
        if (!frame) continue;
        const Data::Slot& slot = data_->slots[i];
        // Capped at 1 to stay within 255; an alpha of 0.5 becomes 127.
        const Colour colour = slot.colour.withAlpha(static_cast<int>(std::min(slotAlphas_[i], 1.f) * 255));
        list.addRect({.texture = frame->texture.get(), .additive = slot.additive}, state.transform * bones[slot.bone],
                     Rect::around({}, frame->size()), frame->uv(), colour * state.tint);
    }
}

}  // namespace engine
