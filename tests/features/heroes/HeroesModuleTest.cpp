/*
 * Posts server answers to the heroes module and checks the bag, the line-up, the links and the
 * events that come out. The bag is a dense list in which a hero's position is also the name that
 * answers use for him, so much of this is about positions before and after a removal. Evolution
 * also reaches into the item bag, the fragments and the player's currencies, which is why those
 * modules are filled as well.
 */
#include "features/heroes/model/HeroesModule.h"

#include "app/wiring/Features.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "tests/support/PlayerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Seven heroes whose levels are their first bag positions. Hero 0 fights in place 0, and hero 1 is linked to it.
class HeroBag : public PlayerTest {
protected:
    HeroBag() {
        wireHeroes();
        wireEquipment();
        json::Value records;
        for (int bagPos = 0; bagPos < 7; ++bagPos) {
            // append returns the stored record, so the level is set in the array itself. The level
            // serves as a name tag that stays with the hero when positions shift.
            records.append(hero(Knight, bagPos, bagPos == 0 ? 0 : -1))["level"] = bagPos;
        }
        answer(Command::HeroList, {{"hero", records}});
        // Links come after the heroes: they refer to bag positions, and a new hero list clears
        // them.
        answer(Command::LinkHeroList, {{"link_hero", list({link(1, hero(Knight, 1))})}});
        answer(Command::BagItems, {{"backpack_item", list({item(Potion, 1000, 5)})}});
        answer(Command::FragmentList, {{"hero_chip", list({item(KnightSoul, 0, 12)})}});
        // Leaves the tests without marks from the first list, so that they count new heroes from
        // zero.
        post(Event::ClearNewHeroMarks);
    }

    static json::Value link(int slot, const json::Value& linked) {
        return json::object({{"pos", slot}, {"hero", linked}});
    }

    // Shows who is left and in what order, since a level is the hero's first position. Along the
    // way it checks that each bp_pos equals the index.
    std::vector<int> levels() const {
        std::vector<int> found;
        for (const auto& held : heroes.m_heroList) {
            EXPECT_EQ(held->bp_pos, std::ssize(found)) << "positions stay dense";
            found.push_back(held->m_level);
        }
        return found;
    }
    // Looks the hero up anew, so after a removal the same position can give another hero.
    Hero* at(int bagPos) const { return heroes.getHeroByIndexPos(bagPos); }

    // These initialisers run before the constructor's body, so the modules have been fetched when
    // the first answer is posted.
    HeroesModule& heroes = *HeroesModule::getInstance();
    EquipmentsBagModule& bag = *EquipmentsBagModule::getInstance();
    PieceCollectionModule& fragments = *PieceCollectionModule::getInstance();
};

TEST_F(HeroBag, OnlyASuccessfulListReplacesTheBagAndItsLinks) {
    // The refused list carries no heroes, and taking it for an empty bag would wipe all seven.
    answer(Command::HeroList, {{"ret", 260}});
    EXPECT_EQ(heroes.m_heroList.size(), 7u);
    EXPECT_TRUE(at(1)->isLinked());

    answer(Command::HeroList, {{"hero", list({hero(Mage, 0, 2), hero(Knight, 1, 0)})}});
    EXPECT_THAT(heroes.getAllLinkedHeroes(), IsEmpty());
    // The order is that of the places on stage: the Knight in place 0 comes before the Mage in
    // place 2, although his bag position is higher.
    EXPECT_THAT(heroes.getHeroesOnStage(), ElementsAre(at(1), at(0)));
}

TEST_F(HeroBag, ConvertingToJadeClosesTheGaps) {
    // All positions refer to the bag before the removal. If the gap at 3 were closed before 5 was
    // looked up, the hero of level 6 would go instead of the hero of level 5. Position 99 matches
    // nobody and is passed over.
    answer(Command::ConvertHeroToJade, {{"del_hero", list({hero(Knight, 3), hero(Knight, 5), hero(Knight, 99)})},
                                        {"cur_jade", 40},
                                        {"return_exp", 25}});
    EXPECT_THAT(levels(), ElementsAre(0, 1, 2, 4, 6));
    EXPECT_EQ(user().getJade(), 40);
    EXPECT_EQ(user().getExpPotion(), 25);
    EXPECT_THAT(tips(), ElementsAre("25 EXP back"));
}

