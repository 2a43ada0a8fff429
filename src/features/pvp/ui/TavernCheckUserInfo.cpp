/*
 * Puts four action buttons around another player's figure and carries out the one pressed. The
 * constructor spreads the buttons out and starts a sync that keeps the bubble on its node. The
 * opener must set both the sync node and the target id after creation: chat uses the target id,
 * while challenge and befriend read the id from the node's name. Closing takes two events, so
 * after a close is posted the handlers touch no member.
 */
#include "features/pvp/ui/TavernCheckUserInfo.h"

#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/common/ui/AvatarBase.h"
#include "features/home/model/avatarPosition.h"
#include "features/pvp/model/TavernModule.h"
#include "features/social/model/ChatModule.h"
#include "features/social/model/FriendModule.h"
#include "features/social/model/OtherInfoModule.h"

namespace {

constexpr float kOpenSeconds = 0.1f;
// The buttons start in the middle of the four places, each of which lies 105 units away along one
// axis: 250 - 145 = 105 and 145 - 40 = 105.
constexpr Vec2 kButtonsStart{145, 145};

struct ButtonPlace {
    const char* name;
    Vec2 place;
};
constexpr ButtonPlace kButtonPlaces[] = {
    {"Show", {145, 250}}, {"Chat", {250, 145}}, {"Sword", {145, 40}}, {"Friends", {40, 145}}};

constexpr int kBrawlFightingPhase = 3;

}  // namespace

TavernCheckUserInfo* TavernCheckUserInfo::create(UserInfoType type) {
    return engine::make<TavernCheckUserInfo>(type);
}

TavernCheckUserInfo::TavernCheckUserInfo(UserInfoType type) : m_type(type) {
    observe(Event::RemoveActionBubble, [this] { CallbackremoveFromParent(); });
    // The figure may walk while the bubble is open, so its place is worked out again 60 times a
    // second.
    schedule("sync", 1.f / 60, [this](float) { CallbackupdateSyncPos(); });

    onTap(addFixedLayout("res/Module/Tavern/TavernCheckUserInfo_1.ExportJson"), [this] { Callbackclose(); });
    Widget* background = find("background");
    background->setScale(0.001f);
    background->runAction(engine::actions::scaleTo(kOpenSeconds, 1));
    for (const auto& [name, place] : kButtonPlaces) {
        Widget* button = find(name);
        button->setPosition(kButtonsStart);
        button->runAction(engine::actions::moveTo(kOpenSeconds, place));
    }

    onClick("Show", [this] { CallbackshowEquip(); });
    onClick("Chat", [this] { CallbackChat(); });
    onClick("Sword", [this] { CallbackSowrd(); });
    onClick("Friends", [this] { CallbackFriends(); });

    if (m_type != UserInfoType::Tavern) {
        // At the lake the sword takes a seat.
        find<Button>("Sword")->setPictures("tavern_grab.png", "tavern_grabHover.png", "tavern_grab.png");
        if (m_type == UserInfoType::FishingOnlooker) setShown("Sword", false);
    }
}

TavernCheckUserInfo::~TavernCheckUserInfo() {
    stopObservingAll();
    unschedule("sync");
}

void TavernCheckUserInfo::Callbackclose() {
    post(Event::CloseActionBubble);
}

void TavernCheckUserInfo::CallbackshowEquip() {
    // The profile is asked for before closing, because removal clears the sync node that this
    // event carries.
    post(Event::ShowProfile, m_syncNode.get());
    Callbackclose();
}

void TavernCheckUserInfo::CallbackChat() {
    const Widget* node = m_syncNode.get();
    // The name comes from the plate on the figure's button; without a node or a plate the chat
    // starts with an empty name.
    const auto* plate = node ? dynamic_cast<const Label*>(node->childByTag(AvatarBase::kNamePlateTag)) : nullptr;
    startPrivateChat(m_targetUserId, plate ? plate->text() : std::string());
    Callbackclose();
}

void TavernCheckUserInfo::CallbackSowrd() {
    switch (m_type) {
        case UserInfoType::Tavern: {
            auto type = OtherInfoModule::BattleType::Tavern;
            const auto* figure = m_syncNode ? dynamic_cast<const AvatarBase*>(m_syncNode->parent()) : nullptr;
            // A challenge counts as a brawl fight when both players have state 1 set and the brawl
            // is in its fighting phase. Otherwise it stays an ordinary tavern battle, also when
            // the node is gone.
            const bool bothInBrawl =
                figure && HasState(figure->getEnumState(), 1) && HasState(UserInfo::getInstance()->getEUserState(), 1);
            if (bothInBrawl && TavernModule::getInstance()->getEBrawlState() == kBrawlFightingPhase) {
                type = OtherInfoModule::BattleType::TavernBrawl;
            }
            OtherInfoModule::getInstance()->getPubBattleDataRequest(syncNodeUserId(), type);
            return;
        }
        case UserInfoType::FishingSeatHolder: {
            // Closing forgets the node, and the lake needs it to find the seat.
            const RefPtr<Widget> node = m_syncNode.get();
            Callbackclose();
            post(Event::ContestFishingSeat, node.get());
            return;
        }
        case UserInfoType::FishingOnlooker: return;
    }
}

void TavernCheckUserInfo::CallbackFriends() {
    const std::uint64_t userId = syncNodeUserId();
    auto* friends = FriendModule::getInstance();
    // For an existing friend a tip appears and the bubble stays open; a request closes it.
    if (friends->isMyFriend(userId)) {
        post(Event::TextTip, localized("already_friends"));
        return;
    }
    friends->applyBuddyRequest(userId, ACTION_SRC_DEFAULT, false);
    Callbackclose();
}

// Runs on Event::RemoveActionBubble, whoever posts it, so the owning screen can take the bubble
// away without a press.
void TavernCheckUserInfo::CallbackremoveFromParent() {
    m_syncNode = nullptr;
    removeFromParent();
}

void TavernCheckUserInfo::CallbackupdateSyncPos() {
    const Widget* node = m_syncNode.get();
    if (!node || !node->parent()) return;
    // The node's position is relative to its figure, so both are added. A figure at (500, 300)
    // with its button at (0, 80) puts the bubble at (355, 430).
    setPosition(node->parent()->position() + node->position() + kOffset);
}

std::uint64_t TavernCheckUserInfo::syncNodeUserId() const {
    // The node is held weakly and may be gone by now; 0 then stands for no player.
    return m_syncNode ? converStringToInt64(m_syncNode->name()) : 0;
}
