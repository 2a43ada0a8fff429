/*
 * Runs the guild officers' screen, with one tab each for the guild's state, its members and its
 * applicants. Pressing a tab drops the rows of both lists, enables that tab's block and asks the
 * guild module for its data; the answering event then fills the labels or builds the rows.
 * Upgrading, appointing, dismissing and answering applicants only send requests, and the screen
 * changes when their events come. The selection points into the member rows, so it has to be
 * cleared whenever they are.
 */
#include "features/social/ui/GuildManageUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/tables/GuildConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "features/social/model/GuildModule.h"
#include "toolkit/VNInputView.h"
#include "toolkit/VNTableView.h"

using namespace engine::actions;

namespace {

constexpr Size kRowSize{582, 132};
constexpr float kRowExtent = 150;
constexpr float kListEndGap = 10;
constexpr float kListStartGap = 4;
constexpr int kLongestText = 25;
constexpr int kNotRanked = -1;
constexpr float kKeyboardWithoutHeight = 500;
constexpr float kAboveKeyboard = 10;
constexpr float kBlockMoveSeconds = 0.2f;

// Kept in the vice button's tag to tell viceBtnClick what a tap means. The values start at 1, so a
// tag of 0 matches neither.
enum ViceAction { Remove = 1, Appoint = 2 };

GuildModule& guildModule() {
    return *GuildModule::getInstance();
}

const GuildConfig* levelConfig(int level) {
    return GuildConfigManager::getInstance()->getConfigByGuildLevel(level);
}

bool isTopLevel() {
    return ownGuild().level >= GuildConfigManager::getInstance()->getMaxLevel();
}

// The price of leaving a level stands in that level's own entry, not in the next one's. Without an
// entry it is 0.
int upgradePrice() {
    const GuildConfig* config = levelConfig(ownGuild().level);
    return config ? config->upgradtNeddCredits : 0;
}

// Asks the module's member list and not the row. An id that is not in the list counts as a plain
// member.
GuildDuty dutyOf(UserId userId) {
    const GuildMember* member = guildModule().getMemberByUserID(userId);
    return member ? member->duty : GuildDuty::Member;
}

// Hands the predicate the cell itself, not the pointer that holds it, and returns the end iterator
// when no row matches.
template <class Rows>
auto findRow(Rows& rows, auto predicate) {
    return std::ranges::find_if(rows, [&](const auto& row) { return predicate(*row); });
}

}  // namespace

GuildManageCell::GuildManageCell(Type type, const GuildMember& member) : m_type(type) {
    startWork(member);
}

void GuildManageCell::startWork(const GuildMember& member) {
    addFixedLayout("res/Module/GuildManage/GuildManageCell.ExportJson");
    setSize(kRowSize);
    setTouchable(true);
    m_userId = member.userId;

    const bool applicant = m_type == Type::Applicant;
    if (applicant) {
        for (const char* name : {"numberTag", "numberLabel", "presidentImage"}) setVisible(name, false);
        // For an applicant the info label shows the level instead of the contribution, so the tag
        // beside it needs another picture.
        setImage("infoTag", "GuildManageCell_tagLevel.png");
        setVisible("nameTag", true);
        onTap("agreeBtn", [this] { confirmApplication(true); });
        onTap("refuseBtn", [this] { confirmApplication(false); });
    }
    // Set for both kinds of row, so a member's row loses the two answer buttons.
    for (const char* button : {"agreeBtn", "refuseBtn"}) setShown(button, applicant);
    setVisible("lvLabel", !applicant);
    for (const char* name : {"onlineTimeTag", "onlineTimeLabel", "lastContributeTag", "lastContributeLabel"}) {
        setVisible(name, false);
    }
    setText("nameLabel", member.nickName);
    setText("zhandouliLabel", member.fightingPower());
    if (applicant) {
        setText("infoLabel", formatText("Lv.%d", member.level));
    } else {
        setText("infoLabel", member.contribution);
        setText("lvLabel", formatText("Lv.%d", member.level));
        // Positions count from 0, so the first member is numbered 1.
        setText("numberLabel", member.position + 1);
        setGuildDuty(member.duty);
    }
}

