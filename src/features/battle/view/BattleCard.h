#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "features/battle/sim/rules/BattleOneAttack.h"
#include "features/battle/view/BattleCards.h"
#include "toolkit/HeldResources.h"
#include "toolkit/Ui.h"

class BattleBuff;
class SkillPlay;

/// The payload of Event::BattleComment.
enum class BattleCommentKind { DoubleHit = 1, Parry = 2, Counter = 3, Poisoning = 4, Fireball = 5, LowHealth = 6 };

/// One fighter on the battlefield: its picture, its health, the numbers that pop over it and its buffs. Its position is
/// the middle of the picture's lower edge. Effects go to its parent, the battlefield, and to the node above that.
class BattleCard : public Node {
public:
    /// A hit that waits for its number.
    struct ShowBlood : engine::Object {
        /// As playerHp: take harmValue from the health that is shown.
        static constexpr int kSubtract = -1;

        static ShowBlood* create() { return engine::make<ShowBlood>(); }

        int status = 0;
        int harmValue = 0;  ///< negative for a heal
        int playerHp = 0;
        int beAttackActionID = 0;
        int attachSkillID = 0;
    };

    static BattleCard* create();
    /// A card that is ready to fight, at full health.
    static BattleCard* create(int place, int cardID, LoadingBar* trailBar, LoadingBar* hpBar, bool isHero,
                              TextWidget* hpLabel, int hp);

    BattleCard();
    ~BattleCard() override;

    // Setting up, in this order
    void setPlace(int place) { m_place = place; }
    /// The cards of one side share the bars and the label.
    void createCard(int cardID, LoadingBar* trailBar, LoadingBar* hpBar, bool isHero, TextWidget* hpLabel);
    void setTotalHP(int hp);
    /// Redraws nothing.
    void setNowHP(int hp) { m_nowHp = hp; }

    int getPlace() const { return m_place; }
    int getNowHP() const { return m_nowHp; }
    /// The picture; it is named after its frame.
    ImageView* getCard() const { return m_cardImage; }
    int getBrutalNum() const { return m_brutalNum; }
    bool isFadeOut() const { return m_isFadeOut; }
    /// The small head that shows this fighter while it waits. Only the battle screen reads it.
    int getBenchSlot() const { return m_benchSlot; }
    void setBenchSlot(int slot) { m_benchSlot = slot; }

    /// Moves the bars to that health without a number, unless they show it already.
    void correctHealth(int hp);
    void showDead(float delay);
    void setFadeIn(float seconds);
    /// Shows or hides what would stay behind on the stand when the card leaves it.
    void hideGod(bool visible);
    void sendEventShowSkillIcon(int skillID, int place);

    // Attacks and hits (BattleCardHits.cpp)
    /// `harmValue` is that of the attacker's own record in the step, or 0.
    void startAttack(int status, int harmValue, int skillID, Vec2 targetPosition, BattleCard* target);
    /// Once for each of the step's records on this card, the attacker's own included.
    void beAttacked(int skillID, const BattleHarmValue& harm, int attackerPlace, const BattleCards& cards);

    // Numbers (BattleCardNumbers.cpp)
    void showBloodText(ShowBlood* blood);

    // Buffs (BattleCardBuffs.cpp)
    void dealWithBuff(const BattleHarmValue& harm);
    void buffDropOfBlood(int harm, int buffID);
    void setPause(float seconds);
    void removeAllBuff();
    /// Shows the bomb's count-down, or brings it up to date.
    void clockingBurst(int seconds);
    /// In the order shown.
    const std::vector<RefPtr<BattleBuff>>& getBuffArray() const { return m_buffArray; }

    // What no screen asks for at present (BattleCardExtras.cpp)
    /// Hops on the spot, as on a march.
    void setIsRunEnable(bool running);
    /// Told when the ground should scroll under a hopping card, and when it should stop.
    void setBattleMap(std::function<void(bool)> setScrolling) { m_setMapScrolling = std::move(setScrolling); }
    void cardSkew();
    void setCardScale(float scale);
    void setSpeed(float speed) { m_speed = speed; }
    void setCardType(int type) { m_cardType = type; }
    void setCardPrefix(const std::string& /*prefix*/) {}
    void noramlAttackCallBack() {}
    void attackOverCall() { setZOrder(m_restingZOrder); }
    void cardRunActtackActionCall();
    static void wasAttackedActionCall(Node* node) { node->removeFromParent(); }
    static void removeUIImage(ImageView* image) { image->removeFromParent(); }
    static void removeUIPanel(Layout* panel) { panel->removeFromParent(); }
    void startAttackStatusCall(const std::string& key, int value) { showStatus(key, value, 0); }
    void showBackGroundAni(int skillID);
    void setBuff(int buffID);
    void dotBuffCallBack(int harm);
    static void deleateBuffIcon(Node* icon) { icon->removeFromParent(); }

private:
    bool isEnemy() const;
    bool isAttacker() const { return m_attackerPlace == m_place; }
    void comment(BattleCommentKind kind) const;
    void harmOneTime(int playerHp, int harm, bool apply);
    void showHealthText(int hp);
    void addToBattlefield(Node* node, int zOrder);
    void addAboveBattlefield(Node* node, int zOrder);
    /// Plays an animation that is no step's skill on this card, and notes which record's files to unload at the end.
    SkillPlay* playOwnAnimation(int aniID, int unloadID, std::vector<BattleHarmValue> harms);
    void after(float seconds, std::function<void()> work);
    void removeAbsorbAni();

