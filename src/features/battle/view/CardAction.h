#pragma once

#include "toolkit/Ui.h"

/// The values of a skill's "actionID" (its caster's motion), "beAttackActionID" (its target's) and "buffAction".
namespace CardAction {
constexpr int Flinch = 0;
constexpr int Normal = 1;
constexpr int Boxing = 2;
constexpr int Brutal = 3;
constexpr int Icebound = 4;
constexpr int Reflect = 5;
constexpr int StrongWind = 6;
constexpr int Collide = 7;
constexpr int Focus = 8;
constexpr int DoubleHit = 9;
constexpr int Invincible = 10;
constexpr int Absorb = 11;
constexpr int Thistles = 12;
constexpr int Thump = 13;
constexpr int Parry = 14;
constexpr int Shield = 15;
constexpr int Fireball = 16;
constexpr int Soul = 17;
constexpr int Debar = 18;
constexpr int Poisoning = 19;
constexpr int Pestilence = 20;
constexpr int SuckBlood = 21;
constexpr int Wound = 22;  // rides on its owner's other attacks
constexpr int Rebirth = 23;
constexpr int Weakness = 24;
constexpr int Riposte = 25;
constexpr int CatchHit = 26;
constexpr int Bloodthirsty = 27;
constexpr int Slow = 28;
constexpr int Destroy = 29;
constexpr int FireShield = 30;
constexpr int ElectricShock = 31;
// From here on a skill opens with its caster's portrait and its title.
constexpr int ThousandSwords = 32;
constexpr int FengZhan = 33;
constexpr int Black = 34;
constexpr int DoubleGun = 35;
constexpr int GravityFist = 36;
constexpr int AMomentHit = 37;
constexpr int GoldenStick = 38;
constexpr int DeadElectricity = 39;
constexpr int EarthDark = 40;
constexpr int JungleHunter = 41;
constexpr int ChaosStorm = 42;
constexpr int TimingBurst = 43;
constexpr int Scorch = 44;
constexpr int CutApart = 81;
constexpr int TimeStop = 82;
constexpr int Deity = 83;
constexpr int ProtrudeEyeFish = 84;
}  // namespace CardAction

/// The "startAction" of a skill that shakes the whole screen first.
constexpr int kStartsWithShake = 4;

// The motions that the ids stand for, built for the side in the picture's tag. An id without one gives the empty
// motion.
engine::Action* cardAttackMotion(int actionID, ImageView* picture);
engine::Action* cardHitMotion(int beAttackActionID, ImageView* picture);
/// What the whole battlefield does at that hit; null for most.
engine::Action* cardHitShake(int beAttackActionID, int place);
