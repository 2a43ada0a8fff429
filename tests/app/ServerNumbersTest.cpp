/*
 * Checks that numbers taken from server answers and config tables stop at the ends of their C++
 * type instead of wrapping, and that ordinary numbers still give ordinary results. The first part
 * is a table of closures which set up a player or a small table, feed in one answer and give back
 * the number the game worked out. They run one after another in a single test body on one fixture,
 * so tables and player state from one case are still there for the next. The second part plays
 * scenarios on real screens through a drive session, posting answers and reading labels and bars.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "app/download/DownResourceUI.h"
#include "app/download/LoadPercent.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/DataHooks.h"
#include "data/items/CurrencyTexts.h"
#include "data/items/PropMes.h"
#include "data/items/PropPlace.h"
#include "data/player/UserInfo.h"
#include "data/player/userChangedInfo.h"
#include "data/tables/Attributes.h"
#include "data/tables/ChargeTables.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/PowerUpTables.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/io/Files.h"
#include "engine/ui/LoadingBar.h"
#include "features/campaign/model/CampaignRecords.h"
#include "features/campaign/model/InstanceStars.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/equipment/model/DiamondWorkshopModule.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/equipment/ui/ItemDetailBlocks.h"
#include "features/heroes/model/CostSelection.h"
#include "features/heroes/model/HeroGrowth.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillGrowth.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/AwardNewHeroUI.h"
#include "features/heroes/ui/ChurchBreakInfoUI.h"
#include "features/heroes/ui/SkillUpgradeUI.h"
#include "features/pvp/model/MSBattleModule.h"
#include "features/pvp/model/PVPUser.h"
#include "features/pvp/model/TavernRankings.h"
#include "features/pvp/ui/PVPTavernActUI.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "features/sidegames/model/FishModule.h"
#include "features/sidegames/model/WhacAMoleRankUser.h"
#include "features/sidegames/model/WhacAmoleModule.h"
#include "features/sidegames/ui/FishAwardUI.h"
#include "features/social/model/MailModule.h"
#include "features/social/ui/GuildExamineUI.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/VeteranCases.h"
#include "toolkit/Popups.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace {

using Int = std::numeric_limits<int>;
using Int64 = std::numeric_limits<std::int64_t>;

// Joins a rod made in code to the row written into EquipConfig.json. Both sides have to use this
// constant, or the lookup by id would not find the time a rod lasts.
constexpr int kRod = 901;
// The full time of one rod, written into the test's own table. Three rods with 100 seconds on the
// first come to 100 + 2 * 47040 = 94180.
constexpr int kSecondsPerRod = 47040;
constexpr int kHitPoints = 5;  // "hp" as an attribute number, from 1

// Numbers that the server or a table may hold, worked out the way the game works them out. A sum, difference or
// product that leaves its type stops at its end, and sound numbers come out as before.
class ServerNumbers : public PlayerTest {
public:
    using PlayerTest::answer;
    using PlayerTest::item;
    using PlayerTest::payloadOf;
    using PlayerTest::tips;

    // Puts the fixture's folder in front of the other search paths, so a table written there is
    // found before one of the same name elsewhere. The folder is a member, so it already exists
    // when this body runs.
    ServerNumbers() { engine::files::addSearchPathFirst(m_tables.path()); }

    // The manager is not told the file name, so it has to be the one the manager opens by itself.
    // The write comes before the load because loadingConfig reads what is there at that moment.
    void loadTable(BaseConfigManager* table, const std::string& file, const std::string& content) {
        m_tables.write("res/Config/" + file, content);
        table->loadingConfig();
    }

    // Builds the rod from the same JSON keys a server answer uses, so the reading of the numbers
    // is tested along with the sum. EquipConfig.json must have been loaded with a row for kRod
    // first, as the closure made by rods does.
    static int rodTimeLeft(std::int64_t count, std::uint32_t duration) {
        const engine::RefPtr<PropMes> rod =
            PropMes::create(json::object({{"id", kRod}, {"overlap_count", count}, {"duration", duration}}));
        return FishModule::rodTimeLeft(*rod);
    }

private:
    // Lives as long as the fixture, not one case: a table written by an earlier case stays in
    // place until the test ends or another case writes the same file.
    test::TempFolder m_tables;
};

// One row of the table below. The closure gets the fixture as an argument because it is made
// before it is run, and the result is widened to 64 bits so that int and 64-bit quantities share
// one type. The text names the row when it fails.
struct Case {
    const char* what;
    std::function<std::int64_t(ServerNumbers&)> worked;
    std::int64_t expected;
};

// The helpers below do no work when called: each returns a closure that holds copies of its
// arguments, and the loop at the end runs them. Copies are needed since the arguments are gone by
// then. A new helper should set whatever it reads, because earlier rows have already changed the
// same player.
TEST_F(ServerNumbers, StopAtTheEndsOfTheirType) {
    // The experience potions that a player holds after 25 come back from heroes turned into jade.
    const auto potionsBack = [](std::int64_t before) {
        // 1000 potions and 25 returned give 1025. One short of the 64-bit top, the same 25 would
        // pass the end, so the total has to rest on the top itself.
        return [=](ServerNumbers& test) {
            // The result is dropped on purpose: the call makes sure that the module exists by the
            // time the answer arrives. Other closures here do the same with their modules.
            HeroesModule::getInstance();
            user().setExpPotion(before);
            test.answer(Command::ConvertHeroToJade, {{"return_exp", 25}});
            return user().getExpPotion();
        };
    };
    // The stones that a sale tells of, when it leaves a stack where there was one already.
    const auto stonesTold = [](int held, int now) {
        // Both answers name place 1000, so the second is told as a change to the stack left by the
        // first: 2 and then 5 is told as 3. From the lowest int to the highest the change is
        // 4294967295, which has to be told as 2147483647.
        return [=](ServerNumbers& test) {
            EquipmentsBagModule::getInstance();
            test.answer(Command::SellItems, {{"refine_stone", test.item(RefreshStone, 1000, held)}});
            test.answer(Command::SellItems, {{"refine_stone", test.item(RefreshStone, 1000, now)}});
            // Takes the latest tip, the one for the second sale. stoll reads the number at the
            // front and ignores the words after it; being 64 bits wide, it would also read a sum
            // that had not been stopped, and the comparison would then fail.
            return std::stoll(test.tips().back());
        };
    };
    // The fragments left of a stack once an evolution has spent some; none when the stack is gone.
    const auto fragmentsLeft = [](int stack, int spent) {
        // The list puts the stack at place 0 and the evolution takes from that same place, so 12
        // less 2 leaves 10. Spending -1 adds one, which a stack already at the highest int cannot
        // take.
        return [=](ServerNumbers& test) {
            HeroesModule::getInstance();
            PieceCollectionModule& fragments = *PieceCollectionModule::getInstance();
            test.answer(Command::FragmentList, {{"hero_chip", list({test.item(KnightSoul, 0, stack)})}});
            test.answer(Command::EvolveHero, {{"del_item", list({test.item(KnightSoul, 0, spent)})}});
            const Piece* left = fragments.getPiece(PieceType::Hero, 0);
            // A stack that has vanished is read as 0. No row expects 0, so losing the stack by
            // mistake fails the case and does not crash it.
            return std::int64_t{left ? left->getNum() : 0};
        };
    };
    // The stars of all the campaign, after one more.
    const auto starsAfter = [](int before) {
        // The total is set before the record is built, so the new star is counted on top of it: 5
        // becomes 6, and the highest int stays as it is.
        return [=](ServerNumbers&) {
            user().setTotalStar(before);
            auto entry = json::object({{"dungeon_id", 0}});
            // A missing key starts as null and append turns null into an array, so the nested
            // lists need no declaring. The ids and the difficulty written here have to agree with
            // the arguments of getStars below.
            entry["stage_info"].append(json::object({{"stage_id", 0}}));
            entry["stage_info"][0]["sub_stage_info"].append(json::object({{"difficulty", 1}, {"stage_state", 1}}));
            InstanceStars::create(entry).getStars(0, 1);
            return std::int64_t{user().getTotalStar()};
        };
    };
    // What a currency holds after an answer that says it now comes to the total.
    const auto movedTo = [](CurrencyType currency, std::int64_t before, std::int64_t total) {
        // The answer carries the new total, not a change: 1000 with a remain_val of 400 ends at
        // 400. Going from the 64-bit bottom to the top is a step no 64-bit number can hold, yet
        // the balance must land exactly on the top. Diamonds are held in an int, so theirs stops
        // at 2147483647.
        return [=](ServerNumbers& test) {
            user().setCost(currency, before);
            test.answer(Command::BuySword, {{"currency", currency}, {"remain_val", total}});
            return user().getBalance(currency);
        };
    };
    // The percent of its level that an award of experience reaches, in a table of one level of that span.
    const auto levelReached = [](std::int64_t levelStart, std::int64_t span, std::int64_t experience) {
        // The percent is the experience past the level's start, over the span. 1e17 of 2e17 is 50,
        // though 1e17 * 100 does not fit 64 bits. In the last row the distance from start to
        // experience is 2^64 - 1, about twice the span, and gives 200: the figure is not held to
        // 100.
        return [=](ServerNumbers& test) {
            test.loadTable(UserGrowUpConfigManager::getInstance(), "userGrowUpToJson.json",
                           formatText(R"({"1": {"total_exp": %lld, "exp": %lld}})", levelStart, span));
            // The player is put on level 1 because that is the one row in the table just loaded.
            // The experience is reset to 0 here so that the award that follows starts from a known
            // point.
            user().initUserInfo(parse(R"({"level": 1, "exp": "0"})"));
            user().addAwardInfo(json::object({{"exp", experience}}));
            return std::int64_t{user().getChangedInfo()->getNowExp()};
        };
    };
    // The first rod adds its duration as it stands, and the others add the table's full time. The
    // result is an int, so a huge count stops at the top, a count far below zero at the bottom,
    // and a single rod with the longest unsigned duration also at the top.
    const auto rods = [](std::int64_t count, std::uint32_t duration) {
        return [=](ServerNumbers& test) {
            test.loadTable(EquipmentsConfigManager::getInstance(), "EquipConfig.json",
                           formatText(R"([{"ID": %d, "type": 3, "timeDuration": %d}])", kRod, kSecondsPerRod));
            return std::int64_t{rodTimeLeft(count, duration)};
        };
    };
    // Like movedTo, but through gold's own setter and getter. From 1000 down to the 64-bit bottom
    // the amount spent does not fit 64 bits, so the balance must not depend on that difference
    // coming out right.
    const auto paidDown = [](std::int64_t remaining) {
        return [=](ServerNumbers& test) {
            user().setUserGold(1000);
            test.answer(Command::BuySword, {{"currency", CURRENCY_TYPE_GOLD}, {"remain_val", remaining}});
            return user().getUserGold();
        };
    };
    // The table holds minutes and the result is in seconds, so 5 gives 300. STAMINA_RECOVER is
    // read after the load, and has to follow the table: the two rows expect different values from
    // the same name.
    const auto recovery = [](int minutes) {
        return [=](ServerNumbers& test) {
            test.loadTable(BaseCostConfigManager::getInstance(), "BaseCostToJson.json",
                           formatText(R"({"stamina_resume": %d})", minutes));
            return std::int64_t{STAMINA_RECOVER};
        };
    };
    // The server counts places from 0 and players see them from 1, so 6 becomes 7. The last int
    // has no successor and stays.
    const auto tavernRank = [](int ranking) {
        return [=](ServerNumbers&) {
            return std::int64_t{PubUserRank::create(json::object({{"ranking", ranking}})).getRanking()};
        };
    };
    // The ranking is unsigned here. One past the largest unsigned number would wrap to 0, and the
    // number itself is already too large for an int, so the place has to stop at 2147483647.
    const auto starRank = [](unsigned ranking) {
        return [=](ServerNumbers&) {
            return std::int64_t{TopStarRankStruct::create(json::object({{"ranking", ranking}})).MyRank};
        };
    };
    // The level that a skill's experience reaches, from a first level that has cost that much already.
    const auto skillReached = [](int costSoFar, int experience) {
        // Skill 1102 is reached once the experience covers the first level's past cost and its own
        // need: 20 + 10 = 30, so 30 reaches it and 29 does not. With a past cost at the highest
        // int that sum must stay at the top; wrapped to a negative number, it would let almost any
        // experience through.
        return [=](ServerNumbers& test) {
            test.loadTable(SkillConfigManager::GetInstance(), "SkillConfig.json",
                           formatText(R"([{"ID": 1101, "level": 1, "nextSkillID": 1102, "upNeedExp": 10,
                                           "totalCostExp": %d}, {"ID": 1102, "level": 2}])",
                                      costSoFar));
            return std::int64_t{skill_growth::skillIdForExp(1101, experience)};
        };
    };
    // The gold that an answer leaves after an unlocked page or a gem taken out, against 1000 before.
    const auto goldAfter = [](Command command, std::int64_t total) {
        // Serves two commands, so both modules are fetched before the answer comes. The new total
        // stands under cur_val in these answers, where the answer to BuySword has remain_val.
        return [=](ServerNumbers& test) {
            EquipmentsBagModule::getInstance();
            DiamondWorkshopModule::getInstance();
            user().setUserGold(1000);
            test.answer(command, {{"currency", CURRENCY_TYPE_GOLD}, {"cur_val", total}});
            return user().getUserGold();
        };
    };
    // The ranking comes as 64 bits and the place is an int, so the top row tests two limits at
    // once: adding one at the 64-bit end, and then narrowing the result.
    const auto arenaRank = [](std::int64_t ranking) {
        return [=](ServerNumbers&) {
            return std::int64_t{PVPUser::create(json::object({{"ranking", ranking}}))->getRank()};
        };
    };
    // The experience that an award brings to a player who had 1000.
    const auto expGained = [](std::int64_t total) {
        // The award's number is the new total, so 1500 against 1000 is recorded as a gain of 500.
        // From 1000 down to the 64-bit bottom the difference leaves 64 bits, and the recorded
        // change is held to an int as well. A change that was never recorded reads as 0, which
        // neither row expects.
        return [=](ServerNumbers&) {
            user().setUserExp(1000);
            user().addAwardInfo(json::object({{"exp", total}}));
            return std::int64_t{user().getChangedInfo()->getExp().value_or(0)};
        };
    };
    // The gold after a mail's attachment of 5 is taken, which adds to what there was.
    const auto goldFromMail = [](std::int64_t before) {
        // Unlike the totals in the other awards, this gold is added to what the player holds: 1000
        // becomes 1005. One below the 64-bit top, adding 5 has to end on the top.
        return [=](ServerNumbers& test) {
            MailModule::getInstance();
            user().setUserGold(before);
            test.answer(Command::ProcessSystemMail, {{"op", 2}, {"award", json::object({{"gold", 5}})}});
            return user().getUserGold();
        };
    };
    // The seconds that an item's detail says are left of a stack of rods, the first of them this far gone.
    const auto timeLeftShown = [](int count, std::uint32_t duration) {
        // Checks the text that the player reads, not a returned number. The time is worked in 64
        // bits here: a count at the lowest int gives (-2147483648 - 1) * 47040 + 100 =
        // -101017630848860, where rodTimeLeft stops at the lowest int.
        return [=](ServerNumbers& test) {
            const std::vector<std::string> searchPaths = engine::files::searchPaths();
            test::TempFolder texts;
            // The sentence is the test's own, so that the wording of the game's strings cannot
            // matter. It holds a single number, which the search at the end picks out.
            texts.write("res/Config/StringCN.json", R"({"shop_fishDuration": "Lasts for %d seconds"})");
            engine::files::addSearchPathFirst(texts.path());
            LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
            test.loadTable(EquipmentsConfigManager::getInstance(), "EquipConfig.json",
                           formatText(R"([{"ID": %d, "type": 3, "timeDuration": %d}])", kRod, kSecondsPerRod));
            const engine::RefPtr<PropMes> rod =
                PropMes::create(json::object({{"id", kRod}, {"overlap_count", count}, {"duration", duration}}));
            const engine::RefPtr<ScrollView> view = ScrollView::create({400, 400});
            listPropDetails(view.get(), *rod, *EquipmentsConfigManager::getInstance()->getConfigByID(kRod));
            std::string shown;
            for (const engine::Node* child : view->children()) shown += drive::textOf(child);
            // The paths are put back before the strings are loaded again. The other way round, the
            // load would read the test's file once more and later cases would run with its one
            // sentence.
            engine::files::setSearchPaths(searchPaths);
            LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
            // The minus sign is among the characters searched for, so a negative time keeps its
            // sign. If no number is shown at all, find_first_of gives npos and substr throws,
            // which fails the test.
            return std::stoll(shown.substr(shown.find_first_of("-0123456789")));
        };
    };
    // A hero's hit points at a level that the server tells: 100 at the first level, and 10 more a level after it.
    const auto heroHealth = [](int level) {
        // The hero's row points at two attribute rows, the base and the gain per level. Level 3 is
        // two levels past the first: 100 + 2 * 10 = 120. At either end of the levels the product
        // leaves an int and the health stops at that same end.
        return [=](ServerNumbers& test) {
            test.loadTable(EquipmentsAttributeConfigManager::GetInstance(), "baseAttr.json",
                           R"({"data": {"1": {"hp": 100}, "2": {"hp": 10}}, "name": {}})");
            test.loadTable(HeroConfigManager::getInstance(), "HeroConfig.json",
                           R"([{"id": 11, "propertyId": 1, "lvUpPropertyId": 2}])");
            return std::int64_t{HeroConfigManager::getInstance()->getAttributeValue(11, "hp", level, 0)};
        };
    };
    // An item's hit points and skill speed, from a table that says both are this many (speed in hundredths).
    const auto tableAttribute = [](const char* value, bool speed) {
        // The value is passed as text so that it stands in the table just as the row gives it,
        // fraction or exponent included. 1250.5 hit points are cut to 1250, and the same figure as
        // a speed in hundredths is cut to 12. A speed of 1e30 is first held to the highest int and
        // then divided, giving 21474836.
        return [=](ServerNumbers& test) {
            test.loadTable(EquipmentsAttributeConfigManager::GetInstance(), "baseAttr.json",
                           formatText(R"({"data": {"1": {"hp": %s, "skill_speed": %s}}, "name": {}})", value, value));
            const auto* set = EquipmentsAttributeConfigManager::GetInstance()->getConfigByID(1);
            if (!speed) return std::int64_t{set->getValueByIndex(kHitPoints)};
            for (const AttributeEntry& entry : set->getAttrArr(0, 0, kNoQuality, 0)) {
                if (entry.index == kSkillSpeedIndex) return static_cast<std::int64_t>(entry.orig);
            }
            // Tells a missing speed entry from a wrong one: no row expects -1.
            return std::int64_t{-1};
        };
    };
    // What an item's next power-up costs, from a table that prices only a plain item's fourth.
    const auto powerUpCost = [](int level) {
        // The level given is the one the item has, and the price is looked up for the one after
        // it, so level 3 finds the 30 stored under 4. After the highest int there is no next
        // level, and the cost is 0 rather than a price found under a wrapped number.
        return [=](ServerNumbers& test) {
            test.loadTable(PowerUpCostManager::getInstance(), "PowerUpCost.json",
                           R"({"1": {"4": {"cost": 30, "type": 1}}})");
            const engine::RefPtr<PropMes> item = PropMes::create(json::object({{"id", 1}, {"level", level}}));
            return std::int64_t{PowerUpCostManager::getInstance()->getCostF(item.get()).cost};
        };
    };
    // The skill potions that the reward wheel says it gave, against what the player held before.
    const auto wheelGave = [](int held, int total) {
        // The answer states a total and the event tells the difference: 150 against 100 is 50.
        // Held at the lowest int, the difference is 2147483648 + 321647, more than an int can
        // hold.
        return [=](ServerNumbers& test) {
            MSBattleModule::getInstance();
            // Used here to say how many potions are held, not to add to them, just as the hook in
            // awarded passes it a total.
            SkillModule::getInstance()->addTotalPotionNum(held);
            test.answer(Command::SpinRewardWheel, {{"skill_potion", total}});
            // The cast gives null both for a missing payload and for one of another class. Either
            // way the case returns -1, which no row expects.
            const auto* gained = dynamic_cast<engine::Integer*>(test.payloadOf(Event::RewardWheelResult));
            return std::int64_t{gained ? gained->value() : -1};
        };
    };
    // An award that sets a total, against what the player held before: the total held, and the change recorded.
    const auto awarded = [](const char* key, std::int64_t held, std::int64_t total, bool change) {
        // The return type is spelled out because the branches below return different integer
        // types, and a lambda cannot deduce one type from them.
        return [=](ServerNumbers&) -> std::int64_t {
            const std::string name = key;
            UserInfo& player = user();
            // As the game wires the player's potions to the skills.
            auto* skills = SkillModule::getInstance();
            DataHooks& hooks = dataHooks();
            // A full copy of the hooks, put back right after the award. They are shared through a
            // reference, so without this the later cases would run with the lambdas set here.
            const DataHooks before = hooks;
            hooks.skillPotions = [skills] { return skills->getTotalPotionNum(); };
            hooks.setSkillPotions = [skills](int potions) { skills->addTotalPotionNum(potions); };
            // The held amount goes in before the award, or there would be nothing to measure the
            // change against. Names are matched one by one, and the last return takes whatever is
            // left as skill potions, so a new key needs a line both here and below.
            if (name == "prestige") player.setPrestige(held);
            if (name == "gold") player.setUserGold(held);
            if (name == "diamond") player.setDiamond(static_cast<int>(held));
            if (name == "sword") player.setSword(static_cast<int>(held));
            if (name == "exp_potion") player.setExpPotion(held);
            if (name == "skill_potion") skills->addTotalPotionNum(static_cast<int>(held));
            // Reads the number as the new total. For gold from the 64-bit bottom to the top, the
            // recorded change stops at the highest int, while prestige records its change in 64
            // bits and stops at the 64-bit end. The two widths are the reason that the expected
            // values in the rows differ.
            player.addAwardInfo(json::object({{key, total}}));
            hooks = before;
            const userChangedInfo& changes = *player.getChangedInfo();
            if (name == "prestige") return change ? changes.getPrestigeChanged() : player.getPrestige();
            if (name == "gold") return change ? changes.getGold().value_or(0) : player.getUserGold();
            if (name == "diamond") return change ? changes.getDiamond().value_or(0) : player.getDiamond();
            if (name == "sword") return change ? changes.getSowrd().value_or(0) : player.getSword();
            if (name == "exp_potion") return change ? changes.getExpPotion().value_or(0) : player.getExpPotion();
            return change ? changes.getSkillPotion().value_or(0) : skills->getTotalPotionNum();
        };
    };
    // The refresh stones that the bag holds in two stacks.
    const auto stonesHeld = [](int first, int second) {
        // Two stacks in neighbouring places, so the second does not replace the first. The count
        // adds them: 2 and 3 make 5, and two stacks of 2147483647 stay at 2147483647 instead of
        // turning into -2.
        return [=](ServerNumbers& test) {
            auto* bag = EquipmentsBagModule::getInstance();
            test.answer(Command::BagItems,
                        {{"valid_backpack_columns", 1},
                         {"backpack_item", list({test.item(RefreshStone, places::kFirstBackpackCell, first),
                                                 test.item(RefreshStone, places::kFirstBackpackCell + 1, second)})}});
            return std::int64_t{bag->countByFuncID(AbilityType::RefreshStone)};
        };
    };
    // What a pour of potions gives a skill whose level needs 10, with so much in it already.
    const auto poured = [](int expInRow, int available) {
        // A pour gives the smaller of what the level still needs and what is there: 10 - 4 = 6 out
        // of 100. With the lowest int already in it, the need itself leaves an int; it must stop
        // at the top, so that all 2147483647 potions go in.
        return [=](ServerNumbers& test) {
            test.loadTable(
                SkillConfigManager::GetInstance(), "SkillConfig.json",
                R"([{"ID": 1101, "level": 1, "nextSkillID": 1102, "upNeedExp": 10}, {"ID": 1102, "level": 2}])");
            return std::int64_t{skill_growth::planPour(1101, expInRow, available).poured};
        };
    };
    // The row for the last place sends 2147483647, half of the unsigned range. One more still fits
    // an unsigned number but not an int, so this tests the narrowing, where the star ranking also
    // tests the wrap to 0.
    const auto moleRank = [](unsigned ranking) {
        return [=](ServerNumbers&) {
            return std::int64_t{WhacAMoleRankUser::create(json::object({{"ranking", ranking}})).rank};
        };
    };
    // The whack-a-mole place that the ranking's answer gives the player.
    const auto ownMoleRank = [](unsigned ranking) {
        // The same step from 0-based to 1-based as in moleRank, but for the player's own place,
        // which the module takes from the top of the answer and not from an entry in the list.
        return [=](ServerNumbers& test) {
            auto* moles = WhacAmoleModule::getInstance();
            test.answer(Command::MoleRanking, {{"ranking", ranking}});
            return std::int64_t{moles->getMyRank()};
        };
    };
    // What two full stacks of refresh stones count towards a cost of them.
    const auto stonesTowards = [](int first, int second) {
        // The cost asks for 3, fewer than the 5 held in the sound row, so owned has to be the
        // whole holding and not just the part the cost would use. Reading the tally with at()
        // throws if the choice made none.
        return [=](ServerNumbers& test) {
            EquipmentsBagModule::getInstance();
            test.answer(Command::BagItems,
                        {{"valid_backpack_columns", 1},
                         {"backpack_item", list({test.item(RefreshStone, places::kFirstBackpackCell, first),
                                                 test.item(RefreshStone, places::kFirstBackpackCell + 1, second)})}});
            const CostSelection chosen = CostSelection::choose({{growth::CostKind::BagItem, RefreshStone, 3}});
            return std::int64_t{chosen.tallies.at(0).owned};
        };
    };
    // Rows marked as sound guard the other direction: a limit that cut in too early would break
    // them. The auras show where a tier starts: 5 gives 0, 7 gives 2, 4 gives -1, and levels above
    // the last tier stay at 5. Fractions are cut and not rounded, so 99.9 gives 99. Rows that need
    // no fixture take it as an unnamed auto& and call the function directly.
    const Case cases[] = {
        {"my whack-a-mole place, sound", ownMoleRank(6), 7},
        {"my whack-a-mole place, the last", ownMoleRank(std::numeric_limits<unsigned>::max() / 2), Int::max()},
        {"stones towards a cost, sound", stonesTowards(2, 3), 5},
        {"stones towards a cost, two full stacks", stonesTowards(Int::max(), Int::max()), Int::max()},
        {"potions from the wheel, sound", wheelGave(100, 150), 50},
        {"potions from the wheel, from below nothing", wheelGave(Int::min(), 321647), Int::max()},
        {"prestige awarded, sound", awarded("prestige", 100, 150, true), 50},
        {"prestige awarded, from the bottom to the top", awarded("prestige", Int64::min(), Int64::max(), true),
         Int64::max()},
        {"prestige awarded, from the top to the bottom", awarded("prestige", Int64::max(), Int64::min(), true),
         Int64::min()},
        {"gold awarded, sound", awarded("gold", 1000, 1500, true), 500},
        {"gold awarded, from the bottom to the top", awarded("gold", Int64::min(), Int64::max(), true), Int::max()},
        {"diamonds awarded, from below nothing", awarded("diamond", -5, Int64::max(), true), Int::max()},
        {"diamonds awarded, beyond their type", awarded("diamond", -5, Int64::max(), false), Int::max()},
        {"swords awarded, beyond their type", awarded("sword", Int::min(), Int64::max(), false), Int::max()},
        {"experience potions awarded, sound", awarded("exp_potion", 10, 15, true), 5},
        {"experience potions awarded, to the top", awarded("exp_potion", Int64::min(), Int64::max(), false),
         Int64::max()},
        {"skill potions awarded, sound", awarded("skill_potion", 10, 15, true), 5},
        {"skill potions awarded, from below nothing", awarded("skill_potion", Int::min(), Int64::max(), true),
         Int::max()},
        {"skill potions awarded, beyond their type", awarded("skill_potion", 3, Int64::min(), false), Int::min()},
        {"stones held, sound", stonesHeld(2, 3), 5},
        {"stones held, two full stacks", stonesHeld(Int::max(), Int::max()), Int::max()},
        {"stand-ins used, sound", [](auto&) { return std::int64_t{growth::standInsUsed(5, 3, 2)}; }, 2},
        {"stand-ins used, against less than nothing held",
         [](auto&) { return std::int64_t{growth::standInsUsed(5, Int::min(), 7)}; }, 0},
        {"a skill's pour, sound", poured(4, 100), 6},
        {"a skill's pour, into less than nothing", poured(Int::min(), Int::max()), Int::max()},
        {"a whack-a-mole place, sound", moleRank(6), 7},
        {"a whack-a-mole place, the last", moleRank(std::numeric_limits<unsigned>::max() / 2), Int::max()},
        {"an item's time left, sound", timeLeftShown(3, 100), 100 + 2 * kSecondsPerRod},
        {"an item's time left, a stack below nothing", timeLeftShown(Int::min(), 100),
         (std::int64_t{Int::min()} - 1) * kSecondsPerRod + 100},

        {"a hero's health, sound", heroHealth(3), 120},
        {"a hero's health, a level below everything", heroHealth(Int::min()), Int::min()},
        {"a hero's health, the last level", heroHealth(Int::max()), Int::max()},
        {"a table's attribute, sound", tableAttribute("1250.5", false), 1250},
        {"a table's attribute, beyond an int", tableAttribute("1e30", false), Int::max()},
        {"a table's attribute, below an int", tableAttribute("-1e30", false), Int::min()},
        {"a table's skill speed, sound", tableAttribute("1250.5", true), 12},
        {"a table's skill speed, beyond an int", tableAttribute("1e30", true), Int::max() / 100},
        {"a power-up's cost, sound", powerUpCost(3), 30},
        {"a power-up's cost, after the last level", powerUpCost(Int::max()), 0},
        {"an aura, sound", [](auto&) { return std::int64_t{EquipmentsBagModule::auraTier(7)}; }, 2},
        {"an aura, the first tier", [](auto&) { return std::int64_t{EquipmentsBagModule::auraTier(5)}; }, 0},
        {"an aura, just short of it", [](auto&) { return std::int64_t{EquipmentsBagModule::auraTier(4)}; }, -1},
        {"an aura, past the last tier", [](auto&) { return std::int64_t{EquipmentsBagModule::auraTier(Int::max())}; },
         5},
        {"an aura, below every tier", [](auto&) { return std::int64_t{EquipmentsBagModule::auraTier(Int::min())}; },
         Int::min()},
        {"potions back, sound", potionsBack(1000), 1025},
        {"potions back, at the top", potionsBack(Int64::max() - 1), Int64::max()},
        {"stones told, sound", stonesTold(2, 5), 3},
        {"stones told, from below nothing", stonesTold(Int::min(), Int::max()), Int::max()},
        {"fragments left, sound", fragmentsLeft(12, 2), 10},
        {"fragments left, spent less than nothing", fragmentsLeft(Int::max(), -1), Int::max()},
        {"stars, sound", starsAfter(5), 6},
        {"stars, the last", starsAfter(Int::max()), Int::max()},
        {"gold from a mail, sound", goldFromMail(1000), 1005},
        {"gold from a mail, at the top", goldFromMail(Int64::max() - 1), Int64::max()},
        {"gold after a page, sound", goldAfter(Command::UnlockBagPage, 400), 400},
        {"gold after a page, below everything", goldAfter(Command::UnlockBagPage, Int64::min()), Int64::min()},
        {"gold after a gem, below everything", goldAfter(Command::RemoveGem, Int64::min()), Int64::min()},
        {"an arena place, sound", arenaRank(6), 7},
        {"an arena place, the last", arenaRank(Int64::max()), Int::max()},
        {"experience gained, sound", expGained(1500), 500},
        {"experience gained, below everything", expGained(Int64::min()), Int::min()},
        {"a rod's time, sound", rods(3, 100), 100 + 2 * kSecondsPerRod},
        {"a rod's time, many rods", rods(Int::max(), 100), Int::max()},
        {"a rod's time, a stack below nothing", rods(Int::min(), 100), Int::min()},
        {"a rod's time, a long duration", rods(1, std::numeric_limits<std::uint32_t>::max()), Int::max()},
        {"a balance paid down, sound", paidDown(400), 400},
        {"a balance paid down below everything", paidDown(Int64::min()), Int64::min()},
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
        {"gold moved to a total, sound", movedTo(CURRENCY_TYPE_GOLD, 1000, 400), 400},
        {"gold moved to the top from the bottom", movedTo(CURRENCY_TYPE_GOLD, Int64::min(), Int64::max()),
         Int64::max()},
        {"jade moved below everything", movedTo(CURRENCY_TYPE_JADE, 1000, Int64::min()), Int64::min()},
        {"diamonds moved beyond their type", movedTo(CURRENCY_TYPE_DIAMOND, -5, Int64::max()), Int::max()},
        {"a level's percent, sound", levelReached(0, 100, 57), 57},
        {"a level's percent, sound and large", levelReached(0, 200'000'000'000'000'000, 100'000'000'000'000'000), 50},
        {"a level's percent, a span beyond 64 bits", levelReached(Int64::min(), Int64::max(), Int64::max()), 200},
    };
    // Runs the rows in the order in which they are listed, all on this one fixture.
    for (const Case& each : cases) {
        // The comparison below is the same source line for all rows, so without the trace a
        // failure would not say which one it belongs to.
        SCOPED_TRACE(each.what);
        // EXPECT and not ASSERT, so that one wrong number does not hide the results of the rows
        // after it.
        EXPECT_EQ(each.worked(*this), each.expected);
    }
}

// An item's lines, from a table's attribute and an upgrade's gain far beyond an int.
TEST(AttributeLines, StopAtTheEndsOfAnInt) {
    // Converting a float outside the range of an int is undefined in C++, so the limit has to be
    // applied before the conversion. Speed is given without a gain and its line has no plus part.
    // Fractions are cut: 120.9 and 12.5 show as 120 and +12.
    EXPECT_EQ(attributeLines({{"HP", 1e30F, 1e30F}, {"Speed", -1e30F}, {"Attack", 120.9F, 12.5F}}),
              "HP 2147483647 +2147483647\nSpeed -2147483648\nAttack 120 +12");
}

// The same on the screens that show such numbers: the real game, with the number as a server might send it.
using ShownNumber = test::VeteranCase;

// Hands the screen an answer that it never asked for, so a scenario can send numbers without first
// making the game request them. The body is taken by value because ret is written into it.
void answerWith(Command command, json::Value body) {
    body["ret"] = 0;
    post(command, json::write(body));
}

// Used both in the skill list that is posted and in the popup opened for it; the two have to name
// the same skill.
constexpr int kIcePrison = 120201;

// The rows of a charge table that asks more than anyone can pay for its last pack.
constexpr const char* kVastCharges = R"([
    {"ID": 1, "name": "Month Card", "price": 25, "diamond": 250, "iconImage": "chargeCell_icon1.png",
     "iapID": "tarvel.month", "monthCard": 1},
    {"ID": 2, "name": "Handful", "price": 6, "diamond": 180, "iconImage": "chargeCell_icon2.png",
     "iapID": "tarvel.handful", "monthCard": 0},
    {"ID": 3, "name": "Hoard", "price": 2147483647, "diamond": 900, "iconImage": "chargeCell_icon3.png",
     "iapID": "tarvel.pouch", "monthCard": 0}])";

// Each scenario runs in the real game, so what it changes can outlast it. Those that replace
// tables put the search paths back and load again, and many end on the home page. Most go through
// a sound number before the extreme one, which shows that the label or bar really does follow the
// answer.
const ShownNumber kShown[] = {
    // Sweep prices, download bars and charge gains from numbers at the ends of their type.
    {"SweepTicketsBelowNothing",
     [](drive::Session& game) {
         game.open(ModuleName::MODULE_HOME_PAGE);
         // ASSERT leaves just this lambda. That is enough, since without the mission's screen the
         // taps below would have nothing to press.
         ASSERT_TRUE(MissionSelectUI::goToMission(1011));
         game.settle();
         game.tap("OutBtn");
         const int cost = BaseCostConfigManager::getInstance()->cleanup_cost;
         // With no ticket the alert asks for the plain cleanup_cost. With the lowest int as the
         // count, the number of tickets lacking no longer fits an int, and the price has to stand
         // at the highest int instead of turning negative or small.
         for (const auto& [tickets, price] : {std::pair{0, cost}, std::pair{Int::min(), Int::max()}}) {
             json::Value backpack(Json::arrayValue);
             backpack.append(
                 json::object({{"id", 400102}, {"pos", places::kFirstBackpackCell}, {"overlap_count", tickets}}));
             // Both rounds fill the same place, so the second count replaces the first instead of
             // joining it.
             answerWith(Command::BagItems, json::object({{"valid_backpack_columns", 1}, {"backpack_item", backpack}}));
             game.settle();
             game.tap("OnceBtn");
             EXPECT_TRUE(game.visible("=" + localized("cleanup_needcost", price))) << tickets;
             // The alert is closed before the next round, which has to tap the button beneath it
             // and look for a new price.
             game.tap(":VNAlertView/cancelButton");
         }
         game.open(ModuleName::MODULE_HOME_PAGE);
     }},
    {"ADownloadPastItsEnd",
     [](drive::Session& game) {
         auto* screen = DownResourceUI::create();
         openPopup(screen);
         // The total is 4 both times: 1 of 4 is 25 percent, and a count far past the total must
         // stop at a full bar.
         for (const auto& [done, percent] : {std::pair{1, 25}, std::pair{Int::max(), 100}}) {
             post(Event::DownloadProgress, LoadPercent::create(done, 4));
             EXPECT_EQ(screen->find<LoadingBar>("LoadingBar")->percent(), percent) << done;
         }
         closePopup(screen);
         game.settle();
     }},
    {"AChargeBeyondAllPrices",
     [](drive::Session& game) {
         // Kept so that the temporary folder can be taken off the search paths at the end; the
         // folder itself goes away with this lambda.
         const std::vector<std::string> searchPaths = engine::files::searchPaths();
         test::TempFolder tables;
         tables.write("res/Config/ChargeConfig.json", kVastCharges);
         engine::files::addSearchPathFirst(tables.path());
         // The load has to come before the shop is created, since the packs on the screen are
         // expected to show the prices from this table.
         ChargeConfigManager::getInstance()->loadingConfig();
         UserInfo::getInstance()->setChargedState({0, 0, 0});
         openPopup(ShopChargeUI::create());
         game.settle();
         // At a price of 6 the label says 60. The third pack's price is itself the highest int, so
         // any gain that grows with the price has to stop there.
         EXPECT_EQ(game.text("pack2/gainLabel"), "60");
         EXPECT_EQ(game.text("pack3/gainLabel"), std::to_string(Int::max()));
         // The paths go back first and the table is read again second; otherwise the shop would
         // keep these prices for the scenarios that follow.
         engine::files::setSearchPaths(searchPaths);
         ChargeConfigManager::getInstance()->loadingConfig();
     }},

    // Places, floors and counts one past what the server sent, and gifts that it multiplies.
    {"StaminaGiftsWithoutEnd",
     [](drive::Session& game) {
         game.open(ModuleName::MODULE_FRIEND);
         // Read from the loaded table, so the expected text still holds when the size of a gift is
         // changed there.
         const int perGift = BaseCostConfigManager::getInstance()->giftstamina;
         // The text multiplies the gifts by the stamina in each. Three gifts give 3 * perGift, and
         // a count at the highest int must show the highest int, not a wrapped product.
         for (const auto& [gifts, shown] : {std::pair{3, 3 * perGift}, std::pair{Int::max(), Int::max()}}) {
             json::Value givers(Json::arrayValue);
             givers.append(json::object({{"user_id", 71}, {"nick_name", "Wren"}, {"donated_count", gifts}}));
             answerWith(Command::StaminaGifts, json::object({{"donated_info", givers}}));
             game.settle();
             EXPECT_EQ(game.text("signature"), localized("Friend_giftStamina", shown));
         }
     }},
    {"TheLastBrawlPlace",
     [](drive::Session& game) {
         openPopup(PVPTavernActUI::create());
         game.settle();
         // The place is shown one higher than it is sent, 6 as 7, and the last int is shown as
         // itself. The popup stays open between the rounds, so each answer has to refresh the
         // label.
         for (const auto& [ranking, shown] : {std::pair{6, "7"}, std::pair{Int::max(), "2147483647"}}) {
             answerWith(Command::BrawlState, json::object({{"ranking", ranking}, {"state", 2}}));
             game.settle();
             EXPECT_EQ(game.text("bottom/Ranking"), shown);
         }
     }},
    {"TheLastTavernFloor",
     [](drive::Session& game) {
         game.open(ModuleName::MODULE_TAVERN);
         // The label shows the floor after the one the answer calls entered, so 2 reads as 3. At
         // the highest int there is no floor after it and the label stays on that number.
         for (const auto& [floor, shown] : {std::pair{2, "3"}, std::pair{Int::max(), "2147483647"}}) {
             answerWith(Command::EnterTavern, json::object({{"entered_floor", floor}}));
             game.settle();
             EXPECT_EQ(game.text("nowFloor"), shown);
         }
         // Nor is a push for the floor after it taken for this one.
         answerWith(Command::TavernFloorPush, json::object({{"floor", 1}, {"avatar", Json::Value(Json::arrayValue)}}));
         game.settle();
         EXPECT_EQ(game.text("nowFloor"), "2147483647");
         // The next session in this process logs in from home.
         game.open(ModuleName::MODULE_HOME_PAGE);
     }},
    {"TheBreakthroughAfterTheLast",
     [](drive::Session& game) {
         // As the login's "bt_times" or a breakthrough's "next_bt_times" leaves it.
         UserInfo::getInstance()->setBreakNumber(Int::max());
         // Number and cost are both set before the popup is built, because nothing afterwards
         // tells it to refresh. The text speaks of the next breakthrough, which at the highest int
         // has to be that same number.
         UserInfo::getInstance()->setBreakCost(40);
         openPopup(ChurchBreakInfoUI::create(HeroesModule::getInstance()->getHeroByOnStagePos(0)));
         game.settle();
         EXPECT_EQ(game.text("breakCostLabel"),
                   localized("church_breakAlert", Int::max(), 40, getCurrencyName(CURRENCY_TYPE_DIAMOND)));
     }},
    {"ArenaWinsBeyondItsBattles",
     [](drive::Session& game) {
         UserInfo& me = *UserInfo::getInstance();
         game.open(ModuleName::MODULE_ARENA);
         // 3 wins of 4 are 75 percent. 4000000000 of 4 are 100000000000 percent, and the count
         // times 100 is far too large for 32 bits as well. The label stops at the highest int; it
         // is not held to 100.
         for (const auto& [wins, shown] : {std::pair{3u, "75%"}, std::pair{4'000'000'000u, "2147483647%"}}) {
             // As a battle's result leaves them.
             me.setPlayArenaGradeTimes(4);
             me.setPlayArenaGradeWinTimes(wins);
             // Posted after both numbers are set, so that the header works out its percentage from
             // the new pair and not from one new and one old number.
             post(Event::PrestigeChanged);
             game.settle();
             EXPECT_EQ(game.text("headInfo/VP"), shown);
         }
         game.open(ModuleName::MODULE_HOME_PAGE);
     }},
    {"MetersFarBelowNothing",
     [](drive::Session& game) {
         // As a spoilt answer may leave them: far less than nothing, of a limit above it.
         UserInfo& me = *UserInfo::getInstance();
         // With limits of 1, a current value of 1 fills the bar exactly. For the lowest int the
         // bar must stand at 0, while the text beside it still shows the raw number.
         me.setTotalStamina(1);
         me.setTotalEnergy(1);
         const auto percent = [&](const std::string& path) {
             return static_cast<LoadingBar*>(game.get(path))->percent();
         };
         for (const auto& [current, shown] : {std::pair{1, 100}, std::pair{Int::min(), 0}}) {
             // Home is opened before the values change, so its bars have to follow the setters.
             // The arena and the single match are opened afterwards and have to get it right while
             // they are being built.
             game.open(ModuleName::MODULE_HOME_PAGE);
             me.setCurStamina(current);
             me.setCurEnergy(current);
             game.settle();
             EXPECT_EQ(percent("stamina/progress"), shown) << current;
             EXPECT_EQ(percent("energy/progress"), shown) << current;
             game.open(ModuleName::MODULE_ARENA);
             EXPECT_EQ(percent("headInfo/exp"), shown) << current;
             EXPECT_EQ(game.text("headInfo/exp/value"), formatText("%d/1", current));
             game.open(ModuleName::MODULE_SINGLE_PVP);
             EXPECT_EQ(percent("head/exp"), shown) << current;
         }
         game.open(ModuleName::MODULE_HOME_PAGE);
     }},
    {"FishCaughtBelowNothing",
     [](drive::Session& game) {
         // Each catch is told as what it adds to the stack in its place.
         for (const auto& [count, shown] :
              {std::pair{5, "*5"}, std::pair{8, "*3"}, std::pair{Int::min(), "*-2147483648"}}) {
             // The same id and place each time, so the order of the rounds matters. The first 5
             // are all new, 8 then adds 3, and the step from 8 to the lowest int passes the bottom
             // and is told as -2147483648.
             const json::Value caught = json::object({{"id", 400060}, {"pos", 1199}, {"overlap_count", count}});
             json::Value bill = json::object({{"consume_time", 30}, {"bill_fg_idx", 3}});
             bill["award"]["item"].append(caught);
             FishAwardUI::create()->showWithJson(json::write(bill));
             game.settle();
             EXPECT_TRUE(game.visible(std::string("~") + shown)) << shown;
             // Closes the popup, so that the next round's text cannot be mistaken for one left on
             // the screen.
             game.tap("okButton");
         }
     }},
    {"TheLastVipLevel",
     [](drive::Session& game) {
         // Sent before the shop is created, so the shop has to cope with the level from the moment
         // it is built. A level past the table's last one must read as the top, with a full bar.
         post(Event::VipUpgraded, Int::max());
         openPopup(ShopChargeUI::create());
         game.settle();
         EXPECT_EQ(game.text("vipInfoLabel"), localized("shop_vipLevelMax"));
         EXPECT_EQ(static_cast<LoadingBar*>(game.get("vipProgressBar"))->percent(), 100);

         // A charge that says three levels were gained runs its laps, then shows the top level's gifts.
         post(Event::ChargeCompleted, 3);
         // Gives the bar time to run its laps before the labels are read.
         game.advance(5);
         EXPECT_EQ(game.text("vipInfoLabel"), localized("shop_vipLevelMax"));
         // The title has to name the table's highest level, not the number the player holds, since
         // there are no gifts for a level that the table does not have.
         const int top = VIPConfigManager::getInstance()->getMaxVIPLevel();
         EXPECT_EQ(game.text("vipAwardTitleLabel"), formatText("VIP %d", top));
     }},
    {"BackpackPagesWithoutEnd",
     [](drive::Session& game) {
         game.open(ModuleName::MODULE_EQUIPMENTS_BAG);
         answerWith(Command::UnlockBagPage, json::object({{"cur_backpack_count", Int::max()}}));
         game.settle();
         EXPECT_EQ(game.text("page"), "1/10") << "every page there is, and no more";
         EXPECT_FALSE(game.visible("bagLockBg"));

         // No page is left to buy.
         EquipmentsBagModule::getInstance()->sendMesUnLock();
         game.settle();
         // The unlock answer above was posted without a request, so a null here shows that the
         // call just made sent nothing to the server.
         EXPECT_TRUE(game.request(Command::UnlockBagPage).isNull());
     }},
    {"SkillExperienceBeyondItsLevel",
     [](drive::Session& game) {
         json::Value skill = json::object(
             {{"skill_id", kIcePrison}, {"status", 2}, {"pos", 0}, {"bp_pos", 7}, {"exp", std::to_string(Int::max())}});
         json::Value skills(Json::arrayValue);
         skills.append(skill);
         // The list comes before the popup, because setID names the skill by its id and the skill
         // must be known by then.
         answerWith(Command::SkillList, json::object({{"skill", skills}, {"skill_potion", "80"}}));
         auto* popup = SkillUpgradeUI::create();
         openPopup(popup);
         popup->setID(kIcePrison, SkillUpgradeUI::kBackpackSkill);
         game.settle();
         // The bar is held to 100 while the label keeps the experience as it was sent. The label
         // is matched by its start alone, so the need after the slash may change with the tables.
         EXPECT_EQ(static_cast<LoadingBar*>(game.get("expLoadingBar"))->percent(), 100);
         EXPECT_THAT(game.text("expLoadingLabel"), testing::StartsWith(std::to_string(Int::max()) + " / "));
     }},
    {"TheLastPlaceOfOwnGuild",
     [](drive::Session& game) {
         // The guild's door and its management each ask for the guild; the server tells them of this one.
         for (const auto& [ranking, shown] : {std::pair{6, "7"}, std::pair{Int::max(), "2147483647"}}) {
             // The guild's place is sent from 0 and shown from 1 on both screens, so they have to
             // agree: 6 shows as 7 twice, and the last int stays as it is twice.
             const json::Value guild = json::object(
                 {{"guild_id", 7}, {"guild_name", "Oak"}, {"guild_level", 1}, {"guild_duty", 1}, {"ranking", ranking}});
             // These screens send requests of their own, so the answer is planted for the next two
             // of them instead of being posted. One round uses up both, which keeps the first
             // ranking out of the second round. The text carries its own ret, as it does not pass
             // through answerWith.
             game.control("fault",
                          json::object({{"command", static_cast<int>(Command::GuildInfo)},
                                        {"times", 2},
                                        {"text", json::write(json::object({{"ret", 0}, {"guild_info", guild}}))}}));
             game.tap("jingjiBtn");
             EXPECT_EQ(game.text("rank/value"), shown);
             game.tap("manageBtn");
             EXPECT_EQ(game.text("rankLabel"), shown);
             game.tap("closeBtn");
             game.open(ModuleName::MODULE_HOME_PAGE);
         }
     }},
    {"TheLastGuildRanking",
     [](drive::Session&) {
         // Tested by itself, without a screen around it. The row is used twice, going from the
         // last place to the first, so the image has to be hidden and then shown again on the same
         // object.
         engine::RefPtr<GuildExamineCell> row = GuildExamineCell::create();
         row->setRank(Int::max());
         EXPECT_EQ(row->find("rankAtlas")->text(), std::to_string(Int::max()));
         EXPECT_FALSE(row->find("rankImage")->isVisible());
         row->setRank(0);
         EXPECT_EQ(row->find("rankAtlas")->text(), "1");
         EXPECT_TRUE(row->find("rankImage")->isVisible());
     }},
    // Heroes at the ends of their levels, as the hero list or an upgrade leaves them.
    {"ANewHeroAtTheEndsOfItsLevels",
     [](drive::Session& game) {
         const int heroId = HeroesModule::getInstance()->getHeroByOnStagePos(0)->m_id;
         // The expected health comes from the game's tables, so the sound round checks the popup
         // against them. For the two extreme levels the expected health is simply the same end of
         // an int.
         const int sound = HeroConfigManager::getInstance()->getAttributeValue(heroId, "hp", 3, 0);
         for (const auto& [level, health] : {std::pair{3, sound}, {Int::max(), Int::max()}, {Int::min(), Int::min()}}) {
             // Holds nothing but the hero's id and a level, so the health on the popup comes from
             // the tables and that level.
             const engine::RefPtr<Hero> shown = Hero::create(json::object({{"pro_id", heroId}, {"level", level}}));
             auto* popup = AwardNewHeroUI::createWithHeroes({shown}, false);
             openPopup(popup);
             game.settle();
             EXPECT_EQ(game.text(":AwardNewHeroUI/shengming"), std::to_string(health)) << level;
             closePopup(popup);
             game.settle();
         }
     }},
    {"AHeroAtTheLastLevelGoesNoHigher",
     [](drive::Session& game) {
         // Set straight on the hero before the screen opens. A level above this one would not fit
         // an int, so the attempt has to end in the message, with no request sent.
         HeroesModule::getInstance()->getHeroByOnStagePos(0)->m_level = Int::max();
         game.open(ModuleName::MODULE_HERO_RESEARCH_EXP);
         game.tap("toUpgradeBtn");
         game.tap("upgradeBtn");
         EXPECT_TRUE(game.visible("=" + localized("heroUpgrade_atTopLevel")));
         EXPECT_TRUE(game.request(Command::UpgradeHero).isNull());
         game.tap(":VNAlertView/okButton");
         game.open(ModuleName::MODULE_HOME_PAGE);
     }},
    {"AnUpgradeToBelowEveryLevel",
     [](drive::Session& game) {
         const Hero& hero = *HeroesModule::getInstance()->getHeroByOnStagePos(0);
         const auto* heroes = HeroConfigManager::getInstance();
         game.open(ModuleName::MODULE_HERO_RESEARCH_EXP);
         game.tap("toUpgradeBtn");
         // The list is worked out once, before the first round, so hero.m_level + 1 is not
         // affected when the first answer raises the level. A plain step up comes first, then the
         // fall to the lowest int.
         for (const int level : {hero.m_level + 1, Int::min()}) {
             // Id, bag place and stage place are copied from the hero so that the answer is
             // matched to it; the level is the one thing that differs.
             answerWith(Command::UpgradeHero, json::object({{"upgraded_hero", json::object({{"pro_id", hero.m_id},
                                                                                            {"bp_pos", hero.bp_pos},
                                                                                            {"pos", hero.m_posOnStage},
                                                                                            {"level", level}})},
                                                            {"remain_exp", 0}}));
             // The number may still be running when the answer has been taken in, so time is moved
             // on before the label is read.
             game.advance(2);
             // The label counts in unsigned numbers, as it counts every number it is given.
             const int health = heroes->getAttributeValue(hero.m_id, "hp", level, hero.m_evolutionLevel);
             // Converting a negative int to 64 unsigned bits adds 2^64, so the lowest int is
             // expected to read as 18446744071562067968.
             EXPECT_EQ(game.text("shengming"), std::to_string(static_cast<std::uint64_t>(health))) << level;
         }
         // The reference was taken before the answers, so this also shows that the module changes
         // the hero in place and does not swap in a new one.
         EXPECT_EQ(hero.m_level, Int::min());
         game.open(ModuleName::MODULE_HOME_PAGE);
     }},
    {"ExperienceOfAVastLevel",
     [](drive::Session& game) {
         // The player's level and the next span 9e16 and 100, so that what the bar shows is ever closer to its end.
         const std::vector<std::string> searchPaths = engine::files::searchPaths();
         test::TempFolder tables;
         // The rows are written for the level this player has now and the one after it, so the
         // scenario does not depend on how the player was set up.
         const int level = UserInfo::getInstance()->getLevel();
         tables.write("res/Config/userGrowUpToJson.json", formatText(R"({"%d": {"total_exp": 0, "exp": 100},
                                     "%d": {"total_exp": 100, "exp": 90000000000000000}})",
                                                                     level, level + 1));
         engine::files::addSearchPathFirst(tables.path());
         UserGrowUpConfigManager::getInstance()->loadingConfig();
         // The award is a total of 100, exactly the first row's span, which moves the player on to
         // the vast level before the loop begins.
         UserInfo::getInstance()->addAwardInfo(json::object({{"exp", 100}}));
         // One point short of 9e16 must still read 99. A double keeps about 16 digits, so it would
         // round that point away and show 100. The experience times 100 is at most 9e18, which
         // still fits a signed 64-bit number.
         for (const auto& [gained, percent] : {std::pair<std::int64_t, int>(45'000'000'000'000'000, 50),
                                               {89'999'999'999'999'999, 99},
                                               {90'000'000'000'000'000, 100}}) {
             // The 100 that the first level took is added back, because awards state the
             // experience in total and not what was gained within the level.
             UserInfo::getInstance()->addAwardInfo(json::object({{"exp", 100 + gained}}));
             game.settle();
             EXPECT_EQ(static_cast<LoadingBar*>(game.get("UserInfoBlock/exp/progress"))->percent(), percent) << gained;
         }
         // Paths first, then the load, as in the charge scenario; the two rows written here would
         // otherwise stay in use.
         engine::files::setSearchPaths(searchPaths);
         UserGrowUpConfigManager::getInstance()->loadingConfig();
     }},
    {"TavernEnergyBeyondItsTotal",
     [](drive::Session& game) {
         game.open(ModuleName::MODULE_TAVERN);
         auto* player = UserInfo::getInstance();
         player->setTotalEnergy(50);
         // 21474837 is the smallest number that leaves an int when multiplied by 100, so it
         // catches a percentage worked out before the limit is applied. 49 of 50 is 98, which
         // shows that the bar still moves below its end.
         for (const auto& [current, percent] : {std::pair(Int::max(), 100), {21'474'837, 100}, {49, 98}}) {
             player->setCurEnergy(current);
             // Read directly after the setter, with no settling in between: the bar is expected to
             // follow the change at once, and stops at 100 while the text keeps the raw number.
             EXPECT_EQ(static_cast<LoadingBar*>(game.get("stillinPanel/energy/process"))->percent(), percent)
                 << current;
             EXPECT_EQ(game.text("stillinPanel/energy/process/value"), formatText("%d/50", current));
         }
     }},
};

// Adds nothing to its base; a type of its own gives these scenarios their own suite name and
// parameter list.
class ServerNumbersOnScreen : public test::VeteranCases {};

TEST_P(ServerNumbersOnScreen, StopAtTheEndsOfTheirType) {
    // The base class runs the scenario that gtest has passed in, so the checks are all in the
    // lambdas above.
    play();
}

// Takes the whole array, so a scenario added to kShown becomes a test of its own without further
// wiring.
INSTANTIATE_TEST_SUITE_P(Cases, ServerNumbersOnScreen, testing::ValuesIn(kShown), test::caseName);

}  // namespace