TEST_F(HeroBag, AwardedHeroesAreMergedAndMarked) {
    const Hero* held = at(2);
    // Three cases in one award: position 0 is skipped, 2 changes the hero already there, and 7 is
    // one past the end and is appended. That makes two Mages and two marks.
    user().addAwardInfo(json::object({{"hero", list({hero(Mage, 0), hero(Mage, 2), hero(Mage, 7)})}}));
    EXPECT_EQ(at(0)->m_id, Knight) << "the church's place is never awarded";
    // The same object is updated, so pointers that a screen holds stay valid.
    EXPECT_EQ(at(2), held);
    EXPECT_EQ(heroes.getAllHeroesByID(Mage).size(), 2u);
    EXPECT_EQ(payloadInt(payloadOf(Event::NewHeroCount)), 2);

    post(Event::ClearNewHeroMark, 2);
    EXPECT_EQ(payloadInt(payloadOf(Event::NewHeroCount)), 1);
    EXPECT_TRUE(heroes.getNewHero().contains(7));
}

TEST_F(HeroBag, ChangingTheLineUpEmptiesItsLinks) {
    EXPECT_EQ(at(0)->canNotBeRemoveAlertText(), "on stage");
    EXPECT_EQ(at(1)->canNotBeRemoveAlertText(), "linked");

    // Hero 4 takes the place of hero 0. The link of hero 1 belonged to that place, so both old
    // heroes become free to remove.
    answer(Command::ChangeLineUp, {{"pos", 0}, {"hero", hero(Knight, 4)}});
    EXPECT_EQ(heroes.getHeroByOnStagePos(0), at(4));
    EXPECT_TRUE(at(0)->canBeRemoved());
    EXPECT_TRUE(at(1)->canBeRemoved());
    // The attributes are asked for under the cover, which goes up at once.
    EXPECT_THAT(posted(), ElementsAre(Event::GuideLineUpChanged, Event::LineUpChanged, Event::LineUpSlotChanged,
                                      Event::RequestHeroAttributes, Event::ShowCover));
}

TEST_F(HeroBag, AHeroWithIdZeroUnlinks) {
    // The slot keeps its record and merely stops being linked, so the lookup by slot still returns
    // something to ask.
    answer(Command::SelectLinkHero, {{"link_hero", link(1, hero(0, 0))}});
    EXPECT_FALSE(heroes.getLinkedHeroByPos(1)->isLinked());
    EXPECT_TRUE(payloadBool(payloadOf(Event::LinkHeroSelected)));
}

TEST_F(HeroBag, EvolutionOpensLinkBonuses) {
    // A bonus stays open until the next one joins it: evolution 4 still gives the two of evolution
    // 2, and 5 gives the third.
    for (const auto& [evolution, bonuses] : {std::pair{1, 1}, {2, 2}, {4, 2}, {5, 3}}) {
        EXPECT_EQ(Hero::linkSkillLevel(Knight, evolution), bonuses);
    }
    EXPECT_EQ(Hero::linkSkillLevel(Mage, 5), 0);
}

