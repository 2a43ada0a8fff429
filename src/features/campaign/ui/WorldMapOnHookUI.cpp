/*
 * Tags the three difficulty buttons 0, 1 and 2 in list order, so that one shared handler can post
 * the tapped button's tag and then close the popup.
 */
#include "features/campaign/ui/WorldMapOnHookUI.h"

WorldMapOnHookUI::WorldMapOnHookUI() {
    const auto close = [this] { closePopup(this); };
    onTap(addFixedLayout("res/Module/WorldMap/WorldMapOnHookUI_1.ExportJson"), close);
    onTap("clostBtn", close);

    int difficulty = 0;
    for (const char* name : {"easyBtn", "normalBtn", "difficultyBtn"}) {
        auto* button = find<Button>(name);
        button->setTag(difficulty++);
        button->setZoomsWhenPressed(true);
        onTap(button, [close](Widget* chosen) {
            post(Event::StartOnHook, chosen->tag());
            close();
        });
    }
}
