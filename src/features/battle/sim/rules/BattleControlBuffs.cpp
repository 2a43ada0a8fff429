// The buffs' clocks: ageing, ticking and ending.

#include <algorithm>

#include "features/battle/sim/rules/BattleControl.h"

using namespace exact;

namespace {

// In the order in which they tick and are reported.
constexpr std::array kLayeredKinds = {SpecType::Fire, SpecType::Poison};

// A time stop lies under the bomb's key, so it is known by its skill's type.
bool stuns(SpecType type) {
    return type == SpecType::TemperingStun || type == SpecType::Stun || type == SpecType::Shock ||
           type == SpecType::TimeStop;
}

// Nothing ends a freeze here: a fighter whose freeze runs out stays frozen.
void undo(BattlePlayer& fighter, SpecType kind, const BattleSkillConfig& config) {
    // The flag goes even if another stun is still running; refreshOnePlayer sets it again when
    // that one next ages.
    if (stuns(kind) || config.spec_skill_type == SpecType::TimeStop) fighter.isStun = false;
    switch (kind) {
        case SpecType::Invincible: fighter.isInvincible = false; break;
        case SpecType::Silence: fighter.isSilent = false; break;
        case SpecType::AttackChange: fighter.setaddAD(0); break;
        case SpecType::DefenceBefore: fighter.setaddDef(0); break;
        case SpecType::DefenceAfter: fighter.setaddDef2(0); break;
        case SpecType::EvasiveStrike: fighter.setaddDod_prob(0); break;
        case SpecType::Sapping:
            fighter.setaddAD2(0);
            fighter.setaddDef3(0);
            break;
        default: break;
    }
}

void loseHp(BattlePlayer& fighter, int loss) {
    fighter.setnowHp(std::max(difference(fighter.getnowHp(), loss), 0));
}

BattleBuffEffect endPlainBuff(BattlePlayer& fighter, SpecType kind, const BattleSkillConfig& config) {
    undo(fighter, kind, config);
    // The test is on the key, so a time stop, which shares it, also costs hp when it ends. A
    // fighter already at 0 hp gets a bare ending record.
    if (kind != SpecType::TimingBomb || !fighter.isAlive()) return BattleBuffEffect::ending(config.skill_id);

    // The loss is a share of the present hp and at least 1. At 2500 ten-thousandths, 1000 hp lose
    // 250, while 3 hp would lose 0.75, cut to 0 and raised to 1.
    const int loss = std::max(share(fighter.getnowHp(), config.buff_ad_prop_ex), 1);
    loseHp(fighter, loss);
    return {.buffDam = loss, .buffID = config.skill_id, .buffStatus = BuffEffectStatus::End};
}

// The number of layers is read at the time of the call, so ended layers must be erased beforehand.
BattleBuffEffect layersChanged(int skillID, const BuffItem& holder, int damage) {
    return {.buffDam = damage,
            .buffID = skillID,
            .buffStatus = BuffEffectStatus::Layers,
            .haveTime = BattleBuffEffect::kNoCountDown,
            .buff_overlap_count = static_cast<int>(holder.layerArray.size())};
}

// A layer ends when its count of ticks falls below 1, or at once when `all` is set. With counts of
// 0, 2 and 0, the first and third go, and the one record names the third's skill with a single
// layer left.
void endLayers(BattlePlayer& fighter, SpecType kind, bool all, BuffEffects& effects) {
    auto* holder = fighter.buffDic.find(kind);
    if (!holder) return;

    const auto ends = [all](const BuffItem& layer) { return all || layer.overlapCount < 1; };
    auto& layers = holder->layerArray;
    const auto lastEnded = std::find_if(layers.rbegin(), layers.rend(), ends);
    if (lastEnded == layers.rend()) return;

    // Must be read before the erasure, which makes lastEnded invalid.
    const int skillID = lastEnded->buffSkillID;
    std::erase_if(layers, ends);
    if (layers.empty()) {
        // Destroys the holder, so neither it nor its layers may be used after this.
        fighter.buffDic.remove(kind);
        effects.push_back(BattleBuffEffect::ending(skillID));
    } else {
        effects.push_back(layersChanged(skillID, *holder, 0));
    }
}

// These records leave the hp at 0.
bool report(const BattlePlayer& fighter, BuffEffects effects, BattleOneAttack& step) {
    // Without effects no record is added, and the false tells the callers that nothing happened to
    // this fighter.
    if (effects.empty()) return false;
    step.attackArray.push_back({.place = fighter.getcardPlace(), .buffEffectArray = std::move(effects)});
    return true;
}

}  // namespace

bool BattleControl::removeUselessBuff(BattlePlayer& actor, BattlePlayer& other, Step& step) {
    // Both calls are made before the results are combined; joined directly by ||, a loss by the
    // actor would leave the other's ended buffs in place for this step.
    const bool actorLost = removeOnePlayer(actor, step, false);
    const bool otherLost = removeOnePlayer(other, step, false);
    if (actorLost || otherLost) step.skillID = StepID::BuffsEnded;
    return actorLost || otherLost;
}

void BattleControl::removeAllReduce(BattlePlayer& fighter, Step& step) {
    removeOnePlayer(fighter, step, true);
}

