/*
 * Loads and plays the looping arrow, fits a hero's card into a clipped portrait, and plays spoken
 * lines one at a time, as three free functions that share no state.
 */
#include "features/home/ui/DialogueParts.h"

#include "base/SoundController.h"
#include "data/tables/HeroConfigManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonCache.h"

namespace {

constexpr float kHeadScale = 0.7f;
constexpr Vec2 kUsualHeadAnchor{0.5f, 0.7f};
constexpr float kChinDrop = 0.1f;  // of the card's height

}  // namespace

Skeleton* createNextArrow() {
    engine::SkeletonCache::instance().addFile("res/Module/StoryModule/Story_nextAni.ExportJson");
    auto* arrow = Skeleton::create("Story_nextAni");
    arrow->setName("nextArrow");
    arrow->play();
    return arrow;
}

void showHeroHead(ImageView* view, int heroId) {
    const auto* heroes = HeroConfigManager::getInstance();
    heroes->setHeroImageForImageView(view, heroId);

    const Size size = view->size();
    // An unknown hero or an empty image hides the view, and the return that follows keeps the
    // divisions below from a zero size.
    view->setVisible(heroes->getConfigByHeroID(heroId) && !size.isEmpty());
    if (!view->isVisible()) return;

    // A zero head point selects the usual anchor. Otherwise a 200 by 300 card with its head at
    // (100, 210) is anchored at (0.5, 0.7 - 0.1 = 0.6).
    const Vec2 head = heroes->getHeadPoint(heroId);
    view->setAnchor(head == Vec2{} ? kUsualHeadAnchor : Vec2{head.x / size.width, head.y / size.height - kChinDrop});
    view->setScale(kHeadScale);
}

unsigned speak(const std::string& soundKey) {
    if (soundKey.empty()) return 0;

    SoundController::getInstance()->stopAllEffects();
    return playSound(soundKey);
}
