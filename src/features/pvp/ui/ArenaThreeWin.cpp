/*
 * Builds the effect at construction but plays it once the entry has finished; the tap handler then
 * asks for a new search and closes the pop-up.
 */
#include "features/pvp/ui/ArenaThreeWin.h"

#include "engine/skeleton/Skeleton.h"

namespace {

constexpr Size kCoverSize{640, 1136};
constexpr Vec2 kEffectAt{320, 680};
constexpr Vec2 kTallEffectAt{320, 780};

}  // namespace

ThreeWinLayout* ThreeWinLayout::create() {
    return engine::make<ThreeWinLayout>();
}

ThreeWinLayout::ThreeWinLayout() {
    auto* cover = Layout::create(kCoverSize);
    onTap(cover, [this] { CallbackClicked(); });
    addChild(cover);

    m_armature = Skeleton::create("ThreeWinWinThePoint_Texiao");
    m_armature->setPosition(isTallDisplay() ? kTallEffectAt : kEffectAt);
    cover->addChild(m_armature);
}

void ThreeWinLayout::onEnterFinished() {
    Screen::onEnterFinished();
    m_armature->play(0);
}

void ThreeWinLayout::CallbackClicked() {
    // ArenaUI observes this event and slides the rival panels away, ready for another search.
    post(Event::ArenaSearchAgain);
    closePopup(this);
}
