/*
 * Shared behaviour of the reward pop-ups: a tap on the layout's root, the close button or a chosen
 * event ends in close().
 */
#include "features/shop/ui/ActivityPopup.h"

ActivityPopup::ActivityPopup(const std::string& layoutPath) {
    useResource("res/Module/ActivitieReward/ActivitieReward0.plist");
    onTap(addLayout(layoutPath), [this] { close(); });
    onTap("closeBtn", [this] { close(); });
}

void ActivityPopup::closeOn(std::initializer_list<Event> events) {
    for (const Event event : events) observe(event, [this] { close(); });
}

void ActivityPopup::close() {
    playClickSound();
    closePopup(this);
}
