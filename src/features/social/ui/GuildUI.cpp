/*
 * Builds the guild's home screen: its texts, its buttons and the player's figure on a floor that
 * can be tapped. The constructor does all the setting up from the stored guild record, and
 * afterwards two events keep the notice and the member count current. The buttons open pop-ups
 * over this screen, apart from one that leaves for the home page and one that only shows a
 * message. A tap on the floor is turned into floor coordinates and sends the figure there.
 */
#include "features/social/ui/GuildUI.h"

#include <cstdlib>

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/core/Values.h"
#include "features/common/ui/AvatarBase.h"
#include "features/social/model/GuildModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "features/social/ui/GuildActivityUI.h"
#include "features/social/ui/GuildContributeUI.h"
#include "features/social/ui/GuildExamineUI.h"
#include "features/social/ui/GuildManageUI.h"
#include "features/social/ui/GuildMemberUI.h"
#include "scene/SceneController.h"

namespace {

constexpr int kNotRanked = -1;

}  // namespace

GuildUI::GuildUI() {
    // The home scene comes back here, after a battle for one.
    SceneController::getInstance()->setHomeInitModule(ModuleName::MODULE_GUILD);
    // The guild's own notification, which it hears and posts without acting on it.
    observe(Command::Connect, [this] { CallbackrefreshUI(); });
    observe(Event::GuildNoticeChanged, [this](auto* payload) { refreshNotice(payload); });
    observe(Event::GuildUpgraded, [this] { refreshMaxPlayerNum(); });

    addLayout("res/Module/GuildHome/GuildHome_1.ExportJson");
    // Kept because placeFigure and walk both work in the floor's coordinates; it must be set
    // before placeFigure runs.
    m_floor = onTap("floor", [this] { walk(); });

    const GuildMes& guild = ownGuild();
    setText("name", guild.name);
    setText("lv", formatText("Lv.%d", guild.level));
    // The stored rank counts from 0, so 0 is shown as 1 and 4 as 5; -1 means no rank and shows a
    // text instead.
    setText("rank/value", guild.ranking == kNotRanked ? localized("ActivitieCharge_noRank")
                                                      : std::to_string(saturatingAdd(guild.ranking, 1)));
    refreshMaxPlayerNum();
    setUpButtons();
    placeFigure();
    refreshNotice(nullptr);
    post(Command::Connect);
}

void GuildUI::setUpButtons() {
    Buttons buttons;
    // Fills the local map by reference, so every add has to come before the map is moved into the
    // field at the end.
    const auto add = [&](const char* name, Callback<> handler) { buttons[name] = onTap(name, std::move(handler)); };
    add("manageBtn", [this] { CallbackManage(); });
    // Any duty above or beside plain Member brings the button up; the check is made once, when the
    // screen is built.
    setShown("manageBtn", ownGuild().duty != GuildDuty::Member);
    add("otherGuild", [this] { CallbackOtherGuild(); });
    add("ToTavernBtn", [this] { CallbackBackToTavern(); });
    add("memberBtn", [this] { CallbackGuildMembers(); });
    add("contributeBtn", [this] { CallbackContribute(); });
    add("activityBtn", [this] { CallbackActivity(); });
    add("desktopBtn", [this] { CallbackgetStamina(); });
    setButton(std::move(buttons));
}

void GuildUI::CallbackManage() {
    openPopup(GuildManageUI::create());
}

void GuildUI::CallbackOtherGuild() {
    openPopup(GuildExamineUI::create());
}

void GuildUI::CallbackBackToTavern() {
    goToModule(ModuleName::MODULE_HOME_PAGE);
}

void GuildUI::CallbackGuildMembers() {
    openPopup(GuildMemberUI::create());
}

void GuildUI::CallbackContribute() {
    openPopup(GuildContributeUI::create());
}

void GuildUI::CallbackActivity() {
    openPopup(GuildActivityUI::create());
}

void GuildUI::CallbackgetStamina() {
    alert(localized("strength_setWillOpen"));
}

// Somewhere in the left half and the upper half of the floor.
void GuildUI::placeFigure() {
    // The avatar is read from the module's current record, so the player's own id has to be
    // requested first.
    OtherInfoModule::getInstance()->getOtherUserInfo(ownUserId());
    m_figure = AvatarFactory::createAvatar(OtherInfoModule::getInstance()->getAvatar());
    if (!m_figure) return;

    const int width = static_cast<int>(m_floor->size().width);
    const int height = static_cast<int>(m_floor->size().height);
    // On a floor of 1000 by 600, x falls between 0 and 499 and y between 300 and 599.
    const int x = (std::rand() % width) / 2;
    const int y = static_cast<int>((std::rand() % height) / 2 + height / 2.0f);
    m_figure->setPosition({static_cast<float>(x), static_cast<float>(y)});
    m_floor->addChild(m_figure);
}

// The stored record keeps its old notice: only the event brings the new one.
void GuildUI::refreshNotice(engine::Object* payload) {
    // A null payload, as the constructor passes, or one that is not a string falls back to the
    // stored notice.
    setText("textvalue", payloadAs<engine::String>(payload) ? payloadText(payload) : ownGuild().notice);
}

void GuildUI::refreshMaxPlayerNum() {
    setText("member/value", formatText("%d/%d", ownGuild().members, ownGuild().memberLimit));
}

void GuildUI::walk() {
    if (!m_figure) return;
    const auto* floorArea = find<ScrollView>("itemsPanel");
    // Takes away the scroll offset and the floor's own place, so the target stays right when the
    // panel is scrolled. With the panel's content at x -200 and the floor at 0, a touch at 500
    // means 700 on the floor.
    m_figure->walkToPosition(m_floor->touch().location - floorArea->innerPosition() - m_floor->position());
}
