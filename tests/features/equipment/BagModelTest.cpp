/*
 * Feeds server answers to the equipment bag and the hero and item fragments, and checks the places
 * they fill, the player's totals and the tips, pop-ups and events that follow. The fixture lays
 * out the same bag for each test, and a test then answers one command after another, each building
 * on the state the last one left. Most figures in the answers are new totals, so the amounts shown
 * are differences from what was held.
 */
#include "app/wiring/Features.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "net/Net.h"
#include "tests/support/AwardScene.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// A worn sword, five potions, a gold pack and a gift box; 10 and 14 hero fragments and 2 item fragments.
class BagModel : public AwardScene {
protected:
    BagModel() {
        // The features are wired first, so that they are listening when the first answers arrive.
        wireEquipment();
        answer(Command::BagItems,
               {{"valid_backpack_columns", 4},
                {"equip_item", list({item(Sword, 0)})},
                {"backpack_item", list({item(Potion, 1000, 5), item(GoldPack, 1001), item(GiftBox, 1002)})}});
        answer(Command::FragmentList, {{"hero_chip", list({item(KnightSoul, 0, 10), item(MageSoul, 1, 14)})},
                                       {"item_chip", list({item(SwordShard, 0, 2)})}});
        // Starts each test without marks, so that a count of new items covers its own arrivals
        // alone.
        post(Event::ClearNewItemMarks);
    }

    std::map<PropPlace, int> ids() const {
        std::map<PropPlace, int> found;
        for (const auto& [place, held] : bag.getAllProps()) found[place] = held->getId();
        return found;
    }
    using Ids = std::map<PropPlace, int>;

    EquipmentsBagModule& bag = *EquipmentsBagModule::getInstance();
    PieceCollectionModule& fragments = *PieceCollectionModule::getInstance();
};

TEST_F(BagModel, AMoveAndATrimChangeOnlyTheirPlaces) {
    // Item id 0 means that the place is now empty, so the sword leaves place 0 for 20. The trim
    // then replaces the backpack as a whole: the potions and the gold pack are gone, and the worn
    // sword stays.
    answer(Command::MoveItem,
           {{"move_item_desc", json::object({{"src_item", item(0, 0)}, {"dest_item", item(Sword, 20)}})}});
    EXPECT_THAT(posted(), ElementsAre(Event::ItemMoved, Event::EquipmentMoved));

    answer(Command::TrimBag, {{"backpack_item", list({item(GiftBox, 1000)})}});
    EXPECT_EQ(ids(), (Ids{{20, Sword}, {1000, GiftBox}}));
    EXPECT_EQ(bag.getNewItem().count(), 0);
}

TEST_F(BagModel, ARefusalHasTheScreenRedraw) {
    answer(Command::TrimBag, {{"ret", 266}});
    EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip, Event::BagRequestFailed));
    answer(Command::MoveItem, {{"ret", 268}});
    // The two refusals post the same events in opposite order, and the list holds just those that
    // followed the latest answer.
    EXPECT_THAT(posted(), ElementsAre(Event::BagRequestFailed, Event::ErrorTip));
    EXPECT_EQ(payloadText(payloadOf(Event::BagRequestFailed)), "268");
    EXPECT_EQ(ids().size(), 4u);
}

TEST_F(BagModel, ASaleReportsItsGoldAndItsStones) {
    answer(Command::SellItems,
           {{"item", list({item(0, 1000)})}, {"cur_gold", "1250"}, {"refine_stone", item(RefreshStone, 1000, 2)}});
    // The player began with 1000 gold, so a new total of 1250 reads as +250.
    EXPECT_THAT(tips(), ElementsAre("Gold +250", "2 stones"));
    EXPECT_EQ(bag.countByFuncID(AbilityType::RefreshStone), 2);

    // A gold figure of 0 is taken as none given: the total stays at 1250 and no gold tip appears.
    // The stones go from 2 to 5, which makes 3.
    answer(Command::SellItems, {{"cur_gold", "0"}, {"refine_stone", item(RefreshStone, 1000, 5)}});
    EXPECT_THAT(tips(), ElementsAre("3 stones"));
    EXPECT_EQ(user().getUserGold(), 1250);
}

TEST_F(BagModel, SellingOnlyEmptyPlacesSendsNothing) {
    const auto before = Net::getInstance()->queuedCommands();
    bag.sendMesSellProp({1010});
    EXPECT_EQ(Net::getInstance()->queuedCommands(), before);
}

TEST_F(BagModel, AttributesNameTheirHeroOnlyWhenThereIsOne) {
    const auto panel = [](int pos, int power) {
        return json::object({{"pos", pos}, {"battle_index", power}, {"hp", 9}});
    };
    answer(Command::HeroAttributes, {{"show_attri", list({panel(0, 100), panel(1, 20), panel(2, 0)})}});
    // With several heroes in the answer the event carries -1; with a single one it carries that
    // hero's place.
    EXPECT_EQ(payloadInt(payloadOf(Event::HeroAttributesChanged)), -1);

    answer(Command::HeroAttributes, {{"show_attri", list({panel(2, 3)})}});
    EXPECT_EQ(payloadInt(payloadOf(Event::HeroAttributesChanged)), 2);
    // Each place keeps its last power, and the total sums them: 100 + 20 from the first answer and
    // 3 from the second.
    EXPECT_EQ(user().getTotalFighing(), 123);
    EXPECT_EQ(bag.getHeroByPos(1)->hp, 9u);

    // The server can send any power at all: the total stops at the end of its type.
    answer(Command::HeroAttributes, {{"show_attri", list({panel(0, std::numeric_limits<int>::max())})}});
    EXPECT_EQ(user().getTotalFighing(), std::numeric_limits<int>::max());
}

