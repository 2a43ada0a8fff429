/*
 * Builds items, fragments and heroes from records or through the factory, then checks their
 * values, the JSON they write and the icons they draw. An icon is a frame picture with child
 * widgets, which the fixture flattens into a list of names and texts, so a test can compare a
 * whole icon in drawing order. The ids come from the shared player fixture.
 */
#include "data/items/HeroMes.h"
#include "data/items/ItemFactory.h"
#include "data/items/Piece.h"
#include "data/items/PiecesMes.h"
#include "engine/ui/ImageView.h"
#include "tests/support/PlayerTest.h"

using engine::ui::ImageView;
using testing::ElementsAre;

namespace {

class Items : public PlayerTest {
protected:
    // The frame's picture, then the picture or text of each part.
    static std::vector<std::string> partsOf(ImageView* icon) {
        std::vector<std::string> parts{icon->pictureName()};
        for (auto* widget : icon->widgets()) {
            // A child that is not an image is taken as a label and gives its text.
            const auto* image = dynamic_cast<ImageView*>(widget);
            parts.push_back(image ? image->pictureName() : widget->text());
        }
        return parts;
    }
};

TEST_F(Items, EquipmentSurvivesARoundTripThroughJson) {
    // random_factor is above the signed 32-bit range, and exp is above 32 bits altogether and so
    // travels as text. Both must come back unchanged.
    const auto record = parse(R"({"pos": 1003, "random_factor": 4000000000, "id": 101, "overlap_count": 1, "level": 5,
        "duration": 60, "up_level": 2, "exp": "9000000000",
        "embed_diamond": [{"slot": 1, "diamond": 301}, {"slot": 1, "diamond": 0}, {"slot": 0, "diamond": 0}]})");
    const PropMes* sword = PropMes::create(record);

    EXPECT_EQ(sword->getLuaJsonData(), json::write(record));
    EXPECT_EQ(sword->getName(), "Sword");
    EXPECT_EQ(sword->getGem(0)->getColorType(), 3);
    // The second entry holds diamond 0, yet getGem still returns an object, with colour 1. A null
    // gem comes from a record without the list.
    EXPECT_EQ(sword->getGem(1)->getColorType(), 1);
}

TEST_F(Items, TheGainBetweenTwoCountsStopsAtTheEnds) {
    const PropMes* most = PropMes::create(item(Potion, 0, std::numeric_limits<int>::max()));
    const PropMes* fewest = PropMes::create(item(Potion, 0, std::numeric_limits<int>::min()));
    // The true difference is 2^32 - 1, which does not fit an int, so it is clamped and does not
    // wrap to -1.
    EXPECT_EQ(ItemMinus(most, fewest)->getNum(), std::numeric_limits<int>::max());
    EXPECT_EQ(ItemMinus(fewest, most)->getNum(), std::numeric_limits<int>::min());
    EXPECT_EQ(ItemMinus(most, most)->getNum(), 0);
}

TEST_F(Items, ASparseRecordHasNoGemsButIsWrittenWithThree) {
    const PropMes* sword = PropMes::create(item(Sword, 0));
    EXPECT_EQ(sword->up_level, 1u);
    EXPECT_EQ(sword->getGem(0), nullptr);
    // The writer fills in three entries even though getGem gives null for the same item.
    EXPECT_EQ(sword->getJsonData()["embed_diamond"].size(), 3u);
}

TEST_F(Items, FragmentsTakeTheQualityOfWhatTheyMake) {
    // The third argument is the count; that it equals the colour expected below is a coincidence.
    const Piece* souls = Piece::create(item(KnightSoul, 0, 4));
    EXPECT_EQ(souls->getPieceType(), PieceType::Hero);
    EXPECT_EQ(souls->getName(), "Knight Soul");
    EXPECT_EQ(souls->getColorType(), 4);
    EXPECT_EQ(Piece::create(item(SwordShard, 0))->getColorType(), 3);
    EXPECT_EQ(Piece::create(item(Potion, 0))->getPieceType(), PieceType::None);
}

TEST_F(Items, IconsShowWhatMattersForEachKind) {
    PropMes* sword = PropMes::create(item(Sword, 0));
    sword->level = 5;
    sword->up_level = 2;
    // The digit in the frame's name is the quality. The level and up_level set after create still
    // show, because the icon is built when asked for.
    EXPECT_THAT(partsOf(sword->getIcon()),
                ElementsAre("equipmentBack3.png", "RoleBagIcon_Hero_canjian.png", "5", "LV2"));
    EXPECT_THAT(partsOf(PropMes::create(item(Potion, 0, 7))->getIcon()),
                ElementsAre("equipmentBack2.png", "common_awardEXP.png", "7"));
    // A gold pack shows its worth where the potion shows its count.
    EXPECT_THAT(partsOf(PropMes::create(item(GoldPack, 0))->getIcon()),
                ElementsAre("equipmentBack1.png", "common_awardGold.png", "+500"));
    EXPECT_THAT(
        partsOf(PropMes::create(item(KnightSoul, 0, 4))->getIcon()),
        ElementsAre("equipmentBack4.png", "TestHead.png", "common_heroCard4S.png", "common_pieceHero.png", "4"));
    EXPECT_THAT(partsOf(ItemFactory::create(STORE_ITEM_TYPE_CHIP, SwordShard, 1)->getIcon()),
                ElementsAre("equipmentBack3.png", "RoleBagIcon_Hero_canjian.png", "common_pieceItem.png"));
    EXPECT_THAT(partsOf(ItemFactory::create(STORE_ITEM_TYPE_HERO, Mage, 1)->getIcon()),
                ElementsAre("common_heroCardBack3.png", "TestHead.png"));
}

TEST_F(Items, ABareIconIsGivenOnce) {
    PropMes* potion = PropMes::create(item(Potion, 0));
    potion->setIsHaveBaseImage(false);
    // This call uses up the switch: the next getIcon has its frame again, so the order of these
    // two checks matters.
    EXPECT_THAT(partsOf(potion->getIcon()), ElementsAre("common_awardEXP.png"));
    EXPECT_EQ(potion->getIcon()->pictureName(), "equipmentBack2.png");
}

TEST_F(Items, AnUnknownIdIsANamelessBareFrame) {
    for (const auto type : {STORE_ITEM_TYPE_ITEM, STORE_ITEM_TYPE_CHIP, STORE_ITEM_TYPE_HERO}) {
        BaseItem* unknown = ItemFactory::create(type, 999, 1);
        EXPECT_EQ(unknown->getName(), "");
        // Heroes use another frame family than items and chips, hence the match on the ending.
        EXPECT_THAT(unknown->getIcon()->pictureName(), testing::EndsWith("Back1.png"));
    }
    // This type yields null, not a nameless item, so callers of create must be ready for it.
    EXPECT_EQ(ItemFactory::create(STORE_ITEM_TYPE_DIAMOND), nullptr);
}

}  // namespace
