#pragma once

#include "engine/action/Action.h"
#include "toolkit/Ui.h"

/// The choreography of battle cards, and the few effects that other screens borrow. Each motion is built and handed
/// back for the caller to run, and a card's motion leaves its picture as it found it.
///
/// A motion that differs by side takes the card's place, or its picture, whose tag is the place.
/// Only the double hit, the boxing reaction and the lightning remember anything: those need a factory of their
/// own, which their actions keep alive.
class CardActionsFactory : public engine::Object {
public:
    using Action = engine::Action;

    static CardActionsFactory* create() { return engine::make<CardActionsFactory>(); }

    // Panels, figures and whole layers (CardEffects.cpp)
    static Action* getNoAction();
    /// Springs up from a transparent speck.
    static Action* popup();
    static Action* closeWindowAction();
    static Action* closeWindowRecoverAction();
    /// Never ends.
    static Action* getBreatheAction(float scale, float period);
    static Action* getFullSceenAction();
    static Action* getScreenShake(int place);
    static Action* screenUpDownShake();
    static Action* getBeDarkHeavenEarth();

    // Damage numbers, which all end transparent (CardEffects.cpp)
    static Action* showBlood();
    static Action* showBlood2();
    static Action* showBlood3();
    static Action* getThousandBlood(float delay);
    static Action* getZhanFengBlood(int place);
    static Action* getArrowBlood(int place);
    /// Waits up to `range` hundredths of a second first.
    static Action* getBlackBlood(int range);
    static Action* getBigHitBlood() { return nullptr; }

    // The attacker (CardAttackMotions.cpp)
    /// Adds the flash to the picture at once, and only running the motion takes it away.
    static Action* getNormallAttackAction(int place, ImageView* picture);
    static Action* getBoxingAction(int place);
    static Action* getBrutalAction(ImageView* picture);
    static Action* getStrongWind(ImageView* picture);
    static Action* getCollideAction();
    Action* getDobuleHit(ImageView* picture);
    static Action* dobuleHitMoveAction(ImageView* picture);
    static Action* dobuleHit2MoveAction(ImageView* picture);
    /// Anchors the picture at its foot at once, until the motion has run.
    static Action* getThumpAction(ImageView* picture);
    static Action* getParryAction(int place);
    static Action* getFireballAction(int place);
    static Action* getSoulAction(ImageView* picture);
    static Action* getDebarAction(int place);
    static Action* getPoisoning(int place);
    static Action* getPestilenceAction(ImageView* picture);
    static Action* getSuckBloodAction(int place);
    static Action* getRebirthAction();
    static Action* getWeaknessAction();
    static Action* getCatchHitAction(ImageView* picture);
    static Action* getSlowAction(ImageView* picture);
    static Action* getDestroyAction(int place);
    static Action* getFireShieldAction(int place);
    static Action* getThousandAction(ImageView* picture);
    static Action* getFengZhanAction(int place);
    static Action* getBlackAction(int place);
    static Action* getDoubleGun(ImageView* picture);
    static Action* getGravityFist(ImageView* picture);
    static Action* getAMomentHit(ImageView* picture);
    static Action* getGoldenStick(ImageView* picture);
    static Action* getDeadElectricity(ImageView* picture);
    static Action* getEarthDark(ImageView* picture);
    static Action* getJungleHunter(ImageView* picture);
    static Action* getChaosStormAction(float delay);
    static Action* getTimingBurstAction(ImageView* picture);
    static Action* getProtrudeEyeFish(int place);
    static Action* getBloodthirstyAction(int place);

    // The card that is struck (CardHitMotions.cpp)
    static Action* getWasAttackedAction(int place);
    static Action* getOneHitAction(float seconds, int place);
    static Action* getNormalWasAttack(int place);
    Action* getWasBoxingAction(int place, ImageView* picture);
    static Action* getWasThistlesAction();
    static Action* getWasThumpAction();
    static Action* getWasDebarAction(ImageView* picture);
    static Action* getWasBloodthirsty(ImageView* picture);
    static Action* getWasCatchHit(ImageView* picture);
    static Action* getWasSlow(ImageView* picture);
    static Action* getWasDestroy(ImageView* picture);
    static Action* getWasFireShield(ImageView* picture);
    static Action* getWasElectricShock(int place);
    static Action* getWasPoisoning(int place);
    static Action* getWasSoulAction(ImageView* picture);
    static Action* getWasWeaknessAction(int place);
    static Action* getWasParryAction(int place);
    static Action* getWasFireballAction(int place);
    static Action* getWasPestilenceAction(ImageView* picture);
    static Action* getWasBlow(ImageView* picture);
    static Action* getWasFengZhan2(ImageView* picture);
    static Action* getWasChaosStormAction(ImageView* picture);
    static Action* getWasJungleHunter(ImageView* picture);
    static Action* getWasTimingBurstAction(ImageView* picture);
    static Action* darkHeavenEarth(ImageView* picture);
    static Action* getWasDoubleGun(ImageView* picture);
    static Action* getWasGravityFist(ImageView* picture);
    static Action* getWasDeadElectricity(ImageView* picture);
    static Action* getWasGoldenStick(ImageView* picture);
    static Action* getWasAMomentHit(ImageView* picture);
    static Action* getWasTimeStop(int place);
    static Action* getWasCutApart(int place);
    static Action* getWasProtrudeEyeFish(int place);
    /// The picture hides for half a second while two copies of it slide apart and back.
    static Action* setDodgeAction(ImageView* picture);
    static Action* getDogeAction(bool leftward);

