/*
 * Ties the mails on display to their cells through one member: m_box picks both the list that
 * mails() takes from MailModule and the vector that cells() returns, so changing it switches the
 * two together. The opened mail is tracked apart from them, by m_openCell and m_openLayer.
 */
#pragma once

#include <array>
#include <vector>

#include "features/social/model/MailModule.h"
#include "features/social/ui/MailCell.h"
#include "toolkit/Screen.h"

class VNTableView;

// The mailbox: one box at a time, a mail opened over it, its attachments received, deleted or cleared away.
class MailUI : public Screen {
public:
    static MailUI* create() { return engine::make<MailUI>(); }
    MailUI();
    ~MailUI() override;

private:
    using Cells = std::vector<RefPtr<MailCell>>;

    void startWork();
    void tabBtnClick(MailType box);
    void reloadView();
    void reloadMailNumLabel();
    void checkTips();
    void openMail(MailCell* cell);
    void fillOpenedMail(Mail* mail);
    void fillAttachments(Widget* block, Mail* mail);
    void closeOpenedMail();
    void getMailItems();
    void deleteMail();
    void clearAllMails();
    void confirmClearAll();
    void showHeroInfo(Widget* slot);
    void showEquipInfo(Widget* slot);
    void readCall(engine::Object* payload);
    void getItemsCall();
    void deleteCall();
    void clearAllCall();
    void close();

    const Mails& mails() const { return MailModule::getInstance()->getMails(m_box); }
    // The box's number is the index, and at() throws for a number other than 0 or 1, so a further
    // box needs a longer m_cells.
    Cells& cells() { return m_cells.at(static_cast<std::size_t>(m_box)); }

    MailType m_box = MailType::System;
    std::array<Cells, 2> m_cells;
    RefPtr<VNTableView> m_list;
    RefPtr<MailCell> m_openCell;
    RefPtr<Screen> m_openLayer;
    bool m_opening = false;
};
