/*
 * Fixes the order of the fighting attributes and the form in which an item's attributes are shown.
 * kAttributeKeys sets that order and AbilitiShowName runs parallel to it, so one index picks both
 * the key and the display name; kElementKeys has an indexing of its own. To display attributes, a
 * caller fills AttributeEntry values and passes them to attributeLines, which keeps their order.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Sizes both the key list and the display names, so change it together with the keys. With too few
// keys the array still compiles and its tail is filled with empty views; too many are a compile
// error. Indexes run from 0 to 47 and attribute numbers from 1 to 48: "agility" is index 1 but
// number 2.
inline constexpr int kAttributeCount = 48;

/// The fighting attributes by index. The growth and power-up tables count them from 1 instead: the attribute number.
inline constexpr std::array<std::string_view, kAttributeCount> kAttributeKeys = {"strength",
                                                                                 "agility",
                                                                                 "intelligence",
                                                                                 "stamina",
                                                                                 "hp",
                                                                                 "hpr",
                                                                                 "ad",
                                                                                 "def",
                                                                                 "def_pen",
                                                                                 "ap",
                                                                                 "mdef",
                                                                                 "mdef_pen",
                                                                                 "speed",
                                                                                 "skill_speed",
                                                                                 "skill_prob",
                                                                                 "dod_prob",
                                                                                 "crit_prob",
                                                                                 "crit_prop",
                                                                                 "suck_prob",
                                                                                 "suck_prop",
                                                                                 "ref_prob",
                                                                                 "ref_prop",
                                                                                 "stun_res_prob",
                                                                                 "blind_res_prob",
                                                                                 "curse_res_prob",
                                                                                 "silent_res_prob",
                                                                                 "all_res_prob",
                                                                                 "def_pen_prop",
                                                                                 "mdef_pen_prop",
                                                                                 "god_pen_prop",
                                                                                 "dec_physi_prob",
                                                                                 "dec_physi_prop",
                                                                                 "dec_physi_dam",
                                                                                 "dec_magic_prob",
                                                                                 "dec_magic_prop",
                                                                                 "dec_magic_dam",
                                                                                 "exp_inc_prop",
                                                                                 "exp_inc",
                                                                                 "money_inc_prop",
                                                                                 "money_inc",
                                                                                 "drop_inc_prop",
                                                                                 "threat_point",
                                                                                 "mcrit_prop",
                                                                                 "msuck_prop",
                                                                                 "mref_prop",
                                                                                 "mdod_prob",
                                                                                 "hit_target",
                                                                                 "tenacity"};

// The position of "skill_speed" in kAttributeKeys, written by hand, so a key inserted before it
// must move this number too. A stored 150 stands for 1.5.
inline constexpr int kSkillSpeedIndex = 13;  ///< stored in hundredths
// The position of "suck_prob" in kAttributeKeys, and it has to follow that key. In tables that
// count from 1 the same attribute is number 19.
inline constexpr int kSuckProbIndex = 18;    ///< never listed on an item

/// The element damages. Each key also names the text that shows the value.
inline constexpr std::array<std::string_view, 8> kElementKeys = {
    "fire_hurt", "ice_hurt", "discip_hurt", "light_hurt", "iron_hurt", "blooksuck_hurt", "qigong_hurt", "nature_hurt"};

/// Passed as the quality, it leaves the power-up tables out of a calculation.
inline constexpr int kNoQuality = -1;

/// The display names by index; empty until the attribute table has loaded.
extern std::array<std::string, kAttributeCount> AbilitiShowName;

/// One attribute as an item shows it.
struct AttributeEntry {
    // Selects the format in attributeLine. Whole prints the base value as an integer without a
    // sign; Percent prints it with a plus and two decimals; NameOnly prints no numbers. Percent
    // values are already in percent, so 5.5 appears as "+5.50%". A new type prints the bare name
    // until attributeLine gets a case for it.
    enum class Type { Whole = 0, Percent = 1, NameOnly };

    // Printed as it stands, so it must already be the text for the player and not a key.
    std::string name;
    float orig = 0;     ///< base value
    // Not included in orig: 120 and 12 print as "120 +12". A gain below 1 is left out of the line.
    float append = 0;   ///< gained by upgrades
    float powerup = 0;  ///< gained by power-ups
    // An entry for a percentage must set this, or its value is printed as a whole number with no
    // percent sign.
    Type type = Type::Whole;
    // Test for -1 before using this as an array index, because it lies outside both arrays.
    int index = -1;  ///< in kAttributeKeys, for the entries of an attribute set
};

/// One line for each entry, such as "Attack 120 +12". The power-up part is not written.
std::string attributeLines(const std::vector<AttributeEntry>& entries);
