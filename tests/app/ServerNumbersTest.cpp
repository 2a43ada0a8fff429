#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/items/PropMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/io/Files.h"
#include "features/campaign/model/CampaignRecords.h"
#include "features/heroes/model/SkillGrowth.h"
#include "features/pvp/model/TavernRankings.h"
#include "features/sidegames/model/FishModule.h"
#include "tests/support/PlayerTest.h"

namespace {

using Int = std::numeric_limits<int>;
using Int64 = std::numeric_limits<std::int64_t>;

constexpr int kRod = 901;
constexpr int kSecondsPerRod = 47040;

// Numbers that the server or a table may hold, worked out the way the game works them out. A sum, difference or
// product that leaves its type stops at its end, and sound numbers come out as before.
class ServerNumbers : public PlayerTest {
public:
    using PlayerTest::answer;

    ServerNumbers() { engine::files::addSearchPathFirst(m_tables.path()); }

    void loadTable(BaseConfigManager* table, const std::string& file, const std::string& content) {
        m_tables.write("res/Config/" + file, content);
        table->loadingConfig();
    }

    static int rodTimeLeft(std::int64_t count, std::uint32_t duration) {
        const engine::RefPtr<PropMes> rod =
            PropMes::create(json::object({{"id", kRod}, {"overlap_count", count}, {"duration", duration}}));
        return FishModule::rodTimeLeft(*rod);
    }

private:
    test::TempFolder m_tables;
};

struct Case {
    const char* what;
    std::function<std::int64_t(ServerNumbers&)> worked;
    std::int64_t expected;
};

TEST_F(ServerNumbers, StopAtTheEndsOfTheirType) {
    const auto rods = [](std::int64_t count, std::uint32_t duration) {
        return [=](ServerNumbers& test) {
            test.loadTable(EquipmentsConfigManager::getInstance(), "EquipConfig.json",
                           formatText(R"([{"ID": %d, "type": 3, "timeDuration": %d}])", kRod, kSecondsPerRod));
            return std::int64_t{rodTimeLeft(count, duration)};
        };
    };
    const auto paidDown = [](std::int64_t remaining) {
        return [=](ServerNumbers& test) {
            user().setUserGold(1000);
            test.answer(Command::BuySword, {{"currency", CURRENCY_TYPE_GOLD}, {"remain_val", remaining}});
            return user().getUserGold();
        };
    };
    const auto recovery = [](int minutes) {
        return [=](ServerNumbers& test) {
            test.loadTable(BaseCostConfigManager::getInstance(), "BaseCostToJson.json",
                           formatText(R"({"stamina_resume": %d})", minutes));
            return std::int64_t{STAMINA_RECOVER};
        };
    };
    const auto tavernRank = [](int ranking) {
        return [=](ServerNumbers&) {
            return std::int64_t{PubUserRank::create(json::object({{"ranking", ranking}})).getRanking()};
        };
    };
    const auto starRank = [](unsigned ranking) {
        return [=](ServerNumbers&) {
            return std::int64_t{TopStarRankStruct::create(json::object({{"ranking", ranking}})).MyRank};
        };
    };
    // The level that a skill's experience reaches, from a first level that has cost that much already.
    const auto skillReached = [](int costSoFar, int experience) {
        return [=](ServerNumbers& test) {
            test.loadTable(SkillConfigManager::GetInstance(), "SkillConfig.json",
                           formatText(R"([{"ID": 1101, "level": 1, "nextSkillID": 1102, "upNeedExp": 10,
                                           "totalCostExp": %d}, {"ID": 1102, "level": 2}])",
                                      costSoFar));
            return std::int64_t{skill_growth::skillIdForExp(1101, experience)};
        };
    };
    const Case cases[] = {
        {"a rod's time, sound", rods(3, 100), 100 + 2 * kSecondsPerRod},
        {"a rod's time, many rods", rods(Int::max(), 100), Int::max()},
        {"a rod's time, a stack below nothing", rods(Int::min(), 100), Int::min()},
        {"a rod's time, a long duration", rods(1, std::numeric_limits<std::uint32_t>::max()), Int::max()},
        {"a balance paid down, sound", paidDown(400), 400},
        // The balance moves by the difference, which stops at the end, so the 1000 that it held stays on top.
        {"a balance paid down below everything", paidDown(Int64::min()), Int64::min() + 1000},
        {"stamina recovery, sound", recovery(5), 300},
        {"stamina recovery, forever", recovery(Int::max()), Int::max()},
        {"a tavern ranking, sound", tavernRank(6), 7},
        {"a tavern ranking, the last", tavernRank(Int::max()), Int::max()},
        {"a star ranking, sound", starRank(6), 7},
        {"a star ranking, the last", starRank(std::numeric_limits<unsigned>::max()), Int::max()},
        {"a skill's level, sound", skillReached(20, 30), 1102},
        {"a skill's level, sound and short", skillReached(20, 29), 1101},
        {"a skill's level, a cost at the end", skillReached(Int::max(), Int::max() - 1), 1101},
        {"a product", [](auto&) { return std::int64_t{saturatingMul(2, Int::min())}; }, Int::min()},
        {"a product of two negatives", [](auto&) { return std::int64_t{saturatingMul(-2, Int::min())}; }, Int::max()},
        {"a difference", [](auto&) { return std::int64_t{saturatingSub(Int::max(), -1)}; }, Int::max()},
        {"a difference below", [](auto&) { return std::int64_t{saturatingSub(Int::min(), 1)}; }, Int::min()},
        {"a share far above", [](auto&) { return std::int64_t{clampedWhole<int>(4e11)}; }, Int::max()},
        {"a share far below", [](auto&) { return std::int64_t{clampedWhole<int>(-1e300)}; }, Int::min()},
        {"a share, sound", [](auto&) { return std::int64_t{clampedWhole<int>(99.9)}; }, 99},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(each.worked(*this), each.expected);
    }
}

}  // namespace
