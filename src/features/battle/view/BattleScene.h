#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "features/battle/sim/rules/BattleOneAttack.h"
#include "features/battle/sim/rules/Places.h"
#include "features/battle/view/BattleCards.h"
#include "toolkit/Screen.h"

class BattleDelegate;
class BattleModule;
class BattlePlayer;
class BattleWordBarrageUI;
class DramaDialogueCell;
class SkillIcon;
class SkillMes;
class UserAttributionsPanel;
struct DialogueConfig;
enum class BattlePhase : int;

namespace vorn {
class VNScene;
}

/// The screen on which every battle is played back. It asks for one step at a time, plays it, and waits; at the last
/// step it tells the game mode the outcome, and shows a result panel once the mode has the server's answer.
/// The battle's speed is the scheduler's time scale, so every wait here is in scaled seconds.
class BattleScene : public Observing<engine::Layer> {
public:
    static vorn::VNScene* scene();
    static BattleScene* create();

    BattleScene();
    ~BattleScene() override;

    /// Builds the fighters of the current wave and starts the loop.
    void initBattlefield(float unused = 0);
    /// Null for an empty place.
    BattleCard* getCard(int place) const { return cardAt(m_cards, place); }
    /// The fighter on stage on the side of that place.
    BattleCard* getActiveCard(int place) const { return sideOf(place).activeCard; }

    // The loop (BattleSceneLoop.cpp)
    void oneAttack();
    void startOneAttack(const BattleOneAttack& step);
    /// Told of each step once it has been played out.
    void setStepObserver(Callback<const BattleOneAttack&> observer) { m_stepObserver = std::move(observer); }

    /// Pops the battle scene. The loading scene beneath hands back to the game mode.
    void battleOverSendToModul();

    // Dramas, which no battle has at present (BattleSceneExtras.cpp)
    void dramaPlay(const DialogueConfig* drama);
    void dramaBgTouchCall();
    void createDrama();

    // Capturing a scripted battle in "battlejson.json" (BattleSceneExtras.cpp)
    void recordAttack(const BattleOneAttack& step);
    void writeAttack() const;
    void readJson();
    const json::Value& getReplay() const { return m_replayRoot; }

    // Nothing asks for the rest at present (BattleSceneExtras.cpp)
    /// Lays out the battle's new items on the win panel, one after another from that one.
    void showEquipMentByIndex(int index);
    void goForwardCall();
    void nextCustomBattleCall();
    void showEnemy();
    void battleOver();
    void sendMesNextBattle();
    void showAttachSkill();
    static void removeSprite(Node* node) { node->removeFromParent(); }
    static void removeChangeHeroAnimation(Node* node) { node->removeFromParent(); }
    static void pauseTimeShow(Widget* widget) { widget->setTouchable(true); }
    static int attActionInSkill(int action) { return action; }
    void startCustomBattle() {}
    void sceneOver() {}
    void resLoadOver() {}
    void initWinAndLoseScene() {}
    void updateCoolingUI() {}

protected:
    void onEnterFinished() override;
    void onExit() override;
    void update(float seconds) override;

private:
    using SkillIcons = std::map<int, WeakPtr<ImageView>>;

    /// What the screen keeps for the left side and for the right.
    struct Side {
        WeakPtr<BattleCard> activeCard;
        WeakPtr<BattleCard> incomingCard;
        LoadingBar* hpBar = nullptr;
        LoadingBar* trailBar = nullptr;
        TextWidget* hpLabel = nullptr;
        SkillIcons skillIcons;  ///< of the fighter on stage
        bool attrOpen = false;
    };

    /// A step that waits for the player to tap a button.
    struct TapPanel {
        std::optional<BattleOneAttack> attack;
        WeakPtr<Skeleton> armature;
        bool shown = false;
    };

    static constexpr float kMiddleX = 320;
    /// Where a full-screen panel is parked, out of the reach of touches.
    static constexpr Vec2 kOffScreen{-10000, 0};
    static constexpr int kTopSpeed = 2;