void GuildManageCell::setGuildDuty(GuildDuty duty) {
    // Kept in the row so that setViceCall can find the vice president's row when the answer names
    // nobody.
    m_duty = duty;
    const bool officer = duty == GuildDuty::President || duty == GuildDuty::VicePresident;
    setVisible("presidentImage", officer);
    if (officer) {
        setImage("presidentImage",
                 duty == GuildDuty::President ? "GuildManageCell_president.png" : "GuildManageCell_vicePresident.png");
    }
}

void GuildManageCell::confirmApplication(bool accept) {
    playClickSound();
    // The row stays until the handled event reaches removeApplicationCell, so a refused request
    // leaves the applicant in the list.
    guildModule().confirmJoinGuildRequest(ownGuildId(), m_userId, accept ? ConfirmOP::Accept : ConfirmOP::Refuse,
                                          false);
}

void GuildManageCell::setSelected(bool selected) {
    Widget* light = find("selectedLight");
    // The pulse below repeats without end. It has to be stopped before the light is hidden, and
    // before a new one starts, or two would run on one light.
    light->stopAllActions();
    light->setVisible(selected);
    if (!selected) return;
    // One round takes 2.7 seconds: 1 to fade in, 0.7 at full light and 1 to fade out.
    light->runAction(repeatForever(sequence({easeOut(fadeIn(1), 1), delay(0.7f), easeIn(fadeOut(1), 1)})));
}

GuildManageUI::GuildManageUI() {
    useResource("res/Module/GuildManage/GuildManage0.plist");
    observe(Event::GuildApplicantsLoaded, [this] { getApplicationsCall(); });
    observe(Event::GuildApplicantHandled, [this](auto* payload) { removeApplicationCell(payload); });
    observe(Event::GuildInfoLoaded, [this] { getGuildInfoCall(); });
    // An upgrade needs no handler of its own, as the refresh reads level, credits and limits
    // afresh from the own guild.
    observe(Event::GuildUpgraded, [this] { getGuildInfoCall(); });
    observe(Event::KeyboardShown, [this](auto* payload) { iOSKeyboardShowCall(payload); });
    observe(Event::GuildManagedMembersLoaded, [this] { getMembersCall(); });
    observe(Event::GuildViceChairmanChanged, [this](auto* payload) { setViceCall(payload); });
    observe(Event::GuildMemberFired, [this](auto* payload) { fireMemberCall(payload); });
    // Comes after the observers because it opens the state tab, which sends the first request.
    startWork();
}

void GuildManageUI::startWork() {
    addLayout("res/Module/GuildManage/GuildManage.ExportJson");
    onTap("closeBtn", [this] { close(); });
    // The handler keeps only the pointer to the tab's name, which is enough because string
    // literals last as long as the program.
    for (const char* tab : {"tab_state", "tab_member", "tab_check"}) onTap(tab, [this, tab] { tabPressed(tab); });
    onTap("upgradeBtn", [this] { upgradeGuild(); });
    onTap("disbandBtn", [this] { disbandGuild(); });
    onTap("viceButton", [this] { viceBtnClick(); });
    onTap("fireBtn", [this] { fireBtnClick(); });

    for (const char* edit : {"editAnnouncementBtn", "editDeclarationBtn"}) setVisible(find(edit), false);
    for (const char* unused : {"sortBtn", "refuseAllBtn"}) setShown(unused, false);
    addTextInput(m_notice, "announcementInput", "announcementTextView");
    addTextInput(m_declaration, "declarationInput", "declarationTextView");

    for (const char* block : {"block_state", "block_member", "block_check"}) {
        // Visibility is set once here; from then on tabPressed switches between the blocks with
        // setEnabled alone.
        setVisible(find(block), true);
        find(block)->setEnabled(false);
    }
    if (ownGuild().duty == GuildDuty::VicePresident) {
        // Neither tabPressed nor updateMemberView touches this button, so it stays unusable for a
        // vice president while the screen is open.
        setUsable("disbandBtn", false);
        setUsable("viceButton", false);
    }
    tabPressed("tab_state");
}

// An unseen field over the label, which shows what is typed.
void GuildManageUI::addTextInput(VNInputView*& input, const char* name, const char* textView) {
    Widget* label = find(textView);
    input = VNInputView::create(label->size());
    input->setName(name);
    input->setMaxLength(kLongestText);
    input->setPosition(label->position() - Vec2{label->size().width / 2, label->size().height / 2});
    input->setVisible(false);
    input->addStartEditEvent([this](VNInputView* field) { inputViewStartEdit(field); });
    input->addTextChangedEvent([this](VNInputView* field) { inputViewTextChanged(field); });
    input->addEditDonedEvent([this](VNInputView* field) { inputViewEditDone(field); });
    label->parent()->addChild(input);
}

