/*
 * Turns a skeleton's JSON document and its texture atlas into one shared, constant SkeletonData,
 * and evaluates the curves in it. A load first asks a cache keyed by the JSON path; on a miss it
 * reads both files and hands them to the parser. Bones are read before slots, and both before
 * timelines, because later parts look up names in the earlier ones and store them as list indices.
 * The first reader that fails discards the whole result.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/actions/Easing.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Pictures.h"
#include "skeleton/Atlas.h"

namespace engine {
namespace {

using Data = SkeletonData;

// The order must match SkeletonData::Property, because an index in this list is cast to it. The
// bone properties must stay before alpha, where readBones stops.
constexpr const char* kPropertyNames[] = {"x", "y", "rotation", "scaleX", "scaleY", "alpha"};
// The order must match SkeletonData::Ease, for the same kind of cast in readTimeline.
constexpr const char* kEaseNames[] = {"linear", "step", "in", "out", "inOut", "back", "bounce"};

struct Cache {
    std::map<std::string, std::shared_ptr<const Data>> byPath;
};
Cache* cache = nullptr;

// Gives -1 when nothing matches, and the first match when a name occurs twice.
template <class List, class Projection = std::identity>
int indexOf(const List& list, const std::string& name, Projection projection = {}) {
    const auto found = std::ranges::find(list, name, projection);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

float numberOr(const Value& value, float fallback) { return value.isNull() ? fallback : value.asFloat(); }

// Maps the share of time passed between two keys, from 0 to 1, to the share of the change in
// value. Step stays at 0, so the earlier key's value holds until the next key is reached.
float shareAlong(Data::Ease kind, float t) {
    switch (kind) {
        case Data::Ease::Linear: return t;
        case Data::Ease::Step: return 0;
        case Data::Ease::In: return ease::sineIn(t);
        case Data::Ease::Out: return ease::sineOut(t);
        case Data::Ease::InOut: return ease::sineInOut(t);
        case Data::Ease::Back: return ease::backOut(t);
        case Data::Ease::Bounce: return ease::bounceOut(t);
    }
    return t;
}

/// A small downloaded image lies on a shared page, and its regions with it.
Data::Regions regionsOn(const SpriteFrame& page, const Atlas& atlas) {
    Data::Regions regions;
    // Areas count from the page's corner, so the page's own place in its texture is added: a page
    // at (100, 50) puts an area at (8, 4) at (108, 54).
    for (const auto& [name, area] : atlas.areas)
        regions[name] = {page.texture, {page.area.origin + area.origin, area.size}};
    return regions;
}

std::optional<Data::Regions> readAtlas(const std::string& path) {
    const std::optional<Atlas> atlas = parseAtlas(files().read(path).value_or(""));
    if (!atlas) return std::nullopt;
    // The atlas names its image relative to its own folder.
    const SpriteFrame page = pictures().tryFile(folderOf(path) + atlas->image);
    if (!page) return std::nullopt;
    return regionsOn(page, *atlas);
}

bool readBones(Data& data, const Value& bones) {
    for (const Value& bone : bones.asVector()) {
        // Only the bones read so far are searched, so a bone that names itself or a later one is
        // refused. This keeps parents ahead of their children in the list.
        const int parent = indexOf(data.bones, bone["parent"].asString(), &Data::Bone::name);
        if (parent < 0 && bone.has("parent")) return false;
        Data::Pose setup = Data::kRestPose;
        // Stops before alpha, which belongs to slots. A property that is left out keeps its rest
        // value: 0 for position and rotation, 1 for the scales.
        for (int i = 0; i < Data::kAlpha; ++i) setup[i] = numberOr(bone[kPropertyNames[i]], setup[i]);
        data.bones.push_back({bone["name"].asString(), parent, setup});
    }
    return !data.bones.empty();
}

bool readSlots(Data& data, const Value& slots) {
    for (const Value& slot : slots.asVector()) {
        const int bone = indexOf(data.bones, slot["bone"].asString(), &Data::Bone::name);
        if (bone < 0) return false;
        const auto channel = [&](int i) {
            // A missing channel counts as 255. The clamp comes before the cast, because converting
            // a float outside the range of a byte is undefined: 300 becomes 255, and -5 becomes 0.
            return static_cast<std::uint8_t>(std::clamp(numberOr(slot["colour"].at(i), 255), 0.f, 255.f));
        };
        data.slots.push_back({slot["name"].asString(),
                              bone,
                              slot["attachment"].asString(),
                              numberOr(slot["alpha"], 1),
                              {channel(0), channel(1), channel(2)},
                              slot["additive"].asBool()});
    }
    return true;
}

bool readSkins(Data& data, const Value& skins, const Data::Regions& regions) {
    for (const auto& [skinName, attachments] : skins.asMap()) {
        // Creates the skin even if it lists no attachments, so that its name is still found.
        Data::Skin& skin = data.skins[skinName];
        for (const auto& [name, regionName] : attachments.asMap()) {
            const auto region = regions.find(regionName.asString());
            if (region == regions.end()) return false;
            skin[name] = region->second;
        }
    }
    return true;
}

bool readTimeline(const Data& data, Data::Animation& animation, const Value& timeline) {
    const std::string propertyName = timeline["property"].asString();
    const int property = indexOf(kPropertyNames, propertyName);
    const bool isSwitch = propertyName == "attachment";
    const std::string name = timeline["target"].asString();
    // Attachment switches and alpha act on slots, everything else on bones, so the property
    // decides which list the target's name is looked up in.
    const int target = isSwitch || property == Data::kAlpha ? indexOf(data.slots, name, &Data::Slot::name)
                                                            : indexOf(data.bones, name, &Data::Bone::name);
    const ValueVector& keys = timeline["keys"].asVector();
    const auto timeOf = [](const Value& key) { return key.at(0).asFloat(); };
    // Curve::valueAt relies on both checks on the keys: it reads the first key without testing for
    // an empty list, and its binary search needs them in order of time.
    if (target < 0 || (property < 0 && !isSwitch) || keys.empty() || !std::ranges::is_sorted(keys, {}, timeOf))
        return false;

    if (isSwitch) {
        Data::Switch& added = animation.switches.emplace_back(Data::Switch{target, {}});
        for (const Value& key : keys) added.attachments.emplace_back(timeOf(key), key.at(1).asString());
        return true;
    }
    Data::Curve& curve = animation.curves.emplace_back(Data::Curve{target, static_cast<Data::Property>(property), {}});
    for (const Value& key : keys) {
        // A missing or unknown ease gives -1, which is raised to 0, Linear.
        const auto ease = static_cast<Data::Ease>(std::max(indexOf(kEaseNames, key.at(2).asString()), 0));
        curve.keys.push_back({timeOf(key), key.at(1).asFloat(), ease});
    }
    return true;
}

}  // namespace

// Holds the first value before the first key and the last value after the last one. Between linear
// keys (0 s, 10) and (2 s, 30), time 0.5 gives a share of 0.25 and the value 15.
float SkeletonData::Curve::valueAt(float time) const {
    // Finds the first key strictly later than `time`. A key therefore counts from its exact time
    // on, the last of several keys at one time wins, and the division below never has a zero
    // divisor.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, shareAlong(last.ease, (time - last.time) / (next->time - last.time)));
}

std::optional<SkeletonData> SkeletonData::parse(const Value& document, const Regions& regions) {
    Data data;
    if (!readBones(data, document["bones"]) || !readSlots(data, document["slots"]) ||
        !readSkins(data, document["skins"], regions)) {
        return std::nullopt;
    }
    for (const auto& [name, source] : document["animations"].asMap()) {
        Animation& animation = data.animations[name];
        animation.duration = std::max(source["duration"].asFloat(), 0.f);
        for (const Value& timeline : source["timelines"].asVector()) {
            if (!readTimeline(data, animation, timeline)) return std::nullopt;
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath) {
    // A reference into the map, so that assigning to it below fills the cache. The atlas path is
    // not part of the key and matters only on a miss.
    std::shared_ptr<const Data>& cached = singleton(cache)->byPath[jsonPath];
    if (cached) return cached;
    const std::optional<Value> document = parseJson(files().read(jsonPath).value_or(""));
    const std::optional<Regions> regions = readAtlas(atlasPath);
    // On failure the entry stays null, so the next load of this path reads the files again.
    if (std::optional<Data> data = document && regions ? parse(*document, *regions) : std::nullopt) {
        cached = std::make_shared<const Data>(std::move(*data));
    }
    return cached;
}

void SkeletonData::releaseUnused() {
    if (!cache) return;
    // A count of 1 means that only the cache holds the data. A skeleton that still plays it adds
    // to the count and keeps the entry.
    std::erase_if(cache->byPath, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
