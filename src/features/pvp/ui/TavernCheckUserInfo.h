#pragma once

#include <cstdint>

#include "toolkit/Screen.h"

/// Who the bubble is over: a player in the tavern, or an onlooker or a seat holder at the fishing lake.
enum class UserInfoType : int {
    Tavern = 0,
    FishingOnlooker = 1,  // holds no seat: nothing to contest
    FishingSeatHolder = 2,
};

/// The four actions around another player's figure: view, chat, challenge or contest the seat, befriend.
/// It follows its sync node, the figure's button, whose name is the player's id. Closing posts
/// Event::CloseActionBubble; the owning screen answers with Event::RemoveActionBubble, which takes it away.
class TavernCheckUserInfo : public Panel {
public:
    static TavernCheckUserInfo* create(UserInfoType type);
    explicit TavernCheckUserInfo(UserInfoType type);
    ~TavernCheckUserInfo() override;

    /// Where it stands from the figure's foot.
    static constexpr Vec2 kOffset{-145, 50};

    void setSyncNode(Widget* node) { m_syncNode = node; }
    Widget* getSyncNode() const { return m_syncNode.get(); }
    UserInfoType type() const { return m_type; }

    std::uint64_t m_targetUserId = 0;

    void Callbackclose();
    void CallbackshowEquip();
    void CallbackChat();
    void CallbackSowrd();
    void CallbackFriends();

private:
    void CallbackremoveFromParent();
    void CallbackupdateSyncPos();
    std::uint64_t syncNodeUserId() const;

    UserInfoType m_type;
    WeakPtr<Widget> m_syncNode;
};
