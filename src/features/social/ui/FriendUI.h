#pragma once

#include <vector>

#include "features/social/model/FriendModule.h"
#include "features/social/ui/FriendCell.h"
#include "toolkit/Screen.h"

class VNTableView;

// The friends screen: friends to give stamina to, requests and strangers to answer or ask, gifts to claim, and a
// search that stands in for the requests page.
class FriendUI : public Screen {
public:
    static FriendUI* createUI() { return engine::make<FriendUI>(); }
    FriendUI();
    ~FriendUI() override;

private:
    using Rows = std::vector<RefPtr<FriendCell>>;
    struct Page {
        Rows rows;
        RefPtr<VNTableView> list;
    };

    void startWork();
    void buildSearchInput();
    void pressTab(const char* tab);
    void clearPages(bool keepStamina);
    void showList(Page& page, Size size);
    FriendCell* addRow(Page& page, const FriendCellMes& record, FriendCellType type);
    void setChatPanel(bool shown);

    void drawFriendsPage();
    void drawRequestsPage();
    void drawSearchPage();
    void drawStaminaPage();
    void checkNewTips();

    void removePlayerRow(engine::Object* payload);
    void giftAccepted(engine::Object* payload);
    void giftClaimed(engine::Object* payload);
    void receiveGift(FriendCell* row);
    void dimReceiveButtons();
    void search();
    void openKeyboard();
    void hideKeyboard();
    void refreshLabel();

    Size m_wideSize;
    Size m_shortSize;
    Widget* m_currentTab = nullptr;
    Page m_friends;
    Page m_requests;
    Page m_found;
    Page m_givers;
    RefPtr<EditBox> m_editBox;
};
