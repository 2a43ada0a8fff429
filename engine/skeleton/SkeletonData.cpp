/*
 * Turns a skeleton's JSON file into `SkeletonData` and works out a bone's pose between key frames.
 * `load` parses the text and passes it to `read`, whose order matters: sheets come first so that
 * the bones can find their frames, then bones, then the movements, whose tracks are matched to the
 * bones by name. During play `poseAt` finds the keys around a frame and blends them with `ease`
 * and `mix`.
 */
#include "engine/skeleton/SkeletonData.h"

#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"

namespace engine {
namespace {

using Easing = KeyFrame::Easing;

float ease(Easing easing, float t) {
    // For `t` from 0 to 1 the curves run from 0 to 1; half way, In gives 0.25, Out 0.75 and InOut
    // 0.5. Hold stays at 0, so the pose jumps when the next key is reached.
    switch (easing) {
        case Easing::In: return t * t;
        case Easing::Out: return t * (2 - t);
        case Easing::InOut: return t * t * (3 - 2 * t);
        case Easing::Hold: return 0;
        case Easing::Linear: break;
    }
    return t;
}

Pose mix(const Pose& from, const Pose& to, float t) {
    // Rounds to the nearest step: half way from 0 to 255 gives 128.
    const auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    // Rotation is blended as a plain number, not by the shorter way round: from 350 to 10 it
    // passes through 180. The display cannot be blended, so the earlier key's stays until the next
    // key.
    return {
        .position = from.position + (to.position - from.position) * t,
        .scale = from.scale + (to.scale - from.scale) * t,
        .rotation = from.rotation + (to.rotation - from.rotation) * t,
        .tint = {channel(from.tint.r, to.tint.r), channel(from.tint.g, to.tint.g), channel(from.tint.b, to.tint.b),
                 channel(from.tint.a, to.tint.a)},
        .display = from.display,
    };
}

// The readers below throw on a wrong type or a broken reference; load() turns that into one warning.

Easing readEasing(const std::string& name) {
    if (name == "in") return Easing::In;
    if (name == "out") return Easing::Out;
    if (name == "inout") return Easing::InOut;
    // An unknown or absent name falls back to linear.
    return name == "hold" ? Easing::Hold : Easing::Linear;
}

KeyFrame readKey(const Json::Value& key) {
    const Json::Value& c = key["c"];
    const Color3 color = c.isNull() ? colors::White : Color3(c[0].asInt(), c[1].asInt(), c[2].asInt());
    // A field that is absent reads as 0. Scale and alpha name their own defaults, since 0 would
    // make the bone vanish.
    const Pose pose{
        .position = {key["x"].asFloat(), key["y"].asFloat()},
        .scale = {key.get("sx", 1).asFloat(), key.get("sy", 1).asFloat()},
        .rotation = key["r"].asFloat(),
        .tint = {color, key.get("a", 255).asInt()},
        .display = key["d"].asInt(),
    };
    return {key["f"].asFloat(), pose, readEasing(key["e"].asString())};
}

BoneData readBone(const Json::Value& source, const std::vector<BoneData>& earlier) {
    BoneData bone{.name = source["name"].asString(), .z = source["z"].asInt(), .additive = source["additive"].asBool()};
    if (const Json::Value& anchor = source["anchor"]) bone.anchor = {anchor[0].asFloat(), anchor[1].asFloat()};
    if (const Json::Value& parentName = source["parent"]) {
        // Searching only the bones read so far keeps each parent's index below its child's, which
        // `Skeleton::draw` relies on, and rules out a cycle.
        const auto parent = std::ranges::find(earlier, parentName.asString(), &BoneData::name);
        if (parent == earlier.end()) throw std::runtime_error("bone " + bone.name + " comes before its parent");
        bone.parent = static_cast<int>(parent - earlier.begin());
    }
    for (const auto& frame : source["displays"]) {
        bone.displays.emplace_back(FrameCache::instance().get(frame.asString()));
    }
    return bone;
}

Movement readMovement(const Json::Value& source, const std::vector<BoneData>& bones) {
    Movement movement{source["name"].asString(), source["frames"].asInt(), source["loop"].asBool()};
    for (const BoneData& bone : bones) {
        // Every bone gets a track, even an empty one, so that a track and its bone share an index.
        auto& keys = movement.tracks.emplace_back().keys;
        for (const auto& key : source["tracks"][bone.name]) keys.push_back(readKey(key));
        // `poseAt` searches by halves and needs the keys in order. Keys on the same frame keep
        // their order in the file, and the last of them holds from that frame on.
        std::ranges::stable_sort(keys, {}, &KeyFrame::frame);
    }
    return movement;
}

void read(SkeletonData& data, const Json::Value& source, const std::string& folder) {
    data.name = source["name"].asString();
    if (data.name.empty()) throw std::runtime_error("it has no name");
    data.size = {source["size"][0].asFloat(), source["size"][1].asFloat()};

    for (const auto& entry : source["sheets"]) {
        const std::string name = entry.asString();
        const std::string sheet = name.starts_with("res/") ? name : folder + name;
        auto& frames = FrameCache::instance();
        // One that a layout holds is kept for good from now on, as the skeleton may outlive the layout.
        const bool loaded = frames.hasSheet(sheet);
        // Only a sheet that this call loaded is listed, as the cache unloads listed sheets when
        // the skeleton file is removed.
        if (frames.addSheet(sheet) && !loaded) data.ownSheets.push_back(sheet);
    }
    for (const auto& bone : source["bones"]) data.bones.push_back(readBone(bone, data.bones));
    for (const auto& movement : source["movements"]) data.movements.push_back(readMovement(movement, data.bones));

    // Indices are sorted rather than the bones, whose order the parents and tracks depend on.
    // Bones with equal `z` keep the file's order: `z` values 2, 0, 0 give 1, 2, 0.
    data.drawOrder.resize(data.bones.size());
    std::iota(data.drawOrder.begin(), data.drawOrder.end(), 0);
    std::ranges::stable_sort(data.drawOrder, {}, [&](int bone) { return data.bones[bone].z; });
}

}  // namespace

Pose Track::poseAt(float frame) const {
    if (keys.empty()) return {.display = Pose::NoDisplay};

    // Finds the first key after the frame. Before the first key its pose is held, and after the
    // last key that one's.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &KeyFrame::frame);
    if (next == keys.begin()) return next->pose;
    const KeyFrame& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    // With keys at 10 and 20, frame 15 gives 0.5. The divisor is above zero, because the next key
    // lies strictly after the frame and the last one does not.
    return mix(last.pose, next->pose, ease(last.easing, (frame - last.frame) / (next->frame - last.frame)));
}

RefPtr<SkeletonData> SkeletonData::load(const std::string& path) {
    const auto text = files::read(path);
    if (!text) return nullptr;

    try {
        Json::Value source;
        if (!Json::Reader().parse(*text, source, false)) throw std::runtime_error("it is not JSON");
        auto data = makeRef<SkeletonData>();
        read(*data, source, files::folderOf(path));
        return data;
    } catch (const std::exception& fault) {
        log::warn("The skeleton file {} is damaged: {}", path, fault.what());
        return nullptr;
    }
}

}  // namespace engine