void GuildManageUI::tabPressed(const std::string& tab) {
    // The open tab cannot be pressed again until another one is chosen, which keeps it from being
    // cleared and requested twice. The loop below frees the others.
    setUsable(tab, false);
    // The rows go, and with them whatever pointed at them.
    m_selected = nullptr;
    m_memberRows.clear();
    m_applicantRows.clear();
    m_memberTable = nullptr;
    m_applicantTable = nullptr;
    find("memberListBlock")->removeAllChildren();
    find("applicantsListBlock")->removeAllChildren();
    setText("memberNumLabel", "");
    // Nothing is selected any more, so both member buttons stay off until updateMemberView judges
    // them again.
    setUsable("fireBtn", false);
    setUsable("viceButton", false);

    const std::pair<const char*, const char*> tabs[] = {
        {"tab_state", "block_state"}, {"tab_member", "block_member"}, {"tab_check", "block_check"}};
    for (const auto& [other, block] : tabs) {
        if (other != tab) setUsable(other, true);
        find(block)->setEnabled(other == tab);
    }

    if (tab == "tab_state") {
        // Blanked first, so that old figures are not taken for current ones while the answer is on
        // its way.
        for (const char* name : {"guildCreditslLabel", "upgradeCreditslLabel", "guildLevelLabel", "rankLabel",
                                 "nowMemberLabel", "nextMemberLabel", "announcementTextView", "declarationTextView"}) {
            setText(name, "");
        }
        m_notice->setText("");
        m_declaration->setText("");
        guildModule().getGuildInfo(0);
    } else if (tab == "tab_member") {
        guildModule().getMemberList(ownGuildId());
    } else {
        guildModule().getApplicantsList(ownGuildId());
    }
}

void GuildManageUI::getGuildInfoCall() {
    const GuildMes& guild = ownGuild();
    setText("guildCreditslLabel", guild.credits);
    setText("upgradeCreditslLabel", upgradePrice());
    setText("rankLabel", guild.ranking == kNotRanked ? localized("ActivitieCharge_noRank")
                                                     : std::to_string(saturatingAdd(guild.ranking, 1)));
    setText("guildLevelLabel", formatText("Lv.%d", guild.level));
    setText("nowMemberLabel", formatText("%d/%d", guild.members, guild.memberLimit));
    // At the top level there is no next level to pay for, so the price written above is wiped
    // again.
    if (isTopLevel()) {
        setText("nextMemberLabel", localized("guild_topLevel"));
        setText("upgradeCreditslLabel", "");
    } else {
        // A guild at level 3 shows the member limit of level 4. If that level has no entry, the
        // present limit is shown.
        const GuildConfig* next = levelConfig(guild.level + 1);
        setText("nextMemberLabel", formatText("%d/%d", guild.members, next ? next->maxPlayer : guild.memberLimit));
    }
    setText("announcementTextView", guild.notice);
    setText("declarationTextView", guild.declaration);
}

void GuildManageUI::upgradeGuild() {
    playClickSound();
    // Tested before the credits, so that a guild at the top is not told to collect more. The cast
    // to void drops alert's result, which lets the call stand in a return.
    if (isTopLevel()) return void(alert(localized("guild_topLevel")));
    // Credits equal to the price are enough: with a price of 500, 499 is refused and 500 goes
    // through.
    if (ownGuild().credits < upgradePrice()) return void(alert(localized("guild_creditsNotEnough")));
    guildModule().upgradeGuild(ownGuildId());
}

void GuildManageUI::close() {
    playClickSound();
    closePopup(this);
}

// Disbanding is not offered: the officers only hear why.
void GuildManageUI::disbandGuild() {
    playClickSound();
    alert(localized(std::to_string(static_cast<int>(RetCode::E_GUILD_DISABLED))));
}

Widget* GuildManageUI::labelOf(VNInputView* input) {
    return find(input == m_notice ? "announcementTextView" : "declarationTextView");
}

void GuildManageUI::inputViewStartEdit(VNInputView* input) {
    // Guild data is written to the label and not to the field, so the field takes over the label's
    // text before the first key is typed.
    input->setText(labelOf(input)->text());
}

