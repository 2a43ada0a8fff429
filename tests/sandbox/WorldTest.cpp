/*
 * Checks the simulated game world through handlers that are registered here for the tests. The
 * handlers leave their marks in a Diary, kept separately for a player and for the world, and the
 * tests read it back after a command, a restart or a jump of the clock. arrange() changes the
 * player directly, handle() and resultOf() go through a command, and advance() moves the world's
 * time. The tests cover the undoing of a failed command, storage in a folder, timers and midnight,
 * levels, stamina and the simulated players.
 */
#include "data/tables/PlayerTables.h"
#include "sandbox/core/Roles.h"
#include "tests/sandbox/SandboxTest.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"

namespace sandbox {
namespace {

// One type serves three places: state() of a player, state() of the world, and today() of a
// player, which midnight empties. The restart test gets back what STORED_AS names, so a new field
// belongs in that list too.
struct Diary {
    std::map<PlayerId, GoodsList> gifts;
    std::optional<std::string> note;
    int daysEnded = 0;
    int ticks = 0;
    int levelsReached = 0;
    STORED_AS("testDiary", gifts, note, daysEnded, ticks, levelsReached)
};

constexpr auto changeThenFail = Command{900};

// Built during static initialisation, so the rules are in place before a fixture starts its game.
const Registration registration("test", [](Rules& rules) {
    rules.on(changeThenFail, [](Request& request) {
        request.player().give(Balance::Gold, 5);
        request.player().state<Diary>().note = "changed";
        request.world.state<Diary>().note = "changed";
        // Changes someone other than the sender, so undoing has to reach beyond the requesting
        // player.
        request.world.edit(request.world.simulatedPlayers()[0]->id).name = "changed";
        createRole(request.world.addPlayer(), "Intruder", true);
        pushTodo(request.player());
        // Both ways out come after the changes: an unexpected exception with the crash flag,
        // otherwise a refusal with its own answer field.
        if (request.flag("crash")) throw std::logic_error("a slip in a handler");
        refuse(RetCode::E_BAD_LUCK, json::object({{"why", "dice"}}));
    });
    rules.onDayEnd([](World& world) { ++world.state<Diary>().daysEnded; });
    rules.every(hour, [](World& world) { ++world.state<Diary>().ticks; });
    rules.onDeed(Deed::LevelReached, [](Player& player, const Happening&) { ++player.state<Diary>().levelsReached; });
});

using WorldTest = SandboxTest;

TEST_F(WorldTest, AFailedCommandLeavesNoTrace) {
    const auto gold = me().balance(Balance::Gold);
    const auto population = world().players().size();
    // Empties the queue, so pushes found at the end can come only from the failed commands.
    world().takePushes();

    EXPECT_EQ(m_game->handle(changeThenFail, m_me, json::object()), json::object({{"ret", 274}, {"why", "dice"}}));
    const test::Warnings warnings;
    // An exception that is no refusal becomes E_SYSERR for the client, and its text goes to the
    // warnings.
    EXPECT_EQ(resultOf(changeThenFail, json::object({{"crash", true}})), RetCode::E_SYSERR);
    EXPECT_TRUE(warnings.mention("a slip in a handler"));

    EXPECT_EQ(me().balance(Balance::Gold), gold);
    EXPECT_FALSE(me().state<Diary>().note);
    EXPECT_FALSE(world().state<Diary>().note);
    EXPECT_EQ(world().findByName("changed"), nullptr);
    EXPECT_EQ(world().players().size(), population);
    EXPECT_TRUE(world().takePushes().empty());
}

TEST_F(WorldTest, EverythingSurvivesARestart) {
    const test::TempFolder folder;
    restart({.dataDir = folder.path(), .veteran = true});
    // 2^40 and the key 2^62 do not fit in 32 bits, and the note below holds a percent sign and
    // quotes, so narrowing or careless escaping on the way to storage would show.
    const GoodsList gifts{Goods::of(Balance::Exp, 1LL << 40), Goods::hero(starterHero)};
    arrange([&](Player& player) {
        player.state<Diary>().gifts[1ULL << 62] = gifts;
        player.world().state<Diary>().note = "100% \"kept\"";
    });
    advance(hour);
    const auto before = stored::save(me());
    const auto population = world().players().size();
    EXPECT_THROW(Game({.dataDir = folder.path()}), std::runtime_error) << "two servers on one folder";

    restart({.dataDir = folder.path()});
    EXPECT_EQ(stored::save(me()), before);
    EXPECT_EQ(me().state<Diary>().gifts.at(1ULL << 62), gifts);
    EXPECT_EQ(world().state<Diary>().note, "100% \"kept\"");
    EXPECT_EQ(world().now(), startTime + hour);
    EXPECT_EQ(world().players().size(), population);
    // The folder is a local of this test and goes before the fixture does, so the game first moves
    // to a world without it.
    restart({});
}

TEST_F(WorldTest, TimersAndMidnightComeWhenDue) {
    arrange([](Player& player) { player.today<Diary>().note = "today"; });
    advance(hour - 1);
    EXPECT_EQ(world().state<Diary>().ticks, 0);
    advance(1);
    EXPECT_EQ(world().state<Diary>().ticks, 1);

    advance(world().untilMidnight() - 1);
    EXPECT_EQ(me().today<Diary>().note, "today");
    advance(1);
    EXPECT_FALSE(me().today<Diary>().note);
    EXPECT_EQ(world().state<Diary>().daysEnded, 1);
    EXPECT_THROW(advance(-1), std::runtime_error);
}

TEST_F(WorldTest, ExperienceClimbsSeveralLevelsAndStopsAtTheTop) {
    // Total experience at which level 4 begins: one less leaves the player at level 3, and the
    // next point lifts it.
    const auto fourth = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(4)->getTotalExp();
    arrange([&](Player& player) { player.give(Balance::Exp, fourth - 1); });
    EXPECT_EQ(me().level(), 3);
    arrange([](Player& player) { player.give(Balance::Exp, 1); });
    EXPECT_EQ(me().level(), 4);
    arrange([](Player& player) { player.give(Balance::Exp, 1LL << 50); });
    EXPECT_EQ(me().level(), 100);
    // The deed fires for each level passed, even when one gift crosses many: from 1 to 100 makes
    // 99.
    EXPECT_EQ(me().state<Diary>().levelsReached, 99);
}

TEST_F(WorldTest, StaminaComesBackButIsNotSavedUpWhileFull) {
    const auto stamina = [&] { return json::getInt(ask(Command::UserInfo), "stamina"); };
    const int full = stamina();
    arrange([](Player& player) { player.spend(Balance::Stamina, 10); });
    // Two full intervals have passed and the third lacks one unit: full - 10 + 2 = full - 8.
    advance(3 * STAMINA_RECOVER - 1);
    EXPECT_EQ(stamina(), full - 8);
    advance(1);
    EXPECT_EQ(stamina(), full - 7);

    // Three days refill the bar and then pass without effect: spending 10 gives full - 10 + 1, not
    // a refund for the idle time.
    advance(3 * day);
    arrange([](Player& player) { player.spend(Balance::Stamina, 10); });
    EXPECT_EQ(stamina(), full - 9) << "one point at once, as the client credits it";
}

TEST_F(WorldTest, SimulatedPlayersCoverTheLevelsAndFollowTheSeed) {
    const auto describe = [&] {
        return arrayOf(world().simulatedPlayers(), [](const Player* player) { return player->save(); });
    };
    const auto first = describe();
    std::set<std::string> names;
    for (const auto* player : world().simulatedPlayers()) {
        EXPECT_TRUE(names.insert(player->name).second) << player->name;
        EXPECT_NE(player->roster.onStage(0), nullptr);
    }
    // Ranked from the highest level down, so front and back are the extremes.
    const auto byLevel = world().ranking([](const Player& player) { return player.level(); });
    EXPECT_GE(byLevel.front()->level(), 70);
    EXPECT_EQ(byLevel.back()->level(), 1);

    // The default seed builds the same players again, down to their saved form; another seed must
    // differ somewhere.
    restart({});
    EXPECT_TRUE(describe() == first);
    restart({.seed = 2});
    EXPECT_FALSE(describe() == first);
}

}  // namespace
}  // namespace sandbox
