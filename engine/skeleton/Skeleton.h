#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
struct Movement;
struct SkeletonData;

/// A skeletal animation from a file in the SkeletonCache. Until it plays, it stands in its first pose.
/// An unknown skeleton, movement or bone is logged and ignored: create() never returns null.
class Skeleton : public Node {
public:
    enum class Loop { AsAuthored, Once, Forever };

    static Skeleton* create(const std::string& name);

    explicit Skeleton(const SkeletonData* data);

    /// Starts a movement from its first frame. One that does not loop stays on its last pose.
    void play(int index = 0, Loop loop = Loop::AsAuthored);
    void play(std::string_view name, Loop loop = Loop::AsAuthored);
    /// Holds the present pose.
    void stop() { m_playing = false; }
    void jumpToFrame(int frame);
    bool isPlaying() const { return m_playing; }

    float speedScale() const { return m_speedScale; }
    void setSpeedScale(float scale) { m_speedScale = scale; }

    int movementCount() const;
    /// The index of the movement last played; -1 before the first.
    int movementIndex() const { return m_movementIndex; }
    /// At normal speed; 0 for an unknown index.
    float movementSeconds(int index) const;
    float currentFrame() const { return m_frame; }

    bool hasBone(std::string_view bone) const;
    /// Shows this one of the bone's displays whatever the key frames say; -1 shows none.
    void showDisplay(std::string_view bone, int index);
    /// What showDisplay() last chose for the bone, if it has.
    std::optional<int> chosenDisplay(std::string_view bone) const;
    /// Shows this frame on the bone instead of its displays. The skeleton keeps it when its sheet is unloaded.
    void replaceDisplay(std::string_view bone, SpriteFrame* frame);
    void replaceDisplay(std::string_view bone, const std::string& frameName);

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Bone {
        std::optional<int> chosenDisplay;
        RefPtr<SpriteFrame> replacement;
        // The pose last worked out.
        DrawState state;
        int keyedDisplay = 0;
    };

    const Movement* movement() const;
    int indexOfBone(std::string_view name) const;
    Bone* boneNamed(std::string_view name);
    const SpriteFrame* shownFrame(int bone) const;

    RefPtr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    int m_movementIndex = -1;
    float m_frame = 0;
    float m_speedScale = 1;
    bool m_playing = false;
    bool m_loops = false;
};

}  // namespace engine
