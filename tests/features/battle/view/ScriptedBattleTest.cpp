/*
 * Plays battles that follow a script or carry a special flag, and acts as the player would by
 * tapping, holding and waiting for buttons. The rescue battles go through startRescue, which sets
 * the teams, loads the script and then enters; await and hold drive them from panel to panel. The
 * epic battle, the drama and the recorded replay use the same staged mode without those scripts.
 * Because the battle module is one shared object, each test sets its flags and scripts between the
 * handover of the teams and the entry, or after the start when it needs a running scene.
 */
#include <filesystem>
#include <set>

#include "base/Format.h"
#include "data/tables/StoryTables.h"
#include "tests/features/battle/view/BattleScreenTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kStage{320, 600};

class ScriptedBattle : public BattleScreenTest {
protected:
    // The first fighter has 10 health against an attack of 500, so the first death comes early.
    // The empty braces stand for no skills, which lets the last 100 be the level.
    BattleScene* startRescue(int number) {
        mode.prepare({{kPip, 10, 1}, {kBrenna, 60000, 100, {}, 100}}, {{kWyvern, 200000, 500}});
        battle().loadingBattle(formatText("rescue_battle%d.json", number));
        battle().setCustomText(formatText("RescueCry%d", number));
        return mode.enter();
    }

    // A drag that ends where it began is a long press. The length is divided by the time scale, so
    // hold(2) at double speed drags for 1.
    void hold(float seconds) {
        const Vec2 button = drive::centerOf(game.get("powerBtn"));
        game.drag(button, button, seconds / timeScale());
    }

    void await(const char* path) {
        game.waitUntil([&] { return game.canTap(path); }, path, 30);
    }
};

TEST_F(ScriptedBattle, TheFirstDeathBringsAChampionWhoseBlowsWaitForThePlayer) {
    BattleScene* scene = startRescue(1);
    EXPECT_FALSE(game.visible("heroDown2")) << "the champion is a surprise";
    game.advance(2.4f);
    shot("scripted-opening");
    EXPECT_FALSE(game.canTap("heroSlot2/#1") || game.visible("leftAttBtn"));

    await("callBtn");
    game.advance(0.5f);
    shot("rescue-call");
    EXPECT_EQ(game.text("nulLabel"), "1/8");
    game.tap("callBtn");
    EXPECT_FLOAT_EQ(timeScale(), 2);
    EXPECT_EQ(battle().getSpeedNum(), 0);
    game.advance(0.5f);
    shot("rescue-arrival");

    await("nightingalePanel");
    game.advance(5);
    shot("tap-panel");
    // Five seconds after the panel came up the foe still has all its health: the battle waits for
    // the player's taps.
    EXPECT_EQ(scene->getCard(3)->getNowHP(), 200000);
    int stabs = 0;
    // Counts the steps played with skill 121809, which is type 18 at level 9.
    scene->setStepObserver([&](const BattleOneAttack& step) { stabs += step.skillID == skillOfType(18, 9); });
    game.tapAt(kStage);
    game.tapAt(kStage);

    await("powerBtn");
    // The two taps on the stage lead to exactly one such step.
    EXPECT_EQ(stabs, 1);
    hold(2);
    game.advance(3);
    shot("big-hit");
    // Two seconds fill about half the bar. The charge outlasts the release and the pause, so 2.1
    // more seconds complete it and the button goes.
    EXPECT_NEAR(static_cast<LoadingBar*>(game.get("powerBar"))->percent(), 50, 5);
    hold(2.1f);
    EXPECT_FALSE(game.visible("powerBtn"));
    game.advance(0.05f);
    shot("punch");

    mode.awaitOutcome(5);
    game.advance(1.5f);
    shot("scripted-win");
    EXPECT_THAT(mode.outcomes, ElementsAre(true));
    game.tap("shopBtn");
    EXPECT_EQ(SceneController::getInstance()->getChangeToTargetModule(), ModuleName::MODULE_STORE_SUMMON);
    EXPECT_FALSE(battle().isCustomBattle());
}

TEST_F(ScriptedBattle, TheGunAndTheBigHitShareTheirPanelInAnyOrder) {
    startRescue(8);
    game.tap("callBtn", 30);
    await("powerBtn");
    for (int tap = 0; tap < 12; ++tap) game.tapAt(kStage);
    // The whole charge in one press, where the first rescue splits it into 2 and 2.1 seconds.
    hold(4.1f);

    await("doubleGunPanel");
    for (int tap = 0; tap < 9; ++tap) game.tapAt(kStage);  // all during the cut-in
    // Each of the nine taps has left its own match on stage, though the cut-in was still playing.
    // The tenth closes the panel.
    EXPECT_EQ(drive::findAll("=5186").size(), 9u);
    shot("gun");
    game.tapAt(kStage);
    EXPECT_FALSE(game.visible("doubleGunPanel"));

    await("powerBtn");
    EXPECT_FALSE(drive::findNode("SniperShot_Texiao"));
    hold(4.1f);
    mode.awaitOutcome(5);
    EXPECT_THAT(mode.outcomes, ElementsAre(true));
}

