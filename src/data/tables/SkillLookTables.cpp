/*
 * Reads the looks of skills and buffs from two files. A row is flat, with the fields of each phase
 * under their own keys, and readPhase gathers them into an AnimationPhase with the help of a key
 * list. Animations refer to buffs by ID, and the link is followed at the time of the call. The
 * string splitter used for sheet lists is here too.
 */
#include "data/tables/SkillLookTables.h"

#include "data/tables/TableRow.h"

namespace {

/// The keys of one phase. They follow no single pattern, so each is spelled out.
struct PhaseKeys {
    // The key lists below fill these by position, so a new or moved member means changing all five
    // lists in the same order.
    std::string_view type, name, res, playTime, jsonName, place, sound, action, index, flip;
};

constexpr PhaseKeys kBackground = {"bgAniType",  "bgAniName", "bgAniRes", "bgAniPlayTime", "bgAniJsonName",
                                   "bgAniPlace", "bgSound",   "bgAction", "bgAniIndex",    "bgAniIsFlip"};
constexpr PhaseKeys kStart = {"startAniType",  "startAniName", "startAniRes", "startAniPlayTime", "startAniJsonName",
                              "startAniPlace", "startSound",   "startAction", "startAinIndex",    "startIsFlip"};
constexpr PhaseKeys kMove = {"moveAniType",      "moveAniName", "moveAniRes", "moveAniPlayTime", "moveAniJsonName",
                             "moveAniJsonPlace", "moveSound",   "moveAction", "moveAinIndex",    "moveIsFlip"};
constexpr PhaseKeys kAttack = {"attackAniType",     "attackAniName",  "attackAniRes", "attackAniPlayTime",
                               "attackAniJsonName", "attackAniPlace", "attackSound",  "attackAction",
                               "attackAinIndex",    "arrackIsFlip"};
// Used on rows of the buff file, while the other four lists all read the same animation row.
constexpr PhaseKeys kBuff = {"buffAniType",  "buffAniName", "buffAniRes", "buffAniPlayTime", "buffAniJsonName",
                             "buffAniPlace", "buffSound",   "buffAction", "buffAniIndex",    "buffIsFlip"};

// The attack phase is recognised by the address of its key list, not by its contents. Pass kAttack
// itself: a copy would have its flip read as a flag instead of a number.
AnimationPhase readPhase(TableRow row, const PhaseKeys& keys) {
    return {
        .type = row.u8(keys.type),
        .name = row.text(keys.name),
        .res = row.text(keys.res),
        .playTime = row.real(keys.playTime),
        .jsonName = row.text(keys.jsonName),
        .place = row.u8(keys.place),
        .sound = row.text(keys.sound),
        .action = row.u8(keys.action),
        .index = row.u8(keys.index),
        .flip = &keys == &kAttack ? row.u8(keys.flip) : row.flag(keys.flip),
    };
}

}  // namespace

// Adds to the pieces already there without clearing them. "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece.
void splitByDelimiter(std::string_view text, std::string_view delimiter, std::vector<std::string>& pieces) {
    // An empty delimiter is found at position 0 and removes nothing, so without the check the loop
    // would never end; with it the text comes back whole.
    for (auto end = text.find(delimiter); !delimiter.empty() && end != text.npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    // What follows the last delimiter, or the whole text if there was none.
    pieces.emplace_back(text);
}

void SkillBuffConfigManager::loadingConfig() {
    readRows("SkillBuffConfig.json", [this](TableRow row) {
        // A later row with the same ID replaces the whole record.
        m_buffs.obtain(row.i32("ID")) = {
            .ID = row.i32("ID"),
            .iconName = row.text("iconName"),
            .aniType = row.u8("aniType"),
            .delayTime = row.real("delayTime"),
            .aniName = row.text("aniName"),
            .buffbg = row.text("buffbg"),
            .buff = readPhase(row, kBuff),
            .buffText = row.text("buffText"),
        };
    });
}

const SkillBuffConfig* SkillAniConfig::buffConfig() const {
    // Resolved on each call, so the two tables can be loaded in either order.
    return SkillBuffConfigManager::GetInstance()->getSkillConfigBySkillID(buffID);
}

const SkillBuffConfig* SkillAniConfig::linkBuffConfig() const {
    return SkillBuffConfigManager::GetInstance()->getSkillConfigBySkillID(linkBuffID);
}

void SkillAniConfigManager::loadingConfig() {
    readRows("SkillAniConfig2.json", [this](TableRow row) {
        // All four phases come from this one row, told apart only by their key lists.
        m_animations.obtain(row.i32("ID")) = {
            .ID = row.i32("ID"),
            .bg = readPhase(row, kBackground),
            .start = readPhase(row, kStart),
            .move = readPhase(row, kMove),
            .attack = readPhase(row, kAttack),
            .attackQuickSound = row.text("attackQuickSound"),
            .buffID = row.i32("buffID"),
            .linkBuffID = row.i32("linkBuffID"),
            .linkBuffState = row.u8("linkBuffState"),
            .attackTime = row.real("attackTime"),
            .pauseTime = row.real("pauseTime"),
            .actionID = row.u8("actionID"),
            .beAttackActionID = row.u8("beAttackActionID"),
        };
    });
}
