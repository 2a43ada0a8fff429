/*
 * Declares a screen that keeps two lists of rows, one of members and one of applicants, each
 * beside its own table view, together with the row type they share. Both types are made through
 * create(), which hands its arguments on to engine::make. A row carries its kind, user id and
 * duty, so code that holds a row can ask it directly.
 */
#pragma once

#include "features/social/model/GuildRecords.h"
#include "toolkit/Screen.h"

class VNInputView;
class VNTableView;

enum class GuildManageCellType { Member = 0, Applicant = 1 };

/// One member or applicant in the officers' hall.
class GuildManageCell : public Panel {
public:
    using Type = GuildManageCellType;

    static GuildManageCell* create(Type type, const GuildMember& member) {
        return engine::make<GuildManageCell>(type, member);
    }
    GuildManageCell(Type type, const GuildMember& member);

    Type type() const { return m_type; }
    UserId userId() const { return m_userId; }
    GuildDuty getGuildDuty() const { return m_duty; }
    void setGuildDuty(GuildDuty duty);
    void setSelected(bool selected);

private:
    void startWork(const GuildMember& member);
    void confirmApplication(bool accept);

    // The kind has a getter but no public setter, while the duty can be changed on a live row.
    Type m_type;
    UserId m_userId = 0;
    GuildDuty m_duty = GuildDuty::Member;
};

/// The officers' hall: the guild's state, its members and its applicants.
class GuildManageUI : public Screen {
public:
    static GuildManageUI* create() { return engine::make<GuildManageUI>(); }
    GuildManageUI();

private:
    using Rows = std::vector<RefPtr<GuildManageCell>>;

    void startWork();
    // Takes the pointer by reference, so the method can set the caller's own field.
    void addTextInput(VNInputView*& input, const char* name, const char* textView);
    Widget* labelOf(VNInputView* input);
    void close();
    void disbandGuild();
    void tabPressed(const std::string& tab);
    void getGuildInfoCall();
    void upgradeGuild();
    void iOSKeyboardShowCall(engine::Object* payload);
    void inputViewStartEdit(VNInputView* input);
    void inputViewTextChanged(VNInputView* input);
    void inputViewEditDone(VNInputView* input);

    void getMembersCall();
    void selectCell(GuildManageCell* row);
    void updateMemberView();
    void viceBtnClick();
    void fireBtnClick();
    void confirmFireMember();
    void setViceCall(engine::Object* payload);
    void fireMemberCall(engine::Object* payload);

    void getApplicationsCall();
    void removeApplicationCell(engine::Object* payload);

    VNInputView* m_notice = nullptr;
    VNInputView* m_declaration = nullptr;
    Rows m_memberRows;
    Rows m_applicantRows;
    RefPtr<VNTableView> m_memberTable;
    RefPtr<VNTableView> m_applicantTable;
    // A plain pointer that holds no reference: it is good only while something else, such as
    // m_memberRows, keeps the row alive.
    GuildManageCell* m_selected = nullptr;
    bool m_vicePresent = false;
};