    // Motions that no skill has at present (CardSpareMotions.cpp)
    static Action* getAttackAction(int place, float totalSeconds);
    static Action* getMoveOutAttack(int place, float totalSeconds);
    static Action* getMoveAttackedAction(Vec2 start, Vec2 target);
    static Action* getShadowAttackAction();
    static Action* get3HitsAction(int place);
    static Action* getThistlesAction(int place);
    static Action* getPestilenceAction();
    static Action* getTimeStop(int place);
    static Action* getCutApart(int /*place*/) { return nullptr; }
    static Action* getSelfBreakOut(ImageView* picture);
    Action* getChangeRed(ImageView* picture, int place, float delay);
    Action* getChangeBlue(ImageView* picture, int place, float delay);
    Action* getChangeGreen(ImageView* picture, int place, float delay);
    Action* getLightningAction(int place, ImageView* picture, Color3 color, float delay);
    static Action* getIceboundAction(int place);
    static Action* getHorizontalSkillAction(int place, float delay);
    static Action* getHitsAction(int hits, int place);
    static Action* getWas3HitsAction(int place);
    static Action* getWas3HitsOneAction(int place);
    static Action* wasHorizontalHitAction(int place);
    static Action* getWasFengzhan(int /*place*/) { return nullptr; }
    static Action* getGhostShadow(ImageView* picture) { return setDodgeAction(picture); }

    // What motions do to a picture on their way. Silhouettes and afterimages remove themselves.
    static void removeSprite(Node* sprite) { sprite->removeFromParent(); }
    static void addogeOverCallRemove(Node* view) { view->removeFromParent(); }
    static void normallAttackSetColor(ImageView* flash) { flash->setVisible(true); }
    static void normallAttackSetColorBack(ImageView* flash) { flash->removeFromParent(); }
    static void strongWindCall(ImageView* picture);
    static void strongWindCreateBlack(ImageView* picture);
    void dobuleHitCall(ImageView* picture);
    static void changeAPoint(ImageView* picture);
    static void catchHitCall(ImageView* picture);
    static void wasCatchHitCall(ImageView* picture);
    static void wasCatchHitRecoverCall(ImageView* picture);
    static void wasFireShieldCall(ImageView* picture);
    static void adogeCall(ImageView* picture);
    static void createColourSprite(ImageView* picture, Color3 color, int opacity, float seconds);
    static void getWasSoulCallColor1Bg(ImageView* picture);

    // These turn the picture red for a while,
    static void thousandSwordBack(ImageView* picture);
    static void wasJungleHunterCallBack(ImageView* picture);
    static void timingBurstAction(ImageView* picture);
    static void redDarkHeavenEarth(ImageView* picture);
    static void redGoldenStick(ImageView* picture);
    static void redAMoentHit(ImageView* picture);
    static void redGravityFist(ImageView* picture);
    // and these bring its colour back.
    static void thousandSword(ImageView* picture);
    static void jungleHunterOver(ImageView* picture);
    static void reaDarkHeavenOver(ImageView* picture);

    // Touches that no motion has at present (CardSpareMotions.cpp)
    static void selfBreackOut(ImageView* picture);
    void changeColorDelayTimeCall();
    void recoverColor();
    static void brutalCall(ImageView* picture);
    void wasBoxingCallBack(ImageView* picture);
    static void DebarCall(ImageView* picture);
    static void getPestilenceCall(ImageView* picture);
    static void wasSlowCall(ImageView* picture);
    static void wasDestroyCall(ImageView* picture);
    static void getSoulCall(ImageView* picture);
    static void getWasPestilenceCall(ImageView* picture);
    static void getWasSoulCallBlueBg(ImageView* picture);
    static void getWasSoulCallBlueBg2(ImageView* picture);
    static void getWasSoulCallColor2Bg(ImageView* picture);
    static void getWasSoulCallColor3Bg(ImageView* picture);
    static void getWasSoulCallColor4Bg(ImageView* picture);
    static void getWasSoulCallColor5Bg(ImageView* picture);
    static void getWasSoulCallCyanBg(ImageView* picture);

private:
    WeakPtr<ImageView> m_colorView;  ///< what the lightning tints
    int m_lastPlace = 0;
    float m_lastDelay = 0;
    Color3 m_color;
    int m_hitCount = 0;  ///< afterimages of the double hit so far
};