TEST_F(BagModel, UsingAPackShowsATipAndAGiftThePopUp) {
    answer(Command::UseItem, {{"del_item", list({item(0, 1001)})}, {"award", json::object({{"gold", "1500"}})}});
    EXPECT_THAT(tips(), ElementsAre("500 gold"));
    EXPECT_EQ(popUp(), nullptr);

    answer(Command::UseItem,
           {{"del_item", list({item(0, 1002)})}, {"award", json::object({{"item", list({item(Potion, 1000, 8)})}})}});
    // The stack grew from 5 to 8, so the pop-up shows 3.
    EXPECT_THAT(rows(), ElementsAre("Potion x3"));
    EXPECT_EQ(ids(), (Ids{{0, Sword}, {1000, Potion}}));
}

TEST_F(BagModel, UnlockingAPageShowsWhatItCost) {
    answer(Command::UnlockBagPage, {{"cur_backpack_count", 5}, {"currency", 2}, {"cur_val", "60"}});
    EXPECT_EQ(bag.getTotalPage(), 5);
    EXPECT_EQ(user().getDiamond(), 60);
    EXPECT_THAT(tips(), ElementsAre("Diamonds-40"));
}

TEST_F(BagModel, EveryArrivalInsideTheBagIsMarked) {
    forgetPosts();
    post(Event::ClearNewItemMarks);
    bag.addNewEquip(item(Potion, 5000));
    // Place 5000 lies outside the bag, so the item is neither kept nor counted.
    EXPECT_THAT(posted(), Not(Contains(Event::NewItemCount)));
    EXPECT_EQ(bag.getPropByPos(5000), nullptr);

    bag.addNewEquip(item(0, 1000));
    bag.addNewEquip(item(Potion, 1005));
    // The emptied place 1000 is marked as well as the potion at 1005, which makes two.
    EXPECT_EQ(payloadInt(payloadOf(Event::NewItemCount)), 2);
    post(Event::ClearNewItemMark, 1000);
    EXPECT_EQ(payloadInt(payloadOf(Event::NewItemCount)), 1);
}

TEST_F(BagModel, TiersAreThoseOfTheWeakestPiece) {
    EXPECT_EQ(bag.getStrengthenLevel(0), 0) << "four pieces are missing";
    EXPECT_EQ(bag.getEquipGemLevel(1), 100);

    const auto ruby = json::object({{"slot", 1}, {"diamond", Ruby}});
    // The levels run 10, 9, 8, 7, 6, and the weakest piece sets the tier, 6. Four pieces hold
    // three rubies and the fifth holds two and an empty object, so 4 x 3 + 2 = 14 are counted.
    for (int slot = 0; slot < 5; ++slot) {
        auto piece = item(Sword, places::worn(1, slot));
        piece["level"] = 10 - slot;
        piece["embed_diamond"] = list({ruby, ruby, slot < 4 ? ruby : json::object()});
        bag.addNewEquip(piece);
    }
    EXPECT_EQ(bag.getStrengthenLevel(1), 6);
    EXPECT_EQ(bag.getEquipGemLevel(1), 1);
    EXPECT_EQ(bag.getEquipGemLevelNum(3, 1), 14);
}

TEST_F(BagModel, ExchangingAWholeStackMovesTheLaterOnesDown) {
    EXPECT_EQ(fragments.hasCompletedPiece(), 2);
    // The answer does not say which stack was exchanged, so the module has to remember it from
    // this request. The knights' 10 fragments are used up, the stack is deleted, and the mages
    // move from place 1 to 0.
    fragments.exchangePiece(fragments.getPiece(PieceType::Hero, 0));
    answer(Command::ExchangeFragment, {{"hero", hero(Knight, 1)}, {"currency", 1}, {"cur_val", "900"}});

    const auto* result = payloadAs<engine::Dictionary>(payloadOf(Event::FragmentExchanged));
    EXPECT_TRUE(payloadBool(result->get("del")));
    EXPECT_THAT(rows(), ElementsAre("Knight x1"));
    EXPECT_EQ(user().getUserGold(), 900);
    ASSERT_EQ(fragments.getHeroPieces().size(), 1u);

    Piece* mages = fragments.getPiece(PieceType::Hero, 0);
    EXPECT_EQ(mages->place, 0);
    fragments.exchangePiece(mages);
    answer(Command::ExchangeFragment);
    // An exchange takes 10 fragments: 14 become 4, too few for another.
    EXPECT_EQ(fragments.getPiece(PieceType::Hero, 0)->getNum(), 4);
    EXPECT_EQ(fragments.hasCompletedPiece(), 0);
}

TEST_F(BagModel, AnExchangeOutlivesTheStackThatItBeganWith) {
    fragments.exchangePiece(fragments.getPiece(PieceType::Hero, 1));
    // While the exchange is pending, an award raises the stack from 14 to 17. The answer must take
    // its 10 from the stack now in place 1 and leave 7, not work on the one it began with.
    user().addAwardInfo(json::object({{"chip", list({item(MageSoul, 1, 17)})}}));
    EXPECT_EQ(user().getChangedInfo()->getPieceList().at(0)->getNum(), 3);
    step();

    answer(Command::ExchangeFragment);
    EXPECT_EQ(fragments.getPiece(PieceType::Hero, 1)->getNum(), 7);
}

}  // namespace
