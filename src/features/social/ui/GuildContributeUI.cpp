/*
 * Builds the donation pop-up hidden, asks for the guild status on entering, and fills and reveals
 * the background when the status event arrives. A donation's answer is passed on as that same
 * status event, so both paths end in one refresh. The refresh reads its figures from the own-guild
 * record and the guild module, and a tap on an option sends back just that option's index.
 */
#include "features/social/ui/GuildContributeUI.h"

#include "base/Format.h"
#include "base/Look.h"
#include "data/items/CurrencyTexts.h"
#include "data/tables/LocalizedStrings.h"
#include "features/social/model/GuildModule.h"

namespace {

constexpr const char* kOptionPanels[] = {"left", "mid", "right"};
constexpr Vec2 kTallCentre{320, 568};
constexpr Vec2 kCentre{320, 480};

GuildModule& guildModule() {
    return *GuildModule::getInstance();
}

}  // namespace

GuildContributeUI::GuildContributeUI() {
    guildModule();  // so that it reads the status before this pop-up looks at what it made of it
    observe(Event::GuildStatusLoaded, [this] { CallbackRefresh(); });
    observe(Event::GuildDonated, [this] { CallbackDonateSuccess(); });

    Widget* root = addFixedLayout("res/Module/GuildHome/GuildContribute_1.ExportJson");
    root->setTouchable(true);
    Widget* background = find("background");
    background->setVisible(false);
    background->setPosition(isTallDisplay() ? kTallCentre : kCentre);
    // Until a status is shown there is no close button: a refusal, or a guild that is gone, closes the pop-up.
    observe(Command::GuildStatus, [this] {
        if (!find("background")->isVisible()) closePopup(this);
    });
}

void GuildContributeUI::onEnter() {
    Screen::onEnter();
    // Guild id 0 means no guild, so the pop-up closes before a request goes out.
    if (ownGuild().guildId == 0) return closePopup(this);
    guildModule().getGuildStatusRequest();
}

// The donation's answer stored the new figures, and its tip is already up.
void GuildContributeUI::CallbackDonateSuccess() {
    post(Event::GuildStatusLoaded);
}

void GuildContributeUI::CallbackClose() {
    closePopup(this);
}

void GuildContributeUI::CallbackRefresh() {
    const GuildMes& guild = ownGuild();
    Widget* background = find("background");
    onTap({background, "closeBtn"}, [this] { CallbackClose(); });
    setText({background, "shengwang/value"}, guild.credits);
    setText({background, "rank/value"}, guild.ranking);
    setText({background, "level/value"}, guild.level);
    setText({background, "members/value"}, formatText("%d/%d", guild.members, guild.memberLimit));
    setText({background, "levelneeds/Label_214"}, guildModule().getnextUpgradeCredits());
    setText({background, "mycontribute/value"}, guildModule().getcurGuildContri());
    setText({background, "totalcontribute/value"}, guildModule().getaccumuGuildContri());
    setShown({background, "levelExtraBtn"}, false);

    const auto& options = guildModule().getContridInfo();
    // Ends at the shorter of the two lists: with two options the "right" panel is not touched, and
    // a fourth option would have no panel to go into.
    for (std::size_t index = 0; index < options.size() && index < std::size(kOptionPanels); ++index) {
        const auto& option = options[index];
        const std::string panel = std::string("background/") + kOptionPanels[index];
        setText(panel + "/first", localized("guild_contributeFirst", option.contributionGained));
        setText(panel + "/second", localized("guild_contributeSecond", option.creditsGained));
        Widget* button = find(panel + "/btn");
        // The tag carries the option's index to CallbackDonate, so one handler serves all the
        // panels.
        button->setTag(static_cast<int>(index));
        setShown(button, true);
        onTap(button, [this](Widget* sender) { CallbackDonate(sender); });
        button->setTouchable(!option.used);
        // A used option stays in view, grey and untouchable, so the player still sees its price
        // and gains.
        setGray(button, option.used);
        setImage({button, "type"}, getCurrencyIconName(option.currency));
        setText({button, "value"}, option.cost);
    }

    std::string history;
    for (const auto& record : guildModule().getContridRecord()) history += record.getDescrip() + "\n";
    setText({background, "notice/value"}, history);
    background->setVisible(true);
}

void GuildContributeUI::CallbackDonate(Widget* sender) {
    // A sender that is not a button, or is null, fails the cast and nothing is sent.
    if (dynamic_cast<Button*>(sender)) guildModule().getDonateRequest(sender->tag());
}
