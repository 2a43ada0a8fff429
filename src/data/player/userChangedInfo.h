/*
 * Carries the outcome of one award from the code that fills it to the code that displays it. The
 * setters store what they are given and compare nothing, so whoever fills the record supplies both
 * halves of a before-and-after pair. Optional amounts keep "not part of this award" apart from a
 * real zero, while levels, level progress and prestige are plain numbers that start at 0.
 * showAwardString reads the potions, heroes, pieces, props, diamond and gold, so those have to be
 * set before it is called.
 */
#pragma once

#include <optional>
#include <vector>

#include "data/items/Piece.h"
#include "data/player/Hero.h"

// What one award changed, for the screens that celebrate it. What the award did not raise stays empty.
class userChangedInfo : public engine::Object {
public:
    // A new record has its plain numbers at 0 and its optionals empty, so the caller sets just
    // what changed.
    static userChangedInfo* create();

    // Names one of the gains in a text tip.
    void showAwardString() const;

    int getPreLevel() const { return m_preLevel; }
    // Nothing here ties the two levels together; a level-up shows as 4 here and 5 in m_nowLevel.
    void setPreLevel(int value) { m_preLevel = value; }
    int getNowLevel() const { return m_nowLevel; }
    void setNowLevel(int value) { m_nowLevel = value; }
    // How far through its level the player was, and is, in percent.
    int getPreExp() const { return m_preExp; }
    // The percentage belongs to its own level, so compare it together with the levels: going from
    // 90 at level 4 to 10 at level 5 is a gain, although the number fell.
    void setPreExp(int value) { m_preExp = value; }
    int getNowExp() const { return m_nowExp; }
    void setNowExp(int value) { m_nowExp = value; }

    // Empty and 0 are different answers. Test the optional or use value_or before reading it,
    // since dereferencing an empty one is undefined.
    std::optional<int> getExp() const { return m_exp; }
    void setExp(std::optional<int> value) { m_exp = value; }
    std::optional<int> getGold() const { return m_gold; }
    void setGold(std::optional<int> value) { m_gold = value; }
    std::optional<int> getDiamond() const { return m_diamond; }
    void setDiamond(std::optional<int> value) { m_diamond = value; }
    std::optional<int> getJade() const { return m_jade; }
    void setJade(std::optional<int> value) { m_jade = value; }
    std::optional<int> getSowrd() const { return m_sowrd; }
    void setSowrd(std::optional<int> value) { m_sowrd = value; }

    // These three record a fall as well.
    std::int64_t getPrestigeChanged() const { return m_prestigeChanged; }
    // Signed and not optional: a loss of 30 is -30, and 0 cannot be told apart from never set.
    void setPrestigeChanged(std::int64_t value) { m_prestigeChanged = value; }
    std::optional<int> getSkillPotion() const { return m_skillPotion; }
    // A fall is negative and so fails the "greater than 0" test in describeGain: with -3 here and
    // 100 gold, the tip names the gold.
    void setSkillPotion(std::optional<int> value) { m_skillPotion = value; }
    std::optional<int> getExpPotion() const { return m_expPotion; }
    void setExpPotion(std::optional<int> value) { m_expPotion = value; }

    // The meters before and after.
    std::optional<int> getStamina() const { return m_stamina; }
    // These are readings, not differences: 40 here and 60 in m_nowStamina mean 20 gained.
    void setStamina(std::optional<int> value) { m_stamina = value; }
    std::optional<int> getNowStamina() const { return m_nowStamina; }
    void setNowStamina(std::optional<int> value) { m_nowStamina = value; }
    std::optional<int> getEnergy() const { return m_energy; }
    void setEnergy(std::optional<int> value) { m_energy = value; }
    std::optional<int> getNowEnergy() const { return m_nowEnergy; }
    void setNowEnergy(std::optional<int> value) { m_nowEnergy = value; }

