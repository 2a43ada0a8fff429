/*
 * Moves "topListContainer" along x between three positions that the subclass supplies: in at
 * construction, out on closing. The pop-up itself goes after the exit slide has ended.
 */
#include "features/pvp/ui/ArenaSlidingPanel.h"

#include "engine/action/Actions.h"

using namespace engine::actions;

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

ArenaSlidingPanel::ArenaSlidingPanel(const std::string& layout, Slide slide) : m_slide(slide) {
    onTap(addLayout(layout), [this] { CallbackClose(); });
    onTap("topListContainer/closeOverBtn", [this] { CallbackClose(); });

    Widget* list = find("topListContainer");
    list->setPositionX(m_slide.start);
    list->runAction(easeExponentialInOut(moveTo(kSlideSeconds, {m_slide.shown, list->positionY()})));
}

void ArenaSlidingPanel::CallbackClose() {
    Widget* list = find("topListContainer");
    // Ends an entry slide still under way, which would compete for the same position; after a
    // second tap it also drops the earlier pending removal.
    list->stopAllActions();
    list->runAction(sequence({easeExponentialInOut(moveTo(kSlideSeconds, {m_slide.gone, list->positionY()})),
                              call([this] { CallbackRemove(); })}));
}

void ArenaSlidingPanel::CallbackRemove() {
    closePopup(this);
}
