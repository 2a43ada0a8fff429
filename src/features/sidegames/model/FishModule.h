#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Notifications.h"
#include "data/items/PropMes.h"
#include "features/battle/sim/BattleDelegate.h"
#include "features/battle/sim/BattleModule.h"
#include "features/sidegames/model/FishingRecords.h"

// The fishing lake as the client knows it: the fishery shown, its seats and onlookers, the rod in hand, and the seat
// being fought over. Whether the player fishes, and where, is UserInfo's fishery index.
class FishModule : public Model<FishModule>, public BattleDelegate {
public:
    using Seats = std::vector<engine::RefPtr<FishingPosition>>;

    /// Another role signed in: no seat, onlooker, rod or contest is known, and the pond is the one shown.
    void forgetRole();

    void getFisheryInfos();
    void getFisheryState();
    void getFishingItem();
    void useFishingItem(PropMes* rod);
    /// A free seat is simply taken; an occupied one is fought for.
    void grabFishingSeat(int pos);
    void stopFishing();
    void getFishingAward();

    static std::string getFisheryName(FisheryType fishery);
    static std::string getFisheryName(int fishery) { return getFisheryName(static_cast<FisheryType>(fishery)); }
    /// Minutes: the first rod's own, then a full one for each rod after it.
    static int rodTimeLeft(const PropMes& rod);

    const Seats& seats() const { return m_seats; }
    /// Null for an index outside the list.
    FishingPosition* seatAt(int pos) const;
    /// The index of the seat that the user holds; -1 for none.
    int seatOf(std::uint64_t userId) const;
    /// The onlookers' figure records.
    const std::vector<json::Value>& onlookers() const { return m_onlookers; }
    PropMes* fishingItem() const { return m_fishingItem.get(); }

    void reloadFishingSeatData(FishingPosition* newSeat);
    /// Run once the battle scene is left.
    void showBattleOverCall();

    // BattleDelegate
    void sendBattleOver(bool win, unsigned randomFactor) override;
    void sendFriendRequest(bool arenaWin) override;
    bool isPVP() override { return true; }

    /// The fishery shown. The home page's button and the fishery list choose it.
    int m_fgIdx = 0;

private:
    friend Singleton;
    FishModule();

    void fisheriesLoaded(engine::Object* payload);
    void fisheryLoaded(engine::Object* payload);
    void rodLoaded(engine::Object* payload);
    void rodEquipped(engine::Object* payload);
    void seatTaken(engine::Object* payload);
    void contestAnswered(engine::Object* payload);
    void verifyFGBattleResponse(engine::Object* payload);
    void stopped(engine::Object* payload);
    void awardArrived(engine::Object* payload);
    json::Value seatRequest() const;

    int m_grabPos = 0;
    std::uint64_t m_destUserId = 0;
    engine::RefPtr<FishingPosition> m_battleSeat;
    engine::RefPtr<PropMes> m_usingItem;
    engine::RefPtr<PropMes> m_fishingItem;
    Seats m_seats;
    std::vector<json::Value> m_onlookers;
};