TEST_F(ScriptedBattle, ThePlainOpeningNeedsNoDialogAndNoSingleTaps) {
    user().setSubVersion(1);
    startRescue(4);
    // No input is sent after the start, so the battle has to reach its end within 60 seconds by
    // itself.
    mode.awaitOutcome(60);
    EXPECT_THAT(mode.outcomes, ElementsAre(true));
    EXPECT_TRUE(game.visible("gainsPanel"));
}

TEST_F(ScriptedBattle, AnEpicBattleChattersAndEndsInFireworks) {
    mode.prepare({{kBrenna, 9000, 300}}, {{kWyvern, 3000, 10}});
    // Set between prepare and enter, which is why start, doing both at once, is not used here.
    battle().setIsEpicBattle(true);
    mode.enter();
    EXPECT_FLOAT_EQ(timeScale(), 2);
    game.advance(3.2f);
    shot("epic");
    EXPECT_EQ(static_cast<WidgetLayer*>(game.get(":BattleWordBarrageUI"))->widgets().size(), 3u);

    mode.awaitOutcome();
    EXPECT_FALSE(game.visible("winPanel"));
    game.advance(0.1f);
    // The set holds references, not bare pointers. A freed explosion's address could be used again
    // by a later one, and the two would count as one.
    std::set<RefPtr<Node>> explosions;
    // Looks at every frame, as explosions come and go; the set drops those seen before. The limit
    // of 200 frames ends the loop if the scene stays.
    for (int frame = 0; inBattle() && frame < 200; ++frame) {
        for (Node* explosion : drive::findAll("BattleEpicOneLittleExplodeAni")) explosions.emplace(explosion);
        if (frame == 30) shot("fireworks");
        game.frame();
    }
    EXPECT_EQ(explosions.size(), 40u);
    EXPECT_FALSE(inBattle());
    mode.awaitHome();
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(ScriptedBattle, ADramaStacksItsLinesAndThenClears) {
    BattleScene* scene = mode.start({{kBrenna}}, {{kWyvern}});
    game.advance(2.4f);
    // The dialogue table has to be loaded before a line can be looked up by its id.
    DialogueConfigManager::getInstance()->loadingConfig();
    scene->dramaPlay(DialogueConfigManager::getInstance()->getConfigByID(1));
    game.advance(0.3f);
    game.tapAt(kStage);
    game.advance(0.3f);
    shot("drama");
    const auto cells = drive::findAll(":DramaDialogueCell");
    ASSERT_EQ(cells.size(), 2u);
    // The absolute difference makes the order in which the two cells are found irrelevant.
    EXPECT_NEAR(std::abs(cells[0]->positionY() - cells[1]->positionY()), 110, 1);

    game.tapAt(kStage);
    EXPECT_FALSE(drive::findNode(":DramaDialogueCell") || game.visible("bgPanel"));
}

TEST_F(ScriptedBattle, RecordedStepsPlayAsAScript) {
    BattleScene* scene = mode.start({{kBrenna}}, {{kWyvern}});
    std::vector<BattleOneAttack> played;
    // emplace_back returns the stored copy, so the step is kept for the comparison and recorded in
    // one go.
    scene->setStepObserver([&](const BattleOneAttack& step) { scene->recordAttack(played.emplace_back(step)); });
    mode.awaitOutcome();

    const TempFolder folder;
    const auto home = std::filesystem::current_path();
    // Writing and reading go through the working directory, so it points to a temporary folder
    // meanwhile and is put back before the folder is removed.
    std::filesystem::current_path(folder.path());
    scene->writeAttack();
    scene->readJson();
    std::filesystem::current_path(home);

    battle().addCustomizationBattle(json::write(scene->getReplay()));
    // Makes sure that there is something to compare; with no steps played the loop below would
    // pass without checking anything.
    ASSERT_GT(played.size(), 3u);
    // Each call has to yield the next recorded step, as the results are compared in the order
    // played.
    for (const BattleOneAttack& step : played) EXPECT_EQ(battle().getCustomAttack().attackArray, step.attackArray);
}

}  // namespace
}  // namespace test