    // Setting up (BattleScene.cpp)
    static BattleModule& battle();
    /// Null in a replay, which has no game mode to report to.
    static BattleDelegate* delegate();
    static float addHeight();
    /// One version of the opening plays scripted battles without their dialog, tap panels and shop offer.
    static bool skipsScriptedPanels();
    static void reportPhase(BattlePhase phase);
    Side& sideOf(int place) { return m_sides[isDefenderPlace(place)]; }
    const Side& sideOf(int place) const { return m_sides[isDefenderPlace(place)]; }
    /// Where the benched fighters of that side wait, `distance` beyond its stand.
    static Vec2 wingOf(int place, float distance);
    Screen* addLayer(int zOrder);
    void after(float seconds, std::function<void()> work);
    void observeEvents();
    void buildLayout();
    void addChatStrip();
    void addOnHookOverlay();
    void initMap();
    void nextBattleCall();
    void addCard(const BattlePlayer& fighter);
    static int leadingPlace(int placeOnSide);
    static void removeAllSkillAniRes();

    // Playing a step (BattleSceneLoop.cpp). Each kind gives the seconds that it adds to the wait.
    bool pauseForGuide();
    void finishBattle(const BattleOneAttack& step);
    void reportOutcome(bool isWin);
    void obeyHeroChange(int place);
    float playEndedBuffs(const BattleOneAttack& step);
    float playFireOrPoison(const BattleOneAttack& step);
    float playDeaths(const BattleOneAttack& step);
    /// Nothing when the step waits for the player.
    std::optional<float> playSkill(const BattleOneAttack& step);
    void correctHealth();
    void turnArrowTo(int place);
    void beginnerGuideUI(int index);
    void hideBegin();

    // Changing fighters (BattleSceneHeroChange.cpp)
    void initHeadButtons();
    void markEmptyHeadButton(int place);
    void bindHeadButton(const BattlePlayer& fighter);
    void showChangeHeroHint();
    void changeHeroBtnCall(Widget* button);
    void beginHeroChange(int place);
    void showChangeHeroAnimation();
    void heroMove(int place);
    void sendOff(BattleCard* card);
    void changeHeroShadow(BattleCard* card);
    void changeHeroCall();
    void changeHeroBtnColor(Widget* button, bool selected);
    void updateUpImage(int number);

    // The displays round the cards (BattleSceneStatus.cpp)
    void addAttributeButton(int place);
    void leftAttBtn(Widget* button) { slideAttributes(button, kFirstAttackerPlace); }
    void rightAttBtn(Widget* button) { slideAttributes(button, kFirstDefenderPlace); }
    void slideAttributes(Widget* button, int place);
    static void updateAttribut(UserAttributionsPanel* panel, int place);
    void updateAllUI(int place);
    void updateSkill(int x, const std::vector<RefPtr<SkillMes>>& skills, Widget* panel, SkillIcons& icons);
    void showSkillDes(Widget* frame);
    void initBenchHeads();
    void sceenUpHeroHead(int slot, int place);
    void updateSceenUpHeroHead();
    void showHealth(int place);
    void showSkillStart(const SkillIcon* icon);
    static void skillCoruscate(ImageView* icon);
    void funnyCall(int kind);
    void funnyOverCall(Node* stamp);

    // Speed and giving up (BattleSceneControls.cpp)
    void addSpeedButtons();
    void speedBtnCall(Widget* button);
    void showSpeed(int level);
    static void setTimeScale(float scale);
    void giveUpBtnCall();
    void giveUpBattle();

    // The result (BattleSceneResult.cpp)
    static bool isPvp();
    static bool isGuideDue();
    void showBattleOver();
    void showBattleLose();
    void upMilitaryCapability(Widget* button);
    void addFriendBtnCall();
    void showBattleWin();
    void addWinPanel(std::function<void()> onTap);
    void showScriptedWin();
    void custonGotoShopCall();
    void showStageWin();
    void showExperience();
    static void playerUpgrade();
    void showPvpWin();
    void battleSceneOver();
    void addSettleArmature(bool visible);
    void openSettlement();
    static bool isHaveAccident();
    void showEquipmentCall();
    void unlockWinPanel();
    void showUnLockSkill();
    void battleOverNetBreak() { battleOverSendToModul(); }

