#pragma once

#include "engine/scene/Node.h"
#include "features/home/model/AvatarLook.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

/// A dressed paper-doll figure on its shadow, about 150 points tall, standing on its origin and facing left.
/// It walks on the spot until it is told otherwise.
class Avatar : public engine::Node {
public:
    static Avatar* create(const AvatarLook& look);
    static Avatar* create(int sex, int head, int clothes, int pants, int shoes, int weapon);
    static Avatar* getMyAvatar();

    explicit Avatar(const AvatarLook& look);

    /// What it was made with; redressing does not change it.
    const AvatarLook& look() const { return m_look; }
    engine::Skeleton* skeleton() const { return m_skeleton; }

    /// Scales the body but not the shadow.
    void setAvatarScale(float scale);

    // An id that is not of that kind and sex leaves the figure as it is.
    void changePart(AvatarKind kind, int id);
    void changeParts(const AvatarParts& parts);
    void changeHead(int id) { changePart(kAvatarHead, id); }
    void changeClothes(int id) { changePart(kAvatarClothes, id); }
    void changePants(int id) { changePart(kAvatarPants, id); }
    void changeShoes(int id) { changePart(kAvatarShoes, id); }
    // A figure keeps its sex, and weapons are not drawn.
    void changeSex(int) {}
    void changeWeapon(int) {}

    void startWalk() { strike(Pose::Walking); }
    void stopWalk() { strike(Pose::Standing); }
    void startFish() { strike(Pose::Fishing); }
    void startSummon() { strike(Pose::Summoning); }

    /// A picture of the head, placed to fill a panel of that size whose origin is its lower-left corner.
    /// Without `copy` it is of this very figure, which is taken from its parent for that.
    engine::Sprite* getHeadIconImage(engine::Size size, bool copy);

private:
    enum class Pose { Walking, Standing, Fishing, Summoning };

    void strike(Pose pose);

    AvatarLook m_look;
    engine::RefPtr<engine::Skeleton> m_skeleton;
};

/// The head picture of the player in an "avatar" record, as lists and rankings show it. Null when its "sex" is neither
/// 0 nor 1.
engine::Sprite* createHeadIcon(const json::Value& record, engine::Size size = {88, 88});