void GuildManageUI::inputViewTextChanged(VNInputView* input) {
    setWidgetText(labelOf(input), input->getText());
}

void GuildManageUI::inputViewEditDone(VNInputView* input) {
    // The label already holds the typed text, since inputViewTextChanged copies each change there,
    // so it is the label that is sent.
    if (input == m_notice) {
        guildModule().changeAnnouncement(ownGuildId(), find("announcementTextView")->text());
    } else {
        guildModule().changeDeclaration(ownGuildId(), find("declarationTextView")->text());
    }
    // Brings the block back down to where it was before iOSKeyboardShowCall moved it.
    Widget* block = find("block_state");
    block->runAction(easeInOut(moveTo(kBlockMoveSeconds, {0, 0}), 1));
}

// Moves the block so that the field being edited sits just above the keyboard.
void GuildManageUI::iOSKeyboardShowCall(engine::Object* payload) {
    // The height comes as a float; a whole number will do as well.
    const float keyboard = payloadAs<engine::Integer>(payload) ? static_cast<float>(payloadInt(payload))
                                                               : payloadFloat(payload, kKeyboardWithoutHeight);
    // Stays 0 when neither field is being edited, which sends the block to its resting place.
    float y = 0;
    for (auto [input, label] : {std::pair{m_notice, "announcementTextView"}, {m_declaration, "declarationTextView"}}) {
        if (!input->isEditing()) continue;
        // With a keyboard of 500 and a board 200 high at 300, y is 500 - 300 + 100 + 10 = 310. The
        // board's lower edge then goes from 200 to 510, 10 above the keyboard.
        const Node* board = find(label)->parent();
        // The field's board comes to rest just above the keyboard, lowered as well as lifted.
        y = keyboard - board->positionY() + board->size().height / 2 + kAboveKeyboard;
    }
    Widget* block = find("block_state");
    // The keyboard can report its height again during a move; without the stop, two moves would
    // pull at the block together.
    block->stopAllActions();
    block->runAction(easeInOut(moveTo(kBlockMoveSeconds, {0, y}), 1));
}

void GuildManageUI::getMembersCall() {
    // Worked out anew from the list, so a vice president from an earlier load does not linger in
    // the flag.
    m_vicePresent = false;
    m_selected = nullptr;
    m_memberRows.clear();
    for (const GuildMember& member : guildModule().getMembers()) {
        // The row list holds the reference that keeps the cell alive; the tap handler and the
        // selection use the plain pointer.
        GuildManageCell* row = m_memberRows.emplace_back(GuildManageCell::create(GuildManageCellType::Member, member));
        if (member.duty == GuildDuty::VicePresident) m_vicePresent = true;
        onTap(row, [this, row] { selectCell(row); });
    }
    Widget* block = find("memberListBlock");
    // The members can be loaded again while the tab is open, so the earlier table goes before the
    // new one is added.
    block->removeAllChildren();
    m_memberTable = VNTableView::create(m_memberRows, block->size(), kRowExtent, kListEndGap,
                                        VNScrollDirection::Vertical, kListStartGap);
    block->addChild(m_memberTable);
    updateMemberView();
}

void GuildManageUI::selectCell(GuildManageCell* row) {
    // The old light goes out first. Tapping the selected row again just restarts its pulse.
    if (m_selected) m_selected->setSelected(false);
    row->setSelected(true);
    m_selected = row;
    updateMemberView();
}

void GuildManageUI::updateMemberView() {
    auto* vice = find<Button>("viceButton");
    const bool president = ownGuild().duty == GuildDuty::President;
    // While there is a vice president the button can only remove, whichever row is selected, so a
    // second one cannot be appointed from here.
    if (president && m_vicePresent) {
        vice->setPictures("GuildManage_removeVice.png", "GuildManage_removeVicePress.png",
                          "GuildManage_setViceDis.png");
        setUsable(vice, true);
        vice->setTag(ViceAction::Remove);
    } else {
        vice->setPictures("GuildManage_setVice.png", "GuildManage_setVicePress.png", "GuildManage_setViceDis.png");
        // Appointing takes a president, a selected row and a plain member in it. With no selection
        // the test stops before the pointer is used.
        const bool canAppoint = president && m_selected && dutyOf(m_selected->userId()) == GuildDuty::Member;
        setUsable(vice, canAppoint);
        if (canAppoint) vice->setTag(ViceAction::Appoint);
    }
    // Officers cannot be dismissed from here, whoever is looking; the vice president has to be
    // removed from office first.
    setUsable("fireBtn", m_selected && dutyOf(m_selected->userId()) == GuildDuty::Member);
}

