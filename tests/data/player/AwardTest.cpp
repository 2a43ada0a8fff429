/*
 * Applies awards to the player and checks the new totals, the recorded gains, the analytics
 * reports and the tips. An award carries new totals, not amounts to add, so a gain is the total
 * minus what the player held before. The fixture stands in for the bag, the avatar store and the
 * analytics SDK through hooks, and collects what reaches them.
 */
#include <fmt/format.h>

#include "base/VNAnalyze.h"
#include "data/DataHooks.h"
#include "data/player/UserInfo.h"
#include "tests/support/PlayerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Awards : public PlayerTest, private AnalyticsSdk {
protected:
    Awards() {
        VNAnalyze::setSdk(this);
        // Looking up an empty place adds a null entry to the map and returns null, which stands
        // for a free place.
        dataHooks().itemAt = [this](int place) { return bag[place].get(); };
        dataHooks().addItem = [this](PropMes* arrived) { bag[arrived->place] = arrived; };
        dataHooks().addAvatarPart = [this](int id) { avatarParts.push_back(id); };
        // The skill potion total held before an award; an award of 20 therefore records -30.
        dataHooks().skillPotions = [] { return 50; };
    }
    // The hooks and the SDK pointer refer to this fixture, so they must be cleared before it is
    // gone, or a later test would call into a destroyed object.
    ~Awards() override {
        VNAnalyze::setSdk(nullptr);
        dataHooks() = {};
    }

    // The record belongs to the user, not to the caller. The tests read it before they apply
    // another award.
    static const userChangedInfo& apply(std::initializer_list<json::Field> award) {
        user().addAwardInfo(json::object(award));
        return *user().getChangedInfo();
    }

    std::map<int, engine::RefPtr<PropMes>> bag;
    std::vector<int> avatarParts;
    std::vector<std::string> reported;

private:
    // Diamonds come through this overload and are logged as coins; the other gains come with a
    // name through the one below.
    void bonus(double coins, int) override { reported.push_back(fmt::format("coins {}", coins)); }
    void bonus(const std::string& what, int amount, double, int) override {
        reported.push_back(fmt::format("{} {}", what, amount));
    }
};

TEST_F(Awards, ExperienceClimbsSeveralLevelsUpToTheLast) {
    apply({{"exp", "40"}});
    const auto& changes = apply({{"exp", "325"}});
    EXPECT_EQ(changes.getExp(), 285);
    EXPECT_EQ(changes.getPreLevel(), 1);
    EXPECT_EQ(changes.getPreExp(), 40);
    EXPECT_EQ(changes.getNowLevel(), 4);
    // Levels 1 to 3 take 300 together, so 325 leaves 25 at level 4.
    EXPECT_EQ(changes.getNowExp(), 25);

    apply({{"exp", "99999999"}});
    EXPECT_EQ(user().getLevel(), 100);
}

TEST_F(Awards, TotalsAreRecordedAsGains) {
    const auto& changes = apply({{"gold", "1100"},
                                 {"diamond", 130},
                                 {"jade", "5"},
                                 {"sword", 2},
                                 {"prestige", "9"},
                                 {"stamina", 70},
                                 {"exp_potion", "300"}});
    EXPECT_EQ(changes.getGold(), 100);
    EXPECT_EQ(changes.getDiamond(), 30);
    EXPECT_EQ(changes.getSowrd(), 2);
    EXPECT_EQ(changes.getNowStamina(), 70);
    // A field missing from the award stays unset, which differs from a gain of 0.
    EXPECT_EQ(changes.getNowEnergy(), std::nullopt);
    // The reports follow an order of their own, not that of the award. Stamina is recorded as its
    // new value and is not reported.
    EXPECT_THAT(reported, ElementsAre("exploit 9", "gold 100", "jade 5", "coins 30", "sword 2", "hero_exp_point 300"));
}

TEST_F(Awards, AFallIsAppliedButIsNoGain) {
    const auto& changes =
        apply({{"gold", "400"}, {"diamond", 100}, {"skill_potion", 20}, {"jade", {}}, {"item", list({})}});
    EXPECT_EQ(user().getUserGold(), 400);
    EXPECT_EQ(changes.getGold(), std::nullopt);
    EXPECT_EQ(changes.getDiamond(), std::nullopt);
    // Unlike gold and diamonds, a fall in skill potions is recorded, as a negative number.
    EXPECT_EQ(changes.getSkillPotion(), -30);
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_THAT(posted(), ElementsAre(Event::HeaderValuesChanged, Event::HeaderValuesChanged));

    // Jade is compared in 32 bits: a rise of 2^31 reads as a fall.
    EXPECT_EQ(apply({{"jade", "2147483648"}}).getJade(), std::nullopt);
    EXPECT_EQ(user().getJade(), 2'147'483'648);
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(Awards, StacksAreStoredWholeAndRecordedByTheirGrowth) {
    bag[1000] = PropMes::create(item(Potion, 1000, 3));
    bag[1001] = PropMes::create(item(GiftBox, 1001, 9));
    const auto& changes = apply({{"item", list({item(Potion, 1000, 5), item(Ruby, 1001, 4), item(Sword, 1002)})}});

    EXPECT_EQ(bag[1000]->getNum(), 5);
    EXPECT_EQ(changes.getPropList().at(0)->getNum(), 2);
    // The potion stack grew from 3 to 5, so 2 counts. Place 1001 held 9 of another item, so all 4
    // rubies count and nothing is subtracted. The three items together cause one post of each
    // event.
    EXPECT_THAT(reported, ElementsAre("201 2", "301 4", "101 1"));
    EXPECT_THAT(posted(), ElementsAre(Event::NewItemCount, Event::BagChanged));
}

TEST_F(Awards, AvatarPartsArriveEvenWhenNoFigureCanWearThem) {
    EXPECT_EQ(apply({{"avatar", parse(R"({"sex": 1, "shoes": 8, "clothes": 7})")}}).getAvatarList().size(), 1u);
    // No figure fits sex 5, so the list stays empty, but part 9 still reaches the hook.
    EXPECT_THAT(apply({{"avatar", parse(R"({"sex": 5, "weapon": 9})")}}).getAvatarList(), IsEmpty());
    EXPECT_THAT(avatarParts, ElementsAre(7, 8, 9));
}

TEST_F(Awards, AnUnexpectedAwardLeavesTheLastRecordAlone) {
    const auto* expected = &apply({{"gold", "1001"}});
    user().addAwardInfoLua(R"({"gold": "1003"})", Bonus_unexpected, true);
    user().addAwardInfoLua("not json");
    EXPECT_EQ(user().getChangedInfo(), expected);
    // The gain is 1003 - 1001, so the expected award had already moved the total. The text that is
    // not JSON changed neither record.
    EXPECT_EQ(user().getunexpectedChangedInfo()->getGold(), 2);
}

TEST_F(Awards, TheTipNamesTheMostNotableGain) {
    apply({{"gold", "1"}}).showAwardString();
    apply({{"gold", "11"}}).showAwardString();
    apply({{"gold", "99"}, {"item", list({item(Potion, 1000, 2)})}}).showAwardString();
    apply({{"item", list({item(Sword, 1001)})}, {"hero", list({hero(Mage, 1)})}}).showAwardString();
    // Four calls give three tips: the first award lowers gold from 1000 to 1 and shows nothing. An
    // item outranks gold, and a hero outranks an item.
    EXPECT_THAT(tips(), ElementsAre("Got 10Gold", "Got Potion*2", "Got Mage"));
}

}  // namespace
