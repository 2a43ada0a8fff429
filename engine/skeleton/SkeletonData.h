#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// One bone at one moment.
struct Pose {
    static constexpr int NoDisplay = -1;

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color4 tint;
    int display = 0;
};

struct KeyFrame {
    enum class Easing { Linear, In, Out, InOut, Hold };

    float frame = 0;
    Pose pose;
    Easing easing = Easing::Linear;
};

/// The key frames of one bone in one movement, in order.
struct Track {
    std::vector<KeyFrame> keys;

    /// A track without keys shows nothing.
    Pose poseAt(float frame) const;
};

struct Movement {
    static constexpr float FramesPerSecond = 60;

    std::string name;
    int frames = 0;
    bool loops = false;
    std::vector<Track> tracks;  // one for each bone
};

struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone
    int z = 0;
    Vec2 anchor = anchors::Center;
    bool additive = false;
    std::vector<RefPtr<SpriteFrame>> displays;
};

/// What a skeleton file holds (docs/formats/skeleton.md). It owns its frames, so it outlasts their sheets.
struct SkeletonData : Object {
    /// Reads the file and loads its sheets. Null, with a warning, when it is missing or damaged.
    static RefPtr<SkeletonData> load(const std::string& path);

    std::string name;
    Size size;
    std::vector<BoneData> bones;
    std::vector<int> drawOrder;
    std::vector<Movement> movements;
    /// The sheets that were not loaded until this file asked for them.
    std::vector<std::string> ownSheets;
};

}  // namespace engine
