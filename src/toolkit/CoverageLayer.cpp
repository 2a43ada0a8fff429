/*
 * Puts a touchable panel and an animation over the layer and switches both together as
 * notifications arrive. Hold and release only change m_held, and while that is set a hide does
 * nothing. The panel's touchable flag is the one record of whether the cover is up.
 */
#include "toolkit/CoverageLayer.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonCache.h"

namespace {

constexpr const char* kAnimation = "LoadingAndHangUpTheAnimation_Texiao";
constexpr const char* kAnimationFile = "res/Scenes/LoadingScene/LoadingAndHangUpTheAnimation_Texiao.ExportJson";
constexpr float kAnimationScale = 0.8f;
constexpr int kAnimationTag = 1;

}  // namespace

CoverageLayer* CoverageLayer::create() {
    return engine::make<CoverageLayer>();
}

CoverageLayer::CoverageLayer() : m_panel(Layout::create(size())) {
    m_panel->setName("networkCover");
    addChild(m_panel);

    engine::SkeletonCache::instance().addFile(kAnimationFile);
    m_animation = Skeleton::create(kAnimation);
    m_animation->setScale(kAnimationScale);
    m_animation->setPosition(size().center());
    addChild(m_animation, 0, kAnimationTag);
    setShown(false);

    observe(Event::ShowCover, [this] { CallbackShowCover(); });
    observe(Event::HideCover, [this] { CallbackHideCover(); });
    observe(Event::HoldCover, [this] { CallbackShowCoverDeed(); });
    observe(Event::ReleaseCover, [this] { CallbackHideCoverDeed(); });
}

void CoverageLayer::CallbackstartNetRequest() {
    post(Event::SendNextRequest);
}

void CoverageLayer::CallbackShowCover() {
    // While held, a show goes through even if the cover is already up, so play() is called again.
    if (isShown() && !m_held) return;
    setShown(true);
    m_animation->play();
}

// A hide that comes while held is dropped, not kept for later: after show, hold, hide, release,
// the cover stays up until the next hide.
void CoverageLayer::CallbackHideCover() {
    if (!m_held) setShown(false);
}

void CoverageLayer::CallbackShowCoverDeed() {
    m_held = true;
}

void CoverageLayer::CallbackHideCoverDeed() {
    m_held = false;
}

void CoverageLayer::setShown(bool shown) {
    m_panel->setTouchable(shown);
    m_animation->setVisible(shown);
}
