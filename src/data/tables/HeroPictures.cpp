// The views that HeroConfigManager builds. Apart from the table itself, which the local server links without a window.

#include "data/tables/HeroConfigManager.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "resources/ResourceManager.h"

using engine::ui::ImageView;

namespace {

// The head is shrunk to this, and whatever is laid over it is enlarged by the inverse.
constexpr float kHeadScale = 0.66F;

/// The view keeps its frame, so the sheet can go at once.
void showLonelyPicture(ImageView* view, const std::string& folder, const std::string& name) {
    auto* resources = ResourceManager::GetInstance();
    // The sheet is loaded under its full path but the view asks for the bare name, so loading has
    // to come before setPicture.
    resources->addSpriteSyncForLonelyPNG(folder + name);
    view->setPicture(name);
    resources->rmSpriteSyncForLonelyPNG(folder + name);
}

void addOverHead(ImageView* head, const std::string& picture) {
    auto* overlay = ImageView::create(picture);
    // A child is drawn at its parent's scale too: 0.66 * (1 / 0.66) = 1, which leaves the overlay
    // at its own size.
    overlay->setScale(1 / kHeadScale);
    head->addChild(overlay);
}

}  // namespace

// An unknown hero still gives a view, only without a picture.
ImageView* HeroConfigManager::getHeroIconByID(int heroId) const {
    auto* view = ImageView::create();
    setHeroIconForImageViewWithFrame(view, heroId, true);
    return view;
}

void HeroConfigManager::setHeroIconForImageViewWithFrame(ImageView* view, int heroId, bool withFrame) const {
    const HeroConfig* hero = getConfigByHeroID(heroId);
    if (!view || !hero) return;
    view->setScale(kHeadScale);
    showLonelyPicture(view, "res/BossHead/", hero->halfImage);
    if (!withFrame) return;

    // A view can be used again for another hero, so the old frame and badge go first; otherwise
    // they would pile up. The badge is added after the frame so that it lies on top.
    view->removeAllChildren();
    addOverHead(view, formatText("common_heroCardBack%d.png", hero->quality));
    if (hero->rating == "aaa" || hero->rating == "sss") addOverHead(view, heroBadgeName(hero->quality, hero->rating));
}

ImageView* HeroConfigManager::getHeroImageByID(int heroId) const {
    auto* view = ImageView::create();
    setHeroImageForImageView(view, heroId);
    return view;
}

// Unlike the head, the card keeps the scale that the view already has.
void HeroConfigManager::setHeroImageForImageView(ImageView* view, int heroId) const {
    const HeroConfig* hero = getConfigByHeroID(heroId);
    if (view && hero) showLonelyPicture(view, "res/CardImage/Card/", hero->iconImage);
}
