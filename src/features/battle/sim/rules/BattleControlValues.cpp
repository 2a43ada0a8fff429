// The seed, and the conversions that all the rules share.

#include <cstdlib>
#include <numeric>

#include "features/battle/sim/rules/BattleControl.h"
#include "net/wire/Random.h"

using namespace exact;

namespace {

constexpr int kStandstillInterval = 999999;
// At this speed alone the formula would divide by zero. Below it the interval is negative: such a fighter is overdue
// and acts at once.
constexpr int kStandstillSpeed = -2500;
// Above it, more speed brings less and less.
constexpr int kSpeedKnee = 5000;

enum class FixedValue { Flat = 0, ShareOfMaxHp = 1, ShareOfNowHp = 2 };

// The bits of the codes 1, 2, 3...
int bitOfCode(std::span<const int> bits, int code) {
    return code >= 1 && code <= std::ssize(bits) ? bits[code - 1] : 0;
}

}  // namespace

int BattleControl::draw() {
    return tarvel::rand_r_ex(&m_seed);
}

int BattleControl::getSkillAttackInterval(int speed) {
    if (speed == 0 || speed == kStandstillSpeed) return kStandstillInterval;
    const float value = toFloat(speed);
    if (speed > kSpeedKnee) return toInt(1000 * (1 / (value / (value + kSpeedKnee) * 4 + 1)));
    // The one step of the rules that is in double precision.
    return static_cast<int>(1000 * (1 / (static_cast<double>(value) * 0.0004 + 1)));
}

void BattleControl::updateAttackInterval(BattlePlayer& fighter) {
    const int speed = sum(fighter.getskill_speed(), fighter.getaddSpeed());
    fighter.attackInterval = toFloat(getSkillAttackInterval(speed)) / 1000;
}

int BattleControl::skillFixHarm(int value, int maxHp, int nowHp) {
    switch (static_cast<FixedValue>(std::abs(value % 10))) {
        case FixedValue::Flat: return value / 10;
        case FixedValue::ShareOfMaxHp: return share(maxHp, value / 10);
        case FixedValue::ShareOfNowHp: return share(nowHp, value / 10);
    }
    return 0;
}

int BattleControl::tranBuffStatus(int status) {
    using namespace BuffEffectStatus;
    static constexpr int kBits[] = {Stun, Blind, Curse, Silence, Invincible, SixthState, SeventhState};
    return bitOfCode(kBits, status);
}

int BattleControl::tranBuffOverlayStatue(int overlap) {
    using namespace BuffEffectStatus;
    static constexpr int kBits[] = {StackApart, Replace, Lengthen, Stack, Layers};
    return bitOfCode(kBits, overlap);
}

int BattleControl::selectLuckyOne(std::span<const unsigned> weights, std::uint32_t* seed, int* last) {
    const unsigned total = std::max<unsigned>(std::accumulate(weights.begin(), weights.end(), 0U), kWhole);
    const unsigned value = static_cast<unsigned>(tarvel::rand_r_ex(seed)) % total;
    const int count = static_cast<int>(weights.size());
    unsigned reached = 0;
    for (int index = 0; index < count; ++index) {
        reached += weights[index];
        if (reached > value) return index;
    }
    if (last) *last = count - 1;
    return -1;
}
