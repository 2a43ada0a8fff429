#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Notifications.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"

class UserInfo;

/// A level 1 player with 1000 gold and 100 diamonds, in a game with a handful of items and heroes, and no server:
/// the test plays its part with answer(). Pictures and layouts are the real ones.
class PlayerTest : public StageTest {
protected:
    enum : int {
        Sword = 101,     // quality 3
        Potion = 201,    // stacks
        GoldPack = 202,  // gives 500
        GiftBox = 203,
        RefreshStone = 204,
        BountyScroll = 205,
        Ruby = 301,        // quality 3
        SwordShard = 401,  // 3 make a Sword
        KnightSoul = 402,  // 10 make a Knight
        MageSoul = 403,    // 10 make a Mage
        Knight = 11,       // quality 4, rated "sss", three link bonuses
        Mage = 12,         // quality 3
        KnightsMail = 21,  // a boy's clothes
        Fireball = 1101,   // 1102 is its second level
    };

    PlayerTest();
    ~PlayerTest() override;

    static UserInfo& user();
    static json::Value parse(const std::string& text);
    static json::Value item(int id, int place, int count = 1);
    static json::Value hero(int id, int bagPos, int stagePos = -1);
    static json::Value list(std::initializer_list<json::Value> values) { return json::array(values); }

    /// Delivers an answer, with "ret" 0 unless it has one, to the request queued under that command if there is one
    /// (settleRequest). posted() then has what that answer caused.
    void answer(Command command, std::initializer_list<json::Field> fields = {});
    void forgetPosts();
    const std::vector<Event>& posted() const { return m_posted; }
    const std::vector<std::string>& tips() const { return m_tips; }
    /// What the event last came with.
    engine::Object* payloadOf(Event event) { return m_payloads[event]; }

private:
    void loadSmallTables();
    void record(std::string_view name, engine::Object* payload);

    test::TempFolder m_folder;
    std::vector<std::string> m_searchPaths;
    std::vector<Event> m_posted;
    std::vector<std::string> m_tips;
    std::map<Event, engine::RefPtr<engine::Object>> m_payloads;
};
