#pragma once

/// The skill that every fighter uses when it casts nothing else.
constexpr int kNormalAttackID = 110001;

/// What a skill does. Also the key of the buff that it leaves. Numbers without a name do nothing.
enum class SpecType : int {
    None = 0,
    Revive = 1,
    Freeze = 2,
    Shield = 3,
    Prolong = 4,
    Cleanse = 5,
    Hold = 6,
    DodgeReward = 7,
    DrainBack = 8,
    Sacrifice = 9,
    BeatBack = 10,
    Combo = 11,
    Triple = 12,
    GBH = 13,  // grievous bodily harm: never cast, but added to its owner's strikes
    TemperingStun = 14,
    Stun = 15,
    Vicious = 16,
    Curse = 17,
    SureCrit = 18,
    Behead = 19,
    DarkWard = 20,
    EvasiveStrike = 21,
    FixedStrike = 22,
    DeepFreeze = 23,
    Shock = 24,
    MagicWard = 25,
    Drain = 26,
    TimingBomb = 28,
    Maul = 30,
    Poison = 34,
    Fire = 35,
    BloodPrice = 36,
    Undodgeable = 37,
    Invincible = 38,
    Silence = 39,
    LifeSteal = 40,
    DefenceBefore = 41,
    HpCost = 42,
    DefenceAfter = 43,
    TimeStop = 44,
    GBHBurst = 45,
    Toll = 46,
    Speed = 47,
    AttackChange = 48,
    Vampire = 49,
    GodIncarnation = 50,
    Sapping = 51,
};

/// When a skill is cast. With any other number only the trigger of its SpecType casts it.
enum class ActiveType : int {
    None = 0,
    Drawn = 4,       // in place of the normal attack
    Triggered = 15,  // never drawn, but can be followed up like a drawn skill
    Counter = 18,    // by the fighter that is hit
    FollowUp = 20,   // straight after a drawn or triggered skill
};

/// The numbers of one skill, named as the server names them. Chances and proportions count in ten-thousandths;
/// fixed_dam and its like carry their meaning in the last digit (BattleControl::skillFixHarm).
struct BattleSkillConfig {
    static constexpr int kHarmfulBuff = 2;
    static constexpr int kSingleTarget = 1;
    /// What a show_limit_times of 0 stands for.
    static constexpr int kNoLimit = 999;

    bool leavesHarmfulBuff() const { return buff_type == kHarmfulBuff; }
    bool canBeCountered() const { return target == kSingleTarget; }

    int skill_id = 0;
    int skill_prob = 0;  // its weight in a draw
    int skill_time = 0;
    ActiveType active_type = ActiveType::None;
    int spec_arg = 0;
    int skill_type = 0;
    int self_hp_cost = 0;
    int target = 0;
    int num_targets = 0;
    int fixed_dam = 0;
    int ad_prop_ex = 0;  // the share of the attack that a strike deals
    int ap_prop_ex = 0;  // each type has its own use for it
    int attack_type = 0;
    int crit_prob_ex = 0;
    int crit_prop_ex = 0;
    int suck_prob_ex = 0;
    int suck_prop_ex = 0;
    int def_pen_ex = 0;
    int mdef_pen_ex = 0;
    int buff_id = 0;
    int buff_prob = 0;
    int buff_time = 0;  // milliseconds
    int buff_cycle = 0;
    int buff_type = 0;
    int buff_sub_type = 0;
    int buff_overlap = 0;
    int buff_ad_prop_ex = 0;
    int buff_ap_prop_ex = 0;
    int buff_fixed_dam = 0;
    int buff_status = 0;
    int attri_id1 = 0;
    int attri_effect_val1 = 0;
    int attri_id2 = 0;
    int attri_effect_val2 = 0;
    int attri_id3 = 0;
    int attri_effect_val3 = 0;
    int attri_id4 = 0;
    int attri_effect_val4 = 0;
    int attri_id5 = 0;
    int attri_effect_val5 = 0;
    int level = 0;
    SpecType spec_skill_type = SpecType::None;
    int max_buff_overlap = 0;
    int show_limit_times = 0;
    int hit_effect = 0;
    int resistance = 0;
};