    // The counts are the gains, not the stacks.
    const Props& getPropList() const { return m_propList; }
    // Replaces the former list instead of adding to it. A player who held 7 and won 3 has an entry
    // of 3 here, and the tip counts 3.
    void setPropList(Props value) { m_propList = std::move(value); }
    // The reference points into this record, so it must not outlive the record.
    const std::vector<engine::RefPtr<Piece>>& getPieceList() const { return m_pieceList; }
    void setPieceList(std::vector<engine::RefPtr<Piece>> value) { m_pieceList = std::move(value); }
    const Heroes& getMonsterList() const { return m_monsterList; }
    // Order matters when there are several: the tip names the first hero and leaves out the
    // others.
    void setMonsterList(Heroes value) { m_monsterList = std::move(value); }
    // Avatar objects, from which a screen builds figures.
    const std::vector<Json::Value>& getAvatarList() const { return m_avatarList; }
    void setAvatarList(std::vector<Json::Value> value) { m_avatarList = std::move(value); }

    // No award fills the rest; a feature may.
    std::optional<int> getExtraExp() const { return m_extraExp; }
    // Kept beside m_exp and not added to it here; the tip does not read it either.
    void setExtraExp(std::optional<int> value) { m_extraExp = value; }
    std::optional<int> getExtraStamina() const { return m_extraStamina; }
    void setExtraStamina(std::optional<int> value) { m_extraStamina = value; }
    std::optional<int> getExtraEnergy() const { return m_extraEnergy; }
    void setExtraEnergy(std::optional<int> value) { m_extraEnergy = value; }
    std::optional<int> getExtraGold() const { return m_extraGold; }
    void setExtraGold(std::optional<int> value) { m_extraGold = value; }
    std::optional<int> getExtraDiamond() const { return m_extraDiamond; }
    void setExtraDiamond(std::optional<int> value) { m_extraDiamond = value; }
    // Either half of a pair can be empty, so test both before subtracting: 100 before and 112
    // after make a rise of 12.
    std::optional<int> getPreStrength() const { return m_preStrength; }
    void setPreStrength(std::optional<int> value) { m_preStrength = value; }
    std::optional<int> getAfterStrength() const { return m_afterStrength; }
    void setAfterStrength(std::optional<int> value) { m_afterStrength = value; }
    std::optional<int> getPreAgility() const { return m_preAgility; }
    void setPreAgility(std::optional<int> value) { m_preAgility = value; }
    std::optional<int> getAfterAgility() const { return m_afterAgility; }
    void setAfterAgility(std::optional<int> value) { m_afterAgility = value; }
    std::optional<int> getPreIntelligence() const { return m_preIntelligence; }
    void setPreIntelligence(std::optional<int> value) { m_preIntelligence = value; }
    std::optional<int> getAfterIntelligence() const { return m_afterIntelligence; }
    void setAfterIntelligence(std::optional<int> value) { m_afterIntelligence = value; }

private:
    // Gives nullopt when nothing it looks at has risen, for example when an award brought
    // experience alone.
    std::optional<std::string> describeGain() const;

    int m_preLevel = 0;
    int m_nowLevel = 0;
    int m_preExp = 0;
    int m_nowExp = 0;
    std::optional<int> m_exp;
    std::optional<int> m_gold;
    std::optional<int> m_diamond;
    std::optional<int> m_jade;
    std::optional<int> m_sowrd;
    std::int64_t m_prestigeChanged = 0;
    std::optional<int> m_skillPotion;
    std::optional<int> m_expPotion;
    std::optional<int> m_stamina;
    std::optional<int> m_nowStamina;
    std::optional<int> m_energy;
    std::optional<int> m_nowEnergy;
    Props m_propList;
    // describeGain dereferences the first pointer once the list is not empty, so a null must not
    // be stored there.
    std::vector<engine::RefPtr<Piece>> m_pieceList;
    Heroes m_monsterList;
    std::vector<Json::Value> m_avatarList;
    std::optional<int> m_extraExp;
    std::optional<int> m_extraStamina;
    std::optional<int> m_extraEnergy;
    std::optional<int> m_extraGold;
    std::optional<int> m_extraDiamond;
    std::optional<int> m_preStrength;
    std::optional<int> m_afterStrength;
    std::optional<int> m_preAgility;
    std::optional<int> m_afterAgility;
    std::optional<int> m_preIntelligence;
    std::optional<int> m_afterIntelligence;
};