// Plain buffs end by their time, layered ones by their ticks in endLayers. With allHarmful set,
// harmful plain buffs and all fire and poison go early, while other plain buffs stay until their
// time is up.
bool BattleControl::removeOnePlayer(BattlePlayer& fighter, Step& step, bool allHarmful) {
    BuffEffects effects;
    std::vector<SpecType> ended;
    for (const auto& [kind, buff] : fighter.buffDic) {
        if (!buff.isPlain()) continue;
        const auto& config = m_field->skill(buff.buffSkillID);
        if (buff.passTime >= buff.buffTime || (allHarmful && config.leavesHarmfulBuff())) {
            effects.push_back(endPlainBuff(fighter, kind, config));
            ended.push_back(kind);
        }
    }
    // Removal waits until the loop is over, so that buffDic does not change while it is being
    // walked.
    for (const SpecType kind : ended) fighter.buffDic.remove(kind);
    for (const SpecType kind : kLayeredKinds) endLayers(fighter, kind, allHarmful, effects);
    return report(fighter, std::move(effects), step);
}

void BattleControl::buffRefresh(BattlePlayer& actor, BattlePlayer& other, Step& step, float seconds) {
    refreshOnePlayer(actor, step, seconds, false);
    refreshOnePlayer(other, step, seconds, false);
}

void BattleControl::refreshOnePlayer(BattlePlayer& fighter, Step& step, float seconds, bool reset) {
    for (auto& [kind, buff] : fighter.buffDic) {
        if (!buff.isPlain()) continue;
        // With `reset` the buff is put at its full time, so the next removeUselessBuff ends it.
        buff.passTime = reset ? buff.buffTime : buff.passTime + seconds;

        const SpecType type = m_field->skill(buff.buffSkillID).spec_skill_type;
        if (stuns(type)) fighter.isStun = true;
        // The skill's type is tested here and not the key, so a time stop under the bomb's key
        // shows no countdown.
        if (type == SpecType::TimingBomb) {
            const BattleBuffEffect countDown{.buffID = buff.buffSkillID,
                                             .buffStatus = BuffEffectStatus::CountDown,
                                             .haveTime = toInt(buff.buffTime - buff.passTime)};
            step.attackArray.push_back(BattleHarmValue::create(fighter.getcardPlace(), 0, fighter.getnowHp(),
                                                               HarmStatus::Plain, 0, 0, {countDown}));
        }
    }
}

// When a second is complete and nobody ticks, the time is added twice.
bool BattleControl::fireOrPoisonUpdate(BattlePlayer& actor, BattlePlayer& other, Step& step, float seconds) {
    if (m_dotTimer + seconds >= 1) {
        // One tick at most per step, with the rest carried over. From 0.7, a wait of 0.5 leaves
        // 0.2; if nobody ticks, the line below brings it back to 0.7. From 0, a wait of 2.5 leaves
        // 1.5, enough for a tick in the next step whatever its wait.
        m_dotTimer = m_dotTimer + seconds - 1;
        const bool actorTicked = fireOrPoisonBuff(actor, step);
        const bool otherTicked = fireOrPoisonBuff(other, step);
        if (actorTicked || otherTicked) {
            step.skillID = StepID::FireOrPoison;
            return true;
        }
    }
    m_dotTimer += seconds;
    return false;
}

bool BattleControl::fireOrPoisonBuff(BattlePlayer& fighter, Step& step) {
    BuffEffects effects;
    for (const SpecType kind : kLayeredKinds) fireOrPoisonBuffRefresh(fighter, kind, effects);
    return report(fighter, std::move(effects), step);
}

void BattleControl::fireOrPoisonBuffRefresh(BattlePlayer& fighter, SpecType kind, BuffEffects& effects) {
    auto* holder = fighter.buffDic.find(kind);
    if (!holder || holder->isPlain()) return;

    // Every layer hurts as much as the skill that laid the first.
    const auto& config = m_field->skill(holder->buffSkillID);
    // Worked out once, before any loss, so the layers of one kind do not build on each other.
    // Poison does see the hp that fire has just lowered.
    const int perLayer = skillFixHarm(config.buff_fixed_dam, fighter.gethp(), fighter.getnowHp());
    int total = 0;
    for (auto& layer : holder->layerArray) {
        // A layer that reaches 0 still hurts and is still counted in this record;
        // removeUselessBuff takes it away at the start of the next step.
        layer.overlapCount = difference(layer.overlapCount, 1);
        total = sum(total, perLayer);
    }
    // Three layers of 40 make 120, and a ward of 2500 lets 0.75 of that through, which is 90.
    const int damage = scaled(total, magicCall(fighter));
    loseHp(fighter, damage);
    effects.push_back(layersChanged(holder->layerArray.back().buffSkillID, *holder, damage));
}

// The share of fire and poison that gets through to the fighter.
float BattleControl::magicCall(const BattlePlayer& fighter) const {
    for (const auto& item : fighter.skillItemArray) {
        // The first ward found decides; further ones add nothing.
        if (item.specSkillType == SpecType::MagicWard) return 1 - fraction(configOf(item).ap_prop_ex);
    }
    return 1;
}
