// The story that can open role creation.

#include "app/rolecreate/RoleCreateModule.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"

namespace {

struct Slide {
    const char* movement;
    float seconds;
};
constexpr Slide kSlides[] = {{"Animation1", 5}, {"Animation1_Copy1", 11.3f}, {"Animation1_Copy1_Copy1", 5}};

constexpr const char* kSlideTimer = "slide";

Slide slideAt(int index) {
    // An index outside the table, such as -1 or 3, gives an empty movement of no length instead of
    // reading past the array.
    return index >= 0 && index < std::ssize(kSlides) ? kSlides[index] : Slide{"", 0};
}

}  // namespace

std::string RoleCreateModule::getAnimName(int index) {
    return slideAt(index).movement;
}

float RoleCreateModule::getAnimTime(int index) {
    return slideAt(index).seconds;
}

void RoleCreateModule::setStoryArmature(Skeleton* armature) {
    m_storyArmature = armature;
    // The skeleton is used at once, so it must not be null, and the layout with "guideStory" must
    // already be there.
    armature->setPosition(engine::designSize().center());
    find("guideStory")->addChild(armature);
}

void RoleCreateModule::startGuideStory() {
    if (!m_storyArmature) return;
    setShown(onTap("guideStory", [this] { callbackToGoNextPage(); }), true);
    m_storyIndex = 0;
    callbackPlayArm();
}

void RoleCreateModule::callbackPlayArm() {
    m_storyArmature->play(getAnimName(m_storyIndex), Skeleton::Loop::Once);
    scheduleOnce(kSlideTimer, getAnimTime(m_storyIndex), [this] { playNextArm(); });
}

void RoleCreateModule::playNextArm() {
    // The index is raised before the test: with a length of 1 it goes from 0 to 1 and the story
    // ends after its first slide.
    if (++m_storyIndex >= m_storyLength) return callbackRemoveGuide();
    callbackPlayArm();
}

void RoleCreateModule::callbackToGoNextPage() {
    // The timer of the skipped slide has to go, or it would fire during the next one and cut that
    // short.
    unschedule(kSlideTimer);
    playNextArm();
}

void RoleCreateModule::callbackRemoveGuide() {
    setShown("guideStory", false);
}
