/*
 * Declares a list row that knows its player's id and what its buttons look like, but not what they
 * do. The list's owner picks a FriendCellType, which decides the buttons on show, and then sets a
 * handler for those it wants to react to.
 */
#pragma once

#include <array>
#include <functional>

#include "features/social/model/FriendCellMes.h"
#include "toolkit/Screen.h"

// Which buttons a row offers.
enum class FriendCellType : int {
    Friend = 0,      // give stamina
    Request = 1,     // accept or refuse
    Stranger = 2,    // ask to be friends
    Selectable = 3,  // a check box
    Giver = 4,       // claim their gift
};

// One player in the friends screen's lists.
class FriendCell : public Panel {
public:
    using Handler = std::function<void(FriendCell*)>;
    // Indexes m_handlers. SlotCount has to stay last, as it gives the array its size; a new slot
    // goes before it.
    enum Slot : std::size_t { Agree, Refuse, Apply, CheckSelected, CheckUnselected, Gift, Receive, SlotCount };

    static FriendCell* create(const FriendCellMes& record, FriendCellType type) {
        return engine::make<FriendCell>(record, type);
    }
    FriendCell(const FriendCellMes& record, FriendCellType type);

    UserId getUserId() const { return m_userId; }
    Button* getGiftButton() { return find<Button>("giftStaminaBtn"); }
    Button* getReceiveButton() { return find<Button>("receiveBtn"); }

    void setHeadAvatar(const FriendCellMes& record);
    // Setting a slot again replaces its former handler.
    void setHandler(Slot slot, Handler handler) { m_handlers.at(slot) = std::move(handler); }
    // What the row's buttons do, one setter each.
    void addAgreeBtnCall(Handler handler) { setHandler(Agree, std::move(handler)); }
    void refuseBtnCall(Handler handler) { setHandler(Refuse, std::move(handler)); }
    void applyBtnCall(Handler handler) { setHandler(Apply, std::move(handler)); }
    void checkBtnselectedCall(Handler handler) { setHandler(CheckSelected, std::move(handler)); }
    void checkBtnunSelectedCall(Handler handler) { setHandler(CheckUnselected, std::move(handler)); }
    void addGiftStaminaBtnCall(Handler handler) { setHandler(Gift, std::move(handler)); }
    void addreceiveStaminaBtnCall(Handler handler) { setHandler(Receive, std::move(handler)); }

private:
    void fire(Slot slot);
    void showProfile();

    // Handlers get the row itself and read the player from this id, so they need not capture the
    // record.
    UserId m_userId;
    std::array<Handler, SlotCount> m_handlers;
};
