/*
 * Loads small item tables written as JSON and checks what their managers answer: lookups,
 * attribute texts, growth and power-up sums, prices, gem chances and bonus thresholds. The fixture
 * fills four tables before every test, and single tests add the further ones they need. The
 * managers are shared instances that outlive a test, so rows can stay from one test to the next.
 * Expected values are worked out from the rows, so changing one in the fixture can shift results
 * in several tests.
 */
#include "data/tables/BagTables.h"
#include "data/tables/DropListConfigManager.h"
#include "data/tables/EquipmentGrowthTables.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/GemTables.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/PowerUpTables.h"
#include "data/tables/SuitTables.h"
#include "tests/data/tables/TableTest.h"

namespace {

class ItemTables : public TableTest {
protected:
    // The base constructor has already moved the resource root to the temporary folder, so these
    // loads read the files written here.
    ItemTables() {
        load<EquipmentsConfigManager>("EquipConfig.json", R"([
            {"ID": 1, "type": 1, "quality": 259, "grade": "s-", "sellPrice": 50, "abylityType": 15, "abylityArgs": 9},
            {"ID": 2, "type": 2, "quality": 2, "diamondtype": 4, "icon": "gem.png"},
            {"ID": 3, "type": 2, "quality": 3, "diamondtype": 4}])");
        load<EquipmentsAttributeConfigManager>("baseAttr.json", R"({
            "name": {"agility": {"name": "Agility"}, "hp": {"name": "Health"}, "ad": {"name": "Attack"},
                     "skill_speed": {"name": "Speed"}},
            "data": {"1": {"hp": 100.9, "ad": 40, "skill_speed": 250, "suck_prob": 7, "def": null, "ice_hurt": 10},
                     "2": {"agility": 1000}, "3": {"strength": 1000, "agility": 1000},
                     "4": {"fire_hurt": 5, "ice_hurt": 10, "discip_hurt": 7}}})");
        // Nested by group, attribute number and quality, where -1 is the row for kNoQuality. Group
        // 1 feeds the attribute lines of set 1, group 2 the getAttatch calls.
        load<EquipGrowupConfigManager>("EquipGrowUpToJson.json", R"({
            "1": {"5": {"descrip": "Health", "3": {"growup": 5009}}},
            "2": {"5": {"-1": {"orig": 1231}, "3": {"orig": 1230, "growup": 50000}},
                  "7": {"-1": {"orig": 1235}, "3": {"orig": 1230}}, "14": {"-1": {"orig": 1230}}}})");
        // Nested by quality, power-up row and power-up level. Health uses row 5 and frost row 2,
        // both in ten-thousandths.
        load<PowerUpEquipManager>("PowerUpEquip.json",
                                  R"({"3": {"2": {"2": 5000}, "4": {"2": 100}, "5": {"2": 2500}}})");
    }

    // Dereferences the lookup at once, so the id must be one of the sets 1 to 4 loaded above.
    static const EquipmentsAttributeConfig& set(int id) {
        return *EquipmentsAttributeConfigManager::GetInstance()->getConfigByID(id);
    }
};

TEST_F(ItemTables, ItemsAreNarrowedAndAbsentOnesHaveDefaults) {
    const auto& items = *EquipmentsConfigManager::GetInstance();
    // 259 is 256 + 3, and the low eight bits keep the 3.
    EXPECT_EQ(items.getQualityByID(1), 3);
    EXPECT_EQ(items.getIconNameByID(1), "noIcon.png");
    EXPECT_EQ(EquipmentsConfig::getGradeIconName(items.getConfigByID(1)->grade), "common_heroRating_s-.png");
    EXPECT_THAT(items.getSuitBySuitID(9), testing::ElementsAre(items.getConfigByID(1)));
    // The table keeps the rows of the whole one when a test before this one loaded it.
    EXPECT_THAT(items.getEquipByDiamondType(4),
                testing::AllOf(testing::IsSupersetOf({items.getConfigByID(2), items.getConfigByID(3)}),
                               testing::Each(testing::Pointee(testing::Field(&EquipmentsConfig::diamondtype, 4)))));

    EXPECT_EQ(items.getQualityByID(99), 1);
    EXPECT_EQ(items.getEquipTypeByID(99), -1);
    // An absent item has an empty icon name, unlike item 1, which exists without an icon and gets
    // the placeholder image.
    EXPECT_EQ(items.getIconNameByID(99), "");
}

