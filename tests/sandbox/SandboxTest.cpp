/*
 * Builds the in-process game that the sandbox tests share and carries their commands to it. A
 * restart loads the tables, replaces the game and logs in, which sets the player that later calls
 * act for. Commands go through Game::handle, while arrange() edits the player directly in a
 * transaction.
 */
#include "tests/sandbox/SandboxTest.h"

#include "data/tables/EquipmentsConfigManager.h"
#include "sandbox/core/Roles.h"
#include "sandbox/core/Tables.h"
#include "tests/support/Paths.h"

namespace sandbox {

void SandboxTest::restart(WorldOptions options) {
    loadTables(test::buildFolder());
    options.frozenTime = startTime;
    // The old game must close first, since the new one may open the same data folder.
    m_game.reset();
    m_game = std::make_unique<Game>(options);
    m_me = login("Tester");
}

PlayerId SandboxTest::login(const std::string& account) {
    const auto answer = askAs(0, Command::GameLogin, json::object({{"uid", account}, {"server_id", 1}}));
    const PlayerId id = json::getUInt64(answer, "user_id");
    // A stored world already has the role after a restart.
    if (!json::getBool(answer, "has_role")) {
        askAs(id, Command::CreateRole, json::object({{"nick_name", account}, {"sex", true}, {"hero_id", starterHero}}));
    }
    world().setOnline(id, true);
    return id;
}

json::Value SandboxTest::askAs(PlayerId player, Command command, const json::Value& body) {
    auto answer = m_game->handle(command, player, body);
    EXPECT_EQ(json::getInt(answer, "ret", -1), 0) << "command " << static_cast<int>(command) << json::write(body);
    return answer;
}

RetCode SandboxTest::resultOf(Command command, const json::Value& body) {
    // An answer without a result reads as -1, not as success.
    return RetCode{json::getInt(m_game->handle(command, m_me, body), "ret", -1)};
}

void SandboxTest::arrange(const std::function<void(Player&)>& change) {
    world().transact([&] { change(world().edit(m_me)); });
}

void SandboxTest::advance(Seconds seconds) {
    m_game->control("clock", json::object({{"advance", seconds}}));
}

int SandboxTest::itemWith(AbilityType ability) {
    for (const auto& row : EquipmentsConfigManager::GetInstance()->all()) {
        if (row.abylityType == ability) return row.ID;
    }
    ADD_FAILURE() << "no item has ability " << static_cast<int>(ability);
    return 0;
}

}  // namespace sandbox
