/*
 * Dresses a skeleton by choosing which display the bones of a body part show, and can render the
 * figure's head into a picture. The constructor picks the skeleton by sex, starts it walking and
 * puts on the parts; later changes go through changePart(), and poses through strike().
 */
#include "features/common/ui/Avatar.h"

#include <algorithm>

#include "data/tables/AvatarConfigManager.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Skeleton.h"
#include "features/home/model/AvatarModule.h"

namespace {

// The head's centre is this far left of the feet, and its top this far above them.
constexpr engine::Vec2 kFeetFromIconTop{10, -150};

std::vector<const char*> bonesOf(AvatarKind kind, int sex) {
    switch (kind) {
        case kAvatarHead: return sex == 0 ? std::vector{"head", "hair", "helmet"} : std::vector{"helmet"};
        case kAvatarClothes:
            return {"body", "lefthand", "righthand", "leftarm", "rightarm", "Decoration1", "Decoration2"};
        case kAvatarPants: return {"leftleg", "rightleg"};
        default: return {"leftfoot", "rightfoot"};
    }
}

}  // namespace

Avatar* Avatar::create(const AvatarLook& look) {
    return engine::make<Avatar>(look);
}

Avatar* Avatar::create(int sex, int head, int clothes, int pants, int shoes, int weapon) {
    return create({sex, {head, clothes, pants, shoes}, weapon});
}

Avatar* Avatar::getMyAvatar() {
    return create(AvatarModule::getInstance()->createSelfAvatar());
}

Avatar::Avatar(const AvatarLook& look) : m_look(look) {
    const bool girl = look.sex == 0;
    auto* shadow = engine::Sprite::createWithFrame("common_Shadow.png");
    shadow->setScale(0.5f, girl ? 2.0f : 0.8f);
    shadow->setPosition(girl ? engine::Vec2{-10, 0} : engine::Vec2{0, -5});
    addChild(shadow);

    m_skeleton = engine::Skeleton::create(girl ? "AvatarGirl" : "Avatarboy");
    startWalk();
    changeParts(look.parts);
    addChild(m_skeleton);
}

void Avatar::setAvatarScale(float scale) {
    m_skeleton->setScale(scale);
}

void Avatar::changePart(AvatarKind kind, int id) {
    const auto parts = avatarPartsOf(m_look.sex, kind);
    const auto part = std::ranges::find(parts, id, &AvatarBaseProp::ID);
    if (part == parts.end()) return;
    // The display number is the part's place in the list for its kind and sex: the third entry
    // shows display 2. The skeleton's displays must therefore keep that order.
    for (const char* bone : bonesOf(kind, m_look.sex))
        m_skeleton->showDisplay(bone, static_cast<int>(part - parts.begin()));
}

void Avatar::changeParts(const AvatarParts& parts) {
    for (const AvatarKind kind : kAvatarKinds) changePart(kind, parts[kind]);
}

engine::Sprite* Avatar::getHeadIconImage(engine::Size size, bool copy) {
    // The reference keeps the figure alive once its parent lets go. A copy is dressed from m_look,
    // so it wears what this figure was made with.
    const engine::RefPtr<Avatar> figure = copy ? create(m_look) : this;
    figure->removeFromParent();
    // For 88 by 88 the feet go to (44 + 10, 88 - 150) = (54, -62), well below the picture's lower
    // edge.
    figure->setPosition(size.pointAt(engine::anchors::Top) + kFeetFromIconTop);
    figure->stopWalk();

    auto* icon = engine::RenderTexture::create(size);
    icon->render({figure});
    icon->setPosition(size.center());
    return icon;
}

void Avatar::strike(Pose pose) {
    m_skeleton->play(static_cast<int>(pose));
    m_skeleton->showDisplay("HandDecoration", pose == Pose::Fishing ? 1 : 0);
}

engine::Sprite* createHeadIcon(const json::Value& record, engine::Size size) {
    const AvatarLook look = AvatarLook::fromJson(record);
    // The constructor takes any sex but 0 for a boy, so other values are stopped here. The new
    // figure has no other user and needs no copy.
    return look.sex == 0 || look.sex == 1 ? Avatar::create(look)->getHeadIconImage(size, false) : nullptr;
}