TEST_F(ItemTables, AttributeLinesShowGrowthAndDropWhatCannotBePoweredUp) {
    EXPECT_EQ(set(1).getAttrString(0, 0, 3, 1), "Health 100\nAttack 40\nSpeed 2");
    // Growth 5009 counts as 5 for each level above the first, so level 3 adds 2 x 5 = 10 and level
    // 1 shows nothing extra.
    EXPECT_EQ(set(1).getAttrString(0, 0, 3, 3), "Health 100 +10\nAttack 40\nSpeed 2");

    // Of the three lines just health has a power-up value at quality 3: 100 x 2500 / 10000 = 25.
    // The others are left out.
    const auto poweredUp = set(1).getAttrArr(0, 2, 3, 1);
    ASSERT_EQ(poweredUp.size(), 1U);
    EXPECT_FLOAT_EQ(poweredUp[0].powerup, 25);
}

TEST_F(ItemTables, AnAttributeSpreadsAlikeInEverySet) {
    // Seed 1 draws 476707713 and 1186278907, which leave 9 and 0 when divided by 11: +4 % and -5 %.
    const auto both = set(3).getAttrArr(1, 0, kNoQuality, 1);
    EXPECT_EQ(both.at(0).orig, 1040);
    EXPECT_EQ(both.at(1).orig, 950);
    // Set 2 has no strength, yet its agility still gets the second draw: the draw belongs to the
    // attribute, not to its place in the row.
    EXPECT_EQ(set(2).getAttrArr(1, 0, kNoQuality, 1).at(0).orig, 950);
}

TEST_F(ItemTables, ElementLinesArePoweredUpUnlessThereIsNoQuality) {
    write("StringCN.json", R"({"ice_hurt": "Frost %.1f"})");
    LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
    // 10 raised by 5000 ten-thousandths is 15. With kNoQuality the plain 10 is shown.
    EXPECT_EQ(set(1).getSpecialString(0, 2, 3), "Frost 15.0");
    EXPECT_EQ(set(1).getSpecialString(0, 2, kNoQuality), "Frost 10.0");
    // Row 2 has no value for power-up level 1, which drops the line instead of showing it
    // unraised.
    EXPECT_EQ(set(1).getSpecialString(0, 1, 3), "");
    // Only frost has a power-up row; the break before the next element stays although that element is dropped.
    EXPECT_EQ(set(4).getSpecialString(0, 2, 3), "Frost 15.0\n");
}

TEST_F(ItemTables, TheLastDigitOfAGrowthValueSaysHowItIsShown) {
    const auto& growth = *EquipGrowupConfigManager::getInstance();
    // The final 1 of 1231 turns the other digits into 1.23 %, the final 5 of 1235 leaves just the
    // name, and the final 0 of 1230 gives a plain number. Attributes 0 and 9 have no row and add
    // no line.
    EXPECT_EQ(growth.getAttatchAttr(0, {5, 0, 7, 14, 9}, 0, 1, kNoQuality, 2), "Health +1.23%\nAttack\nSpeed 12");

    // Attribute 5 takes power-up row 4, in thousandths; attribute 7 finds no row 6.
    const auto entries = growth.getAttatchArr(0, {5, 7}, 2, 3, 3, 2);
    ASSERT_EQ(entries.size(), 1U);
    // 1230 without its last digit is 123, and 100 thousandths of that are 12.3.
    EXPECT_FLOAT_EQ(entries[0].append, 123);
    EXPECT_FLOAT_EQ(entries[0].powerup, 12.3F);
}

TEST_F(ItemTables, TheServerCanReplaceThePowerUpCosts) {
    auto& costs = load<PowerUpCostManager>("PowerUpCost.json", R"({"3": {"1": {"cost": 4, "success": 9000}}})");
    EXPECT_EQ(costs.getCost(3, 1).success, 9000);

    Json::Value replacement;
    replacement["3"]["2"]["cost"] = 8;
    replacement["4"] = "not a table";
    // Replaces the whole table instead of merging into it: the entry 3/1 loaded above reads as
    // cost 0 afterwards. Text where an object belongs counts as no rows.
    costs.resetData(replacement);
    EXPECT_EQ(costs.getCost(3, 2).cost, 8);
    EXPECT_EQ(costs.getCost(3, 1).cost, 0);
    EXPECT_EQ(costs.getCost(4, 1).cost, 0);
}

