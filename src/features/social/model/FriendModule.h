#pragma once

#include "base/Notifications.h"
#include "features/social/model/ActionSrc.h"
#include "features/social/model/ConfirmOP.h"
#include "features/social/model/FriendCellMes.h"

// The player's friends, those who ask to be, those who might be, and their gifts of stamina.
// Every limit is the server's to enforce.
class FriendModule : public Model<FriendModule> {
public:
    const Friends& getFriendArray() const { return m_friends.players; }
    const Friends& getRequestDealWithArray() const { return m_requests.players; }
    // The server's recommendations.
    const Friends& getApplyArray() const { return m_recommended.players; }
    const Friends& getSearchFriendArray() const { return m_found; }
    const Friends& getStaminaGivers() const { return m_givers; }

    int getNowFriendNum() const { return static_cast<int>(m_friends.players.size()); }
    int getTotalFriendNum() const { return m_friendLimit; }
    // What others type to find the player.
    const std::string& getSearchID() const { return m_searchId; }
    bool isMyFriend(UserId userId) const;
    // No more gifts may be claimed today.
    bool isReceivingDisabled() const { return m_receivingDisabled; }
    void countStaminaGift(UserId friendId);

    // Another role signed in: no list is loaded, and no gift is known.
    void forgetRole();

    // Loads the first three lists afresh; Event::FriendListsLoaded follows the last of them.
    void sendMesInFriend();
    void sendMesGetFriend();
    void sendMesGetAddNewFriend();
    void sendMesGetSystemRecommendFriend();
    void searchMesFriend(const std::string& text);
    void applyBuddyRequest(UserId destUserId, ActionSrc source, bool arenaWin);
    void sendMesConfirmBuddyRequest(UserId destUserId, ConfirmOP confirmOp);
    void deleteBuddyRequest(UserId destUserId);

    void giftStaminaRequest(UserId destUserId);
    void getReceivedStaminaList();
    // `pos` counts among the gifts that are still unclaimed.
    void receivedStamina(int pos);

private:
    struct List {
        Friends players;
        bool loaded = false;
    };

    friend Singleton;
    FriendModule();

    void onFriendList(engine::Object* payload);
    void onList(List& list, engine::Object* payload);
    void onSearchResult(engine::Object* payload);
    void onRequestSent(engine::Object* payload);
    void onRequestConfirmed(engine::Object* payload);
    void onFriendDeleted(engine::Object* payload);
    void onGiftSent(engine::Object* payload);
    void onGiftList(engine::Object* payload);
    void onGiftClaimed(engine::Object* payload);
    void announceIfLoaded() const;

    bool m_receivingDisabled = false;
    Friends m_givers;
    int m_friendLimit = 0;
    std::string m_searchId;
    List m_friends;
    List m_requests;
    List m_recommended;
    Friends m_found;
};
