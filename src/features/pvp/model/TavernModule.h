#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Notifications.h"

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

// A row of one of the two tavern rankings. The ranking counts from 1; the server's from 0.
struct TavernRankedUser {
    int level = 0;
    std::string nickName;
    int count = 0;  // tasks done, or the win streak
    int ranking = 0;
    json::Value avatar;  // the figure record, for a screen to dress
};

struct TavernRanking {
    std::vector<TavernRankedUser> users;  // in the server's order
    int ranking = 0;                      // the player's own, from 1
    int ownCount = 0;                     // the player's own tasks done, or win streak

    static TavernRanking fromJson(const json::Value& answer, std::string_view listKey, std::string_view countKey,
                                  std::string_view ownKey);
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
    // The figure records of the floor entered last, in the server's order.
    const std::vector<json::Value>& getavatarArray() const { return m_avatars; }
    const std::optional<TavernRanking>& getPubUserRank() const { return m_streakRanking; }
    const std::optional<TavernRanking>& getTaskUserRank() const { return m_taskRanking; }
    const std::optional<bool>& getNewBattle() const { return m_newBattle; }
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
    void setNewBattle(bool attacked);

    std::vector<PubFloor> m_floors;
    std::vector<json::Value> m_avatars;
    std::optional<TavernRanking> m_streakRanking;
    std::optional<TavernRanking> m_taskRanking;
    std::optional<bool> m_newBattle;
    int m_brawlState = 0;
    int m_nowFloor = -1;
};
