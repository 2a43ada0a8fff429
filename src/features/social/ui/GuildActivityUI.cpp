#include "features/social/ui/GuildActivityUI.h"

#include "data/tables/LocalizedStrings.h"

namespace {

constexpr float kScrollSeconds = 0.1f;

}  // namespace

GuildActivityUI::GuildActivityUI() {
    addLayout("res/Module/GuildActivity/GuildActivity_1.ExportJson");
    onTap("closeBtn", [this] { closePopup(this); });
    auto* events = find<ScrollView>("scroll");
    onTap(events, [this] { alert(localized("guild_willopensoon")); });
    events->scrollToBottom(kScrollSeconds);
}