TEST_F(ItemTables, SellingRefundsAShareOfTheUpgrades) {
    load<BaseCostConfigManager>("BaseCostToJson.json", R"({"gold_percent": 5000, "energy_resume": 6})");
    load<EquipmentUpgradeCostConfigManager>("EquipGrowUpCostToJson.json", R"({
        "1": {"3": {"costvalue": 60}}, "3": {"3": {"costvalue": 301}}, "4": {"3": {"costvalue": 9999}}})");
    const auto& prices = load<quipDropRandomTableConfigManager>(
        "equipDropRandomTable.json", R"([{"valueType": 3, "powerLevel": 7, "sellPrice": 70}])");

    // Level 2 has used upgrade row 1, and half of 60 is 30, less than the item's own price of 50,
    // which holds. Level 4 has used rows 1 and 3: half of 361 is 180 after rounding down. Row 4 is
    // not paid yet.
    EXPECT_EQ(prices.getCostWithUpgrades(1, 3, 2), 50);
    EXPECT_EQ(prices.getCostWithUpgrades(1, 3, 4), 180);
    EXPECT_EQ(prices.getCostByQuality(3, 7), 70);
    // Loading the base costs also sets this global: 6 x 60.
    EXPECT_EQ(ENERGY_RECOVER, 360);
}

TEST_F(ItemTables, AddedGemsRaiseTheChanceByTheirQuality) {
    const auto& recipes = load<CombineConfigManager>("combineToJson.json", R"([
        {"sourceid": 2, "baseper": 1}, {"sourceid": 2, "baseper": 3000, "-1": 50, "0": 200, "1": 700}])");
    // The later row for source 2 wins, with base 3000. Each gem adds the value under its quality
    // minus the source's quality of 2: gem 2 adds 200, gem 3 adds 700, and the unknown 99 counts
    // as quality 1 and adds 50.
    EXPECT_EQ(recipes.getSuccessPer(2, {2, 3, 99}), 3950);
    EXPECT_EQ(recipes.getCombineBySourceId(2)->getProvide(4), 0);
    EXPECT_EQ(recipes.getSuccessPer(3, {3}), 0);
}

TEST_F(ItemTables, SuitAndQuenchingBonusesStartAtTheirThresholds) {
    const auto* suit = load<SuitConfigManager>("SuitToJson.json", R"([{"id": 9, "list": [
        {"index": 1, "type": 0, "descrip": "unused"}, {"index": 2, "type": 1, "descrip": "Sturdy"}]}])")
                           .getSuitById(9);
    // The entry for one piece has type 0, so its text is not offered as a bonus.
    EXPECT_EQ(suit->getSuitAbilityByNum(1), std::nullopt);
    EXPECT_EQ(suit->getSuitAbilityByNum(2), "Sturdy");

    const auto& grades = load<EquipLightenConfigManager>("EquipLightenConfig.json", R"([
        {"type": 2, "quenchingLevel": 4}, {"type": 2, "quenchingLevel": 5}, {"type": 2, "quenchingLevel": 6}])");
    // Level 4 is in the file but cannot be found; the first quenching grade is 5, which is also
    // what follows level 2.
    EXPECT_EQ(grades.getConfig(LightenType::Quenching, 0, 4), nullptr);
    EXPECT_EQ(grades.getNextConfig(2), grades.getConfig(LightenType::Quenching, 0, 5));
    EXPECT_EQ(grades.getNextConfig(5)->quenchingLevel, 6);
}

TEST_F(ItemTables, DropListsOfOneNumberAreJoined) {
    // The keys "7" and "07" are different texts but the same number, so both rows land in one
    // list.
    const auto* drops = load<DropListConfigManager>("DropList.json", R"({
        "7": [{"id": 2, "num": 65537, "show": 1}], "07": [{"id": 1}]})")
                            .getDropListByID(7);
    ASSERT_EQ(drops->size(), 2U);
    EXPECT_TRUE(drops->at(0)->getShow());
    EXPECT_FALSE(drops->at(1)->getShow());
    EXPECT_EQ(drops->at(1)->getNum(), 1);
}

}  // namespace