    void playHit(ShowBlood* blood, float hitTime);
    void showNumberAfter(float seconds, ShowBlood* blood);
    void bloodAction(ShowBlood* blood);
    void hitShield(ShowBlood* blood);
    void showInThirds(const ShowBlood& blood);
    void bloodNumCall(const BattleHarmValue& harm);
    void playAttachedSkill(const BattleHarmValue& harm, int casterPlace);
    void takeCounter(const BattleHarmValue& harm, int counterAction);

    void showBlood(int status, int harmValue, int playerHp, int beAttackActionID, int attachSkillID);
    bool showStatuses(int status, int harmValue, int beAttackActionID);
    void showStatus(const std::string& key, int value, int buffID);
    void showOneNumber(int value, int beAttackActionID);
    bool showManyNumbers(int harmValue, int beAttackActionID, bool marked);
    void showThousandBlood(DigitLabel* label, int value, int beAttackActionID) const;
    void showLoss(int harm, int attachSkillID);
    Node* addNumberLayer(Vec2 position);
    engine::Action* dropping(Node* layer);
    void callBackAction(Node* layer);

    void applyBuffEffect(const BattleBuffEffect& effect);
    bool changeBuffIcon(BattleBuff* icon, const BattleBuffEffect& effect);
    BattleBuff* findBuffIcon(int buffID) const;
    BattleBuff* addBuffIcon(int buffID, int harm, float y);
    void addBuffIcon(const BattleBuffEffect& effect);
    void endBuff(BattleBuff* icon);
    void buffOverBack(BattleBuff* icon);
    void buffEffectOnceBack(BattleBuff* icon);
    void showCopyBuffAni();
    void showBuffSkillAni(int buffID);
    void removeBuffSkillAni(int buffAction);
    void playerBuffOneAni(int buffID);
    void createCountdown(int seconds);

    int m_benchSlot = 0;
    int m_place = 0;
    bool m_isHero = false;
    bool m_isFadeOut = false;  ///< dying or dead
    int m_brutalNum = 4;
    RefPtr<WidgetLayer> m_cardLayer;
    RefPtr<Layout> m_cardPanel;
    RefPtr<ImageView> m_cardImage;
    BattleCards m_cardDict;
    HeldResources m_resources;

    int m_nowHp = 0;
    int m_totalHp = 0;
    WeakPtr<LoadingBar> m_hpBar;
    WeakPtr<LoadingBar> m_hpTrailBar;
    WeakPtr<TextWidget> m_hpLabel;

    // The hit being shown
    int m_skillID = 0;
    int m_attackerPlace = 0;
    int m_attachSkillID = 0;
    BattleHarmValue m_harmValue;
    bool m_isBuffHarm = false;
    std::vector<RefPtr<ShowBlood>> m_pendingBloods;
    std::vector<RefPtr<Node>> m_numberLayers;  ///< oldest first

    bool m_isShield = false;
    int m_shieldHp = 0;
    int m_shieldSkillID = 0;

    bool m_isAbsorb = false;  ///< the next hit from another fighter does nothing
    bool m_isAbsorbBlocked = false;
    int m_absorbSkillID = 0;
    RefPtr<SkillPlay> m_absorbAni;

    std::vector<RefPtr<BattleBuff>> m_buffArray;
    std::map<int, RefPtr<Skeleton>> m_buffAniDict;  ///< by "buffAction"
    bool m_isBuffAniShown = false;
    int m_markSkillID = 0;  ///< the last skill that froze it
    RefPtr<Skeleton> m_copyBuffAni;
    RefPtr<DigitLabel> m_countdownLabel;

    Vec2 m_runStart;
    std::function<void(bool)> m_setMapScrolling;
    int m_restingZOrder = 0;
    float m_speed = 0;
    int m_cardType = 0;
};