    // Scripted and epic battles (BattleSceneScripted.cpp)
    void markSpecialBattle();
    void nowCallCustomUI(int place);
    void closeCallCustom();
    void showCustomUI(int place);
    void customUITouch();
    /// Whether a tap panel has taken the step, to play it later.
    bool holdForTap(const BattleOneAttack& step, int action);
    void showNightingalePanel();
    void nightingaleTouch();
    void removeNightingalePanel() { removeTapPanel(m_nightingale); }
    void showCutWindPanel();
    void cutWindTouch();
    void removeCutWindPanel() { removeTapPanel(m_cutWind); }
    Widget* showCover(const char* name, Widget::Handler onTap);
    void answerTapPanel(TapPanel& panel, std::function<void()> remove);
    void removeTapPanel(TapPanel& panel);
    void showDoubleGunMan(int skillID);
    void createCustomStartAni(int skillID, bool gun);
    void removeCustomGunAni(Node* cutIn);
    void doubleGunManBeTouch();
    void showBigHit(int skillID);
    void bigHtiTouchCall() { m_bigHitCharging = true; }
    void bigHitReleasCall() { m_bigHitCharging = false; }
    void chargeBigHit(float seconds);
    void startBigHitAni();
    void removeCustomBigHtAni(Node* punch);
    void showBloodNum(bool right, int value);
    void showEpicWin();
    void createCustomFireAni();
    static void removeCustomFireAni(Node* explosion) { explosion->removeFromParent(); }
    void customFireOver();

    // BattleSceneExtras.cpp
    void addDialogueLayer();
    void playOneDrama();
    void getPropBtnCall(Widget* icon);
    static engine::Action* getPropAction();
    void showEquipProperty(int index);

    // A plain pointer here is to a node that lasts as long as the base layer.
    HeldResources m_resources;
    engine::Layer* m_baseLayer = nullptr;
    Screen* m_uiLayer = nullptr;
    Widget* m_layout = nullptr;
    Screen* m_popupLayer = nullptr;
    Screen* m_speedLayer = nullptr;
    Screen* m_damageLayer = nullptr;
    Skeleton* m_gearArrow = nullptr;
    bool m_arrowOnLeft = true;
    bool m_stampShowing = false;

    BattleCards m_cards;
    std::array<Side, 2> m_sides;

    bool m_customAttackMode = false;  ///< steps come from the script
    bool m_scriptedBattle = false;    ///< the reinforcements are still to come
    bool m_stopped = false;           ///< the outcome has been reported
    bool m_leaving = false;
    Callback<const BattleOneAttack&> m_stepObserver;

    // By own place.
    std::array<Widget*, kPlacesPerSide> m_headButtons{};
    std::array<ImageView*, kPlacesPerSide> m_headImages{};
    std::array<ImageView*, kPlacesPerSide> m_bumpImages{};
    Widget* m_selectedHeadButton = nullptr;
    WeakPtr<Skeleton> m_changeHeroHint;
    bool m_changePending = false;
    int m_pendingChangePlace = 0;

    int m_guideShownCount = 0;
    int m_guideStepCount = 0;
    Skeleton* m_guideText = nullptr;
    Skeleton* m_guideHand = nullptr;

    std::array<Button*, kTopSpeed + 1> m_speedButtons{};
    Skeleton* m_speedUnlockEffect = nullptr;

    Screen* m_resultLayer = nullptr;
    Skeleton* m_settleArmature = nullptr;
    bool m_settleStep1 = false;
    bool m_settleStep2 = false;
    bool m_settleStep3 = false;
    bool m_resultLocked = false;

    int m_reinforcePlace = 0;
    Widget* m_reinforcePanel = nullptr;
    WeakPtr<Skeleton> m_reinforceArmature;
    TapPanel m_nightingale;
    TapPanel m_cutWind;
    WeakPtr<BattleCard> m_qteAttacker;
    // These three share the gun panel, which empties itself.
    WeakPtr<Widget> m_bigHitPanel;
    WeakPtr<Skeleton> m_bulletsArmature;
    WeakPtr<Skeleton> m_sniperArmature;
    int m_doubleGunTaps = 0;
    int m_bigHitHarm = 0;
    bool m_bigHitCharging = false;
    float m_bigHitCharge = 0;  ///< seconds
    BattleWordBarrageUI* m_barrage = nullptr;
    std::optional<HeldResources> m_fireworks;

    Screen* m_dialogueLayer = nullptr;
    const DialogueConfig* m_drama = nullptr;
    std::vector<DramaDialogueCell*> m_dramaCells;
    BattleOneAttack m_attachedAttack;
    json::Value m_recordRoot;
    int m_recordCount = 0;
    json::Value m_replayRoot;
};
