// Battles of random teams, played on the screen: what the player sees must stay in step with the rules.

#include <cmath>
#include <random>
#include <set>

#include "base/Format.h"
#include "features/battle/sim/BattleJson.h"
#include "tests/features/battle/view/BattleScreenTest.h"

namespace test {
namespace {

// Types are drawn from 1 to this number, both included.
constexpr int kSkillTypes = 51;
constexpr int kBattlesInARound = 17;  // the three on stage at first bring every type once
// Even rounds give the featured types to the own side and odd rounds to the foes, so at least two
// rounds are needed to see each type on both sides.
constexpr int kRounds = 4;

/// The other steps need the screen's correction at their end.
bool recordsEveryLoss(const BattleOneAttack& step) {
    const auto leavesSomeOut = [](int skillID) {
        constexpr int kTypes[] = {3, 9, 28, 36, 44, 45};
        // Dividing by 100 drops the level: type 9 at level 4 is 120904 and gives 1209, the same as
        // at level 1.
        return std::ranges::any_of(kTypes, [&](int type) { return skillID / 100 == skillOfType(type) / 100; });
    };
    // A step counts only if neither its own skill nor a skill attached to one of its harms is of
    // those types. An attached id of 0 matches none of them.
    return step.skillID > StepID::FireOrPoison && !leavesSomeOut(step.skillID) &&
           std::ranges::none_of(step.attackArray, leavesSomeOut, &BattleHarmValue::attachSkillID);
}

std::array<int, 2> shownHealth(const BattleScene& scene) {
    return {std::max(scene.getActiveCard(kFirstAttackerPlace)->getNowHP(), 0),
            std::max(scene.getActiveCard(kFirstDefenderPlace)->getNowHP(), 0)};
}

class GeneratedBattles : public BattleScreenTest, public testing::WithParamInterface<int> {
protected:
    // The first fighter gets the given types, filled up to four with random ones; the others get
    // four random types.
    std::vector<Fighter> makeTeam(std::vector<int> ids, std::vector<int> firstTypes) {
        std::vector<Fighter> team;
        for (const int id : ids) {
            // A set keeps a fighter's types distinct: a repeated draw adds nothing and the loop
            // draws again.
            std::set<int> types(firstTypes.begin(), firstTypes.end());
            // Cleared after the first fighter, so that the given types are not handed out twice.
            firstTypes.clear();
            while (types.size() < 4) types.insert(between(1, kSkillTypes));
            Fighter& fighter = team.emplace_back(Fighter{id, between(1200, 2400), between(140, 240)});
            for (const int type : types) fighter.skills.push_back(skillOfType(type, between(1, 9)));
        }
        return team;
    }

    // Both ends are included, and high must not be below low. The plain remainder keeps the draws
    // equal everywhere, since the standard fixes the generator's sequence but not how its
    // distributions use it.
    int between(int low, int high) { return low + static_cast<int>(m_random() % (high - low + 1)); }

    static void expectHealthInStep(const BattleScene& scene) {
        for (const int side : {kFirstAttackerPlace, kFirstDefenderPlace}) {
            const BattleCard& card = *scene.getActiveCard(side);
            const BattlePlayer& fighter = *battle().getPlayer(card.getPlace());
            // Health may fall below zero on either side of the comparison, so both are cut off at
            // zero first.
            const int hp = std::max(fighter.getnowHp(), 0);
            const auto* bar =
                static_cast<LoadingBar*>(drive::findNode(isDefenderPlace(side) ? "rightBloodBar" : "leftBloodBar"));
            ASSERT_EQ(std::max(card.getNowHP(), 0), hp) << "place " << card.getPlace();
            // The division drops the fraction, hence the tolerance of 1: 1234 of 2000 gives 61,
            // while the bar may stand at 61.7.
            ASSERT_NEAR(bar->percent(), hp * 100 / fighter.gethp(), 1) << "place " << card.getPlace();
        }
    }

    static void expectPicturesAtRest(const BattleScene& scene, Vec2 home) {
        for (int place = 0; place < kPlaceCount; ++place) {
            // Empty places and fallen fighters are left out, as only the living must be back at
            // rest.
            if (!scene.getCard(place) || !battle().getPlayer(place)->isAlive()) continue;
            const ImageView& picture = *scene.getCard(place)->getCard();
            SCOPED_TRACE(formatText("place %d", place));
            EXPECT_NEAR(picture.positionX(), home.x, 1);
            EXPECT_NEAR(picture.positionY(), home.y, 1);
            EXPECT_NEAR(picture.scaleX(), 1, 0.01f);
            EXPECT_NEAR(picture.scaleY(), 1, 0.01f);
            // Whole turns count as no rotation: 720 becomes 0, while 350 becomes -10 and fails.
            EXPECT_NEAR(std::remainder(picture.rotation(), 360), 0, 0.5f);
            EXPECT_EQ(picture.opacity(), 255);
            EXPECT_EQ(picture.color(), engine::colors::White);
            EXPECT_TRUE(picture.isVisible());
        }
    }

    // The round's number is the seed, and all its battles draw from this one generator. To repeat
    // battle 5, the ones before it must make their draws too.
    std::mt19937 m_random{static_cast<unsigned>(GetParam())};
};

TEST_P(GeneratedBattles, PlayToTheirEndWithEachHealthBarEqualToTheSimulation) {
    // Stops at the first failing battle. The assertions in the helpers only leave the helper, so
    // HasFailure is asked here and in the observer.
    for (int index = 0; index < kBattlesInARound && !HasFailure(); ++index) {
        SCOPED_TRACE(formatText("battle %d", index));
        // Battle 0 features types 1, 18 and 35, and battle 16 features 17, 34 and 51, so one round
        // covers 1 to 51 without a repeat.
        const std::vector<int> featured{index + 1, index + 1 + kBattlesInARound, index + 1 + 2 * kBattlesInARound};
        const bool onOwnSide = GetParam() % 2 == 0;
        const auto own = makeTeam({kBrenna, kOrrin}, onOwnSide ? featured : std::vector<int>());
        const auto foes = makeTeam({kScorpion, kWyvern}, onOwnSide ? std::vector<int>() : featured);

        battle().setQuickPlay(index % 3);
        BattleScene* scene = mode.start(own, foes, m_random());
        // This one position serves as the resting place of every picture, each measured within its
        // own card.
        const Vec2 home = scene->getCard(0)->getCard()->position();
        // Refreshed whenever the wait below polls. The observer compares it with the cards at the
        // end of a step, so a correction made only at that moment shows up as a difference.
        std::array<int, 2> shownByRecords{};
        scene->setStepObserver([&](const BattleOneAttack& step) {
            if (HasFailure()) return;
            SCOPED_TRACE(json::write(toJson(step)));
            expectHealthInStep(*scene);
            if (!recordsEveryLoss(step)) return;
            EXPECT_EQ(shownByRecords, shownHealth(*scene));
        });
        game.waitUntil(
            [&] {
                shownByRecords = shownHealth(*scene);
                return !mode.outcomes.empty();
            },
            "the end of the battle", 600);
        game.advance(3);
        expectHealthInStep(*scene);
        expectPicturesAtRest(*scene, home);

        // The observer refers to locals of this pass, so the battle has to be left before the next
        // pass begins.
        post(Event::HookLeaveBattle);
        mode.awaitHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, GeneratedBattles, testing::Range(0, kRounds));

}  // namespace
}  // namespace test
