#pragma once

#include "tools/battle/digest/GeneratedBattles.h"

/// What digestOfGeneratedBattles() must give. It changes only when the rules do, and then the server's must as well.
constexpr std::uint64_t kRecordedBattleDigest = 0x147D446833BF07E5;

/// One number for every record, hp value and seed of two thousand battles.
inline std::uint64_t digestOfGeneratedBattles() {
    constexpr int kBattles = 2000;
    constexpr int kStepLimit = 500;

    std::uint64_t digest = 0xCBF29CE484222325;  // FNV-1a, a word at a time
    const auto add = [&digest](auto... values) {
        ((digest = (digest ^ static_cast<std::uint32_t>(values)) * 0x100000001B3), ...);
    };

    BattleGenerator generator(1);
    BattleField field;
    BattleControl control;
    const auto addStep = [&](const BattleOneAttack& step) {
        add(step.attackPlace, step.skillID, step.changeHeroPlace, step.isWin, *control.getSeed());
        for (const auto& harm : step.attackArray) {
            add(harm.place, harm.harmValue, harm.playerHp, harm.status, harm.attachSkillID);
            for (const auto& effect : harm.buffEffectArray) {
                add(effect.buffID, effect.buffDam, effect.buffStatus, effect.haveTime, effect.buff_overlap_count,
                    effect.isCopyBuff);
            }
        }
        for (const auto& fighter : field.getAllPlayer()) add(fighter.getnowHp());
    };
    for (int battle = 0; battle < kBattles; ++battle) {
        field.setUp(generator.next(), control);
        autoPlay(control, addStep, kStepLimit);
    }
    return digest;
}
