/*
 * Shows a layout of coming guild events, scrolled to its end on opening; a tap on the scroll area
 * only raises a notice, and the close button removes the pop-up.
 */
#include "features/social/ui/GuildActivityUI.h"

#include "data/tables/LocalizedStrings.h"

namespace {

constexpr float kScrollSeconds = 0.1f;

}  // namespace

GuildActivityUI::GuildActivityUI() {
    addLayout("res/Module/GuildActivity/GuildActivity_1.ExportJson");
    onTap("closeBtn", [this] { CallbackClose(); });
    auto* events = find<ScrollView>("scroll");
    onTap(events, [this] { CallbackWillOpen(); });
    events->scrollToBottom(kScrollSeconds);
}

void GuildActivityUI::CallbackClose() {
    closePopup(this);
}

void GuildActivityUI::CallbackWillOpen() {
    alert(localized("guild_willopensoon"));
}