void GuildManageUI::viceBtnClick() {
    const int action = find("viceButton")->tag();
    if (action == ViceAction::Remove) {
        // The one to remove comes from the module and not from the selection, which may be empty
        // or on another member.
        if (const GuildMember* vice = guildModule().getVicePresident()) {
            guildModule().setViceChairman(ownGuildId(), vice->userId, true);
        }
    } else if (action == ViceAction::Appoint && m_selected) {
        guildModule().setViceChairman(ownGuildId(), m_selected->userId(), false);
    }
}

void GuildManageUI::fireBtnClick() {
    if (!m_selected) return;
    confirm(localized("guild_confirmFire"), [this] { confirmFireMember(); });
}

void GuildManageUI::confirmFireMember() {
    // Checked again because the selection may have been cleared while the question was open, for
    // instance by a reload of the members.
    if (m_selected) guildModule().fireMember(ownGuildId(), m_selected->userId());
}

void GuildManageUI::setViceCall(engine::Object* payload) {
    // The payload is the new vice president's id as text, and 0 says that the office is now empty.
    const UserId userId = converStringToInt64(payloadText(payload));
    m_vicePresent = userId != 0;
    // An id leads straight to its row. With 0 the answer does not say who lost the office, so the
    // row still marked as vice president is looked for.
    const auto row = userId != 0
                         ? findRow(m_memberRows, [&](const GuildManageCell& cell) { return cell.userId() == userId; })
                         : findRow(m_memberRows, [](const GuildManageCell& cell) {
                               return cell.getGuildDuty() == GuildDuty::VicePresident;
                           });
    // There may be no such row, for instance after a change of tab; the flag above is up to date
    // all the same.
    if (row != m_memberRows.end()) (*row)->setGuildDuty(userId != 0 ? GuildDuty::VicePresident : GuildDuty::Member);
    updateMemberView();
}

void GuildManageUI::fireMemberCall(engine::Object* payload) {
    const UserId userId = converStringToInt64(payloadText(payload));
    if (m_selected) m_selected->setSelected(false);
    // Cleared whoever was dismissed, and before the row is erased, so it cannot be left pointing
    // at a cell that is gone.
    m_selected = nullptr;
    const auto row = findRow(m_memberRows, [&](const GuildManageCell& cell) { return cell.userId() == userId; });
    if (row != m_memberRows.end() && m_memberTable) {
        // The table is told first, while the iterator still leads to the cell; erasing the row
        // makes that iterator invalid.
        m_memberTable->deleteCellWithAnimation(*row, true);
        m_memberRows.erase(row);
    }
    updateMemberView();
}

void GuildManageUI::getApplicationsCall() {
    m_applicantRows.clear();
    for (const GuildMember& applicant : guildModule().getApplicants()) {
        m_applicantRows.emplace_back(GuildManageCell::create(GuildManageCellType::Applicant, applicant));
    }
    Widget* block = find("applicantsListBlock");
    block->removeAllChildren();
    m_applicantTable = VNTableView::create(m_applicantRows, block->size(), kRowExtent, kListEndGap,
                                           VNScrollDirection::Vertical, kListStartGap);
    block->addChild(m_applicantTable);
}

void GuildManageUI::removeApplicationCell(engine::Object* payload) {
    const UserId userId = converStringToInt64(payloadText(payload));
    // Id 0 stands for all the applicants at once, so the whole list is emptied without animation.
    if (userId == 0) {
        m_applicantRows.clear();
        m_applicantTable = nullptr;
        find("applicantsListBlock")->removeAllChildren();
        return;
    }
    const auto row = findRow(m_applicantRows, [&](const GuildManageCell& cell) { return cell.userId() == userId; });
    // The answer can come after the tab was left, when rows and table are gone, and then there is
    // nothing to remove.
    if (row == m_applicantRows.end() || !m_applicantTable) return;
    m_applicantTable->deleteCellWithAnimation(*row, true);
    m_applicantRows.erase(row);
}
