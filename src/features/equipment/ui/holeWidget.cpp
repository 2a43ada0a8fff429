/*
 * Draws a gem hole from two images, closed and open, and hangs the gem's icon or a hint on the
 * visible one. initWithGem chooses the state and may be called repeatedly, because showState first
 * clears both images. Setting and removing gems goes through events and the workshop module, and
 * the hole does not redraw itself afterwards. The gem and the equipment must be set before
 * Event::ShowGemInHole arrives, or nothing is requested.
 */
#include "features/equipment/ui/holeWidget.h"

#include "base/Json.h"
#include "data/items/PropPlace.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/model/DiamondWorkshopModule.h"
#include "features/equipment/ui/ItemWidgets.h"

namespace {

constexpr Size kDropArea{100, 100};
constexpr Vec2 kHolePosition{0, 50};
constexpr float kGemScale = 0.75f;
constexpr float kPunchSeconds = 0.6666667f;

}  // namespace

holeWidget::holeWidget()
    : m_closedImage(addImage(this, "DiamondWorkShop_unhole.png", kHolePosition)),
      m_openImage(addImage(this, "DiamondWorkShop_hole.png", kHolePosition)),
      m_removeButton(Button::create("DiamondWorkShop_removeDiamondN.png", "DiamondWorkShop_removeDiamondS.png",
                                    "DiamondWorkShop_removeDiamondS.png")),
      m_effect(Skeleton::create("Powerupdakong")) {
    setSize(kDropArea);
    setTouchable(true);
    m_openImage->setName("openHole");

    m_removeButton->setName("removeGem");
    m_removeButton->setPosition({0, -10});
    m_removeButton->onRelease([this] { CallbackRmDiamond(); });
    addChild(m_removeButton);

    m_effect->setName("punchEffect");
    m_effect->setPosition(kHolePosition);
    m_effect->setVisible(false);
    addChild(m_effect);

    // Each hole hears the event, so the object sent along tells which one is meant.
    observe(Event::PlayHoleEffect, [this](engine::Object* hole) {
        if (hole == this) CallbackPlayArm();
    });
    observe(Event::ShowGemInHole, [this](engine::Object* hole) {
        if (hole == this) CallbackaddDiamond();
    });
}

void holeWidget::initWithGem(const PropGem* gem) {
    // A slot of 0 means closed, the same as no gem data at all. A punched hole with an id of 0 is
    // open but empty.
    if (!gem || gem->slot == 0) {
        setNoHole();
        addGemHint(m_closedImage, m_targetIconName);
    } else if (gem->isPunched() && gem->getId() != 0) {
        setHasHole();
        addDiamond(gem->getId());
    } else if (gem->isPunched()) {
        setHasHole();
        removeDiamond();
        // setHasHole has just taken the drop area away and offered removal, which suits a filled
        // hole. An empty one needs both reversed, so these lines must follow it.
        setSize(kDropArea);
        offerRemoval(false);
        addGemHint(m_openImage, m_targetIconName);
    }
}

void holeWidget::showState(bool open) {
    m_openImage->setVisible(open);
    m_closedImage->setVisible(!open);
    for (ImageView* image : {m_openImage, m_closedImage}) image->removeAllChildren();
    offerRemoval(open);
    // With no size the hole offers no area for a drop; initWithGem gives it back to an open, empty
    // hole only.
    setSize({});
}

void holeWidget::offerRemoval(bool offered) {
    m_removeButton->setVisible(offered);
    m_removeButton->setTouchable(offered);
}

void holeWidget::addDiamond(int gemId) {
    if (gemId == 0) return;

    // The gem object is made from its id alone, just to get an icon.
    ImageView* icon = PropGem::create(json::object({{"diamond", gemId}}))->getIcon();
    icon->setScale(kGemScale);
    // Whatever hangs in the hole, an earlier gem or a hint, goes first, so icons do not pile up.
    removeDiamond();
    m_openImage->addChild(icon);
}

void holeWidget::removeDiamond() {
    m_openImage->removeAllChildren();
}

void holeWidget::CallbackaddDiamond() {
    if (!m_diamond || !m_sourceProp) return;

    // The attributes change only when the gem goes in, so a gem that does not fit asks for nothing.
    if (DiamondWorkshopModule::getInstance()->setDiamondRequest(m_sourceProp, m_index, m_diamond)) {
        refreshAttributesIfWorn(m_sourceProp->place);
    }
}

void holeWidget::CallbackPlayArm() {
    using namespace engine::actions;
    m_effect->setVisible(true);
    m_effect->play();
    // Stops the timer of an earlier punch. Otherwise a second punch 0.4 seconds after the first
    // would be hidden after about 0.27 seconds, when the first timer ran out.
    stopAllActions();
    runAction(sequence({delay(kPunchSeconds), call([this] { CallbackRemoveAnimation(); })}));
}

void holeWidget::CallbackRemoveAnimation() {
    m_effect->setVisible(false);
}
