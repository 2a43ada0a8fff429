#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Notifications.h"
#include "features/pvp/model/TavernRankings.h"

// One floor of the floor list. Floors are known by their place in that list, counted from 0.
struct PubFloor {
    int floor = -1;
    int capacity = 0;
    int cur = 0;  // players on it now

    static PubFloor fromJson(const json::Value& record);
    int getFloor() const { return floor; }
    int getCapacity() const { return capacity; }
    int getCur() const { return cur; }
};

// The tavern as the server tells it: the floors, who stands on the current one, the rankings, the brawl's phase, and
// whether somebody attacked the player. It lives only while the tavern screen does, which destroys it.
class TavernModule : public Observer {
public:
    static TavernModule* getInstance();
    static bool exists();
    // Sends the leave request and forgets everything.
    static void destroyInstance();

    const std::vector<PubFloor>& getfloorArray() const { return m_floors; }
    void setfloorArray(std::vector<PubFloor> floors) { m_floors = std::move(floors); }
    // The figure records of the floor entered last, in the server's order.
    const std::vector<json::Value>& getavatarArray() const { return m_avatars; }
    void setavatarArray(std::vector<json::Value> records) { m_avatars = std::move(records); }
    const std::optional<PubUserRank>& getPubUserRank() const { return m_streakRanking; }
    void setPubUserRank(PubUserRank ranking) { m_streakRanking = std::move(ranking); }
    const std::optional<TaskUserRank>& getTaskUserRank() const { return m_taskRanking; }
    void setTaskUserRank(TaskUserRank ranking) { m_taskRanking = std::move(ranking); }
    const std::optional<bool>& getNewBattle() const { return m_newBattle; }
    // Tells the tavern screen (12114) as well.
    void setNewBattle(bool attacked);
    // 3 while the brawl is fighting.
    int getEBrawlState() const { return m_brawlState; }
    // -1 until a floor is known.
    int getNowFloor() const { return m_nowFloor; }
    void setNowFloor(int floor) { m_nowFloor = floor; }

    // -1 lets the server choose, or keeps the current floor once there is one.
    void enterTaven(int floor, bool = false);
    void LeavePub();
    void getFloorInfo();
    void getTaskRankingRequest();
    void getPubConWinRankingRequest();

    ~TavernModule() override;

private:
    TavernModule();

    void onFloorEntered(engine::Object* payload);
    void onFloorList(engine::Object* payload);
    void onTaskRanking(engine::Object* payload);
    void onStreakRanking(engine::Object* payload);
    void onFloorPush(engine::Object* payload);

    std::vector<PubFloor> m_floors;
    std::vector<json::Value> m_avatars;
    std::optional<PubUserRank> m_streakRanking;
    std::optional<TaskUserRank> m_taskRanking;
    std::optional<bool> m_newBattle;
    int m_brawlState = 0;
    int m_nowFloor = -1;
};