TEST_F(HeroBag, EvolvingSpendsAndUndoingItGivesBack) {
    auto evolved = hero(Knight, 4);
    evolved["evo_level"] = 1;
    // The new record has to be applied before hero 2 is removed. After the removal, position 4
    // would be the hero of level 5, and the evolved Knight is found at 3.
    answer(Command::EvolveHero, {{"new_hero", evolved},
                                 {"del_hero", list({hero(Knight, 2)})},
                                 {"del_item", list({item(0, 1000, 0), item(KnightSoul, 0, 10)})},
                                 {"cur_gold", "400"},
                                 {"cur_diamond", 100}});
    EXPECT_EQ(at(3)->m_evolutionLevel, 1) << "named by its position before the removal";
    EXPECT_EQ(bag.getPropByPos(1000), nullptr);
    // The fragment record tells how many were spent, 12 - 10 = 2, whereas the potion record tells
    // what remains in the place, which is nothing.
    EXPECT_EQ(fragments.getPiece(PieceType::Hero, 0)->getNum(), 2);
    EXPECT_EQ(user().getUserGold(), 400);

    // Six heroes are left in positions 0 to 5, so the returned Mage at 6 goes to the end.
    answer(Command::UnevolveHero, {{"new_hero", hero(Knight, 3)},
                                   {"return_hero", list({hero(Mage, 6)})},
                                   {"return_item", list({item(Potion, 1000, 5), item(KnightSoul, 0, 12)})},
                                   {"cur_gold", "400"},
                                   {"cur_diamond", 80}});
    EXPECT_EQ(at(3)->m_evolutionLevel, 0);
    EXPECT_EQ(at(6)->m_id, Mage);
    EXPECT_EQ(bag.getPropByPos(1000)->getNum(), 5);
    // Returned fragments come as the new total: the count becomes 12, not 2 + 12.
    EXPECT_EQ(fragments.getPiece(PieceType::Hero, 0)->getNum(), 12);
    EXPECT_EQ(user().getDiamond(), 80);
}

TEST_F(HeroBag, AlchemyBreaksTheLinksOfTheHeroThatChanged) {
    // Hero 2 has no part in a link, hero 1 is the linked one and hero 0 is the fighter he was
    // linked to. By the last round the link is already gone, and the flag must still be set
    // because a hero on stage changed.
    for (const auto& [bagPos, cleared] : {std::pair{2, false}, {1, true}, {0, true}}) {
        answer(Command::AlchemyConvert, {{"new_hero", hero(Mage, bagPos)}, {"currency", 4}, {"remain_val", "3"}});
        EXPECT_EQ(at(bagPos)->m_id, Mage);
        EXPECT_EQ(heroes.m_linkCleared, cleared) << bagPos;
        EXPECT_EQ(at(1)->isLinked(), !cleared);
    }
    EXPECT_EQ(user().getJade(), 3);
}

TEST_F(HeroBag, ALinkFollowsAHeroThatTheChurchReplaces) {
    Hero* replacement = Hero::create(hero(Mage, 1));
    heroes.changeHeroOnChurch(Hero::create(hero(Knight, 0)), replacement);
    // The bag takes over the very object that was passed in, and the link has to be carried across
    // to it.
    EXPECT_EQ(at(1), replacement);
    EXPECT_TRUE(replacement->isLinked());
}

TEST_F(HeroBag, RefusalsTellTheScreensThatWait) {
    // A screen that waits for an answer needs its own failure event besides the tip. The order is
    // part of the check, and alchemy reports its failure before the tip.
    const std::pair<Command, std::vector<Event>> cases[] = {
        {Command::UpgradeHero, {Event::ErrorTip, Event::HeroUpgradeFailed}},
        {Command::ConvertHeroToJade, {Event::ErrorTip, Event::HeroJadeConversionFailed}},
        {Command::AlchemyConvert, {Event::AlchemyFailed, Event::ErrorTip}},
        {Command::EvolveHero, {Event::ErrorTip}},
    };
    for (const auto& [command, events] : cases) {
        answer(command, {{"ret", 271}});
        EXPECT_EQ(posted(), events);
    }
}

TEST_F(HeroBag, AnswersAboutUnknownHeroesAndSlotsChangeNothing) {
    // Position 50 lies beyond the seven heroes. The link to slot 6 names a hero who is in the bag,
    // so there it is the slot that must be refused.
    const auto stranger = hero(Mage, 50);
    answer(Command::UpgradeHero, {{"upgraded_hero", stranger}});
    answer(Command::EvolveHero, {{"new_hero", stranger}});
    answer(Command::AlchemyConvert, {{"new_hero", stranger}});
    answer(Command::ChangeLineUp, {{"pos", 9}, {"hero", stranger}});
    answer(Command::SelectLinkHero, {{"link_hero", link(6, hero(Knight, 2))}});
    EXPECT_THAT(levels(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_THAT(heroes.getAllLinkedHeroes(), ElementsAre(at(1)));
}

}  // namespace
