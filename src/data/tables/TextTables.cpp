/*
 * Loads three tables of display text: help pages, advice after a defeat, and comments that float
 * over a battle. The lookups fall back where a key is unknown, to record 0 or a random general
 * prompt, and the random choices are drawn anew on each call.
 */
#include "data/tables/TextTables.h"

#include "data/tables/TableRow.h"
#include "engine/core/Random.h"

namespace {

constexpr int kGeneralPromptCount = 10;
constexpr int kSmallestCommentSize = 33;
constexpr int kCommentSizeCount = 10;
constexpr engine::Color3 kCommentColors[] = {
    {255, 255, 255}, {0, 255, 18},   {255, 0, 0},   {96, 126, 255}, {152, 255, 96},
    {96, 249, 255},  {255, 195, 96}, {223, 0, 254}, {255, 96, 163}, {96, 255, 188},
};

}  // namespace

void HelpInfoConfigManager::loadingConfig() {
    // Key and record cut the id to 16 bits alike, so they agree: 65537 is stored as 1 in both.
    readRows("HelpInfoConfig.json", [this](TableRow row) {
        m_texts.put(row.i16("id"), {.id = row.i16("id"), .infoText = row.text("infoText")});
    });
}

void BattleFailPromptConfigManager::loadingConfig() {
    readRows("BattleFailPromptConfig.json", [this](TableRow row) {
        m_prompts.put(row.i32("ID"), {.ID = row.i32("ID"), .describe = row.text("describe")});
    });
}

const BattleFailPromptConfig* BattleFailPromptConfigManager::getBattleFailPromptConfigByStoryID(int id) const {
    const BattleFailPromptConfig* prompt = m_prompts.find(id);
    // Still null when record 0 is missing too, as before the table is loaded.
    return prompt ? prompt : m_prompts.find(0);
}

std::string BattleFailPromptConfigManager::getDescribeByID(int id) const {
    return m_prompts.orBlank(m_prompts.find(id) ? id : engine::random::below(kGeneralPromptCount)).describe;
}

void BattleWordBarrageConfigManager::loadingConfig() {
    m_byPlace.clear();
    readRows("BattleWordBarrageConfig.json", [this](TableRow row) {
        const int place = row.u8("heroPlace");
        // Lines collect under their place in file order, so the index given to getConfig counts
        // within one place and not over the whole file.
        m_byPlace.obtain(place).push_back({.talkText = row.text("talkText"), .heroPlace = place});
    });
}

const BattleWordBarrageConfig* BattleWordBarrageConfigManager::getConfig(int place, int index) const {
    const Lines& lines = m_byPlace.orBlank(place);
    // With three lines, 0 to 2 give a line, while -1 and 3 give null.
    return index >= 0 && index < std::ssize(lines) ? &lines[index] : nullptr;
}

int BattleWordBarrageConfigManager::getTextSize() const {
    // 33 plus 0 to 9, so from 33 to 42.
    return kSmallestCommentSize + engine::random::below(kCommentSizeCount);
}

engine::Color3 BattleWordBarrageConfigManager::getColor() const {
    return kCommentColors[engine::random::below(std::ssize(kCommentColors))];
}
