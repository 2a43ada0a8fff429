/*
 * Loads the feeding table and the love milestones, and turns a love level into the attribute it
 * raises and the amount. Levels count from 1 in rounds of ten: the place in the round picks the
 * attribute from the hero's row, while round and quality pick the set that holds the amount.
 */
#include "data/tables/FeedTables.h"

#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/TableRow.h"

namespace {

constexpr int kLevelsPerRound = 10;

// Rounds count from 0, and the sets of neighbouring qualities start 100 apart: quality 4 in round
// 2 gives 1100102.
int loveAttributeSet(int quality, int round) {
    switch (quality) {
        case 3: return 1100000 + round;
        case 4: return 1100100 + round;
        case 5: return 1100200 + round;
        default: return 0;
    }
}

FeedHeroConfig readHero(TableRow row) {
    IdTable<int> abilities;
    for (const TableRow ability : row["addAbility"].elements()) {
        abilities.put(ability.i32("level"), ability.i32("addAbilityID"));
    }
    return {
        .heroID = row.i32("heroID"),
        .quality = row.u8("quality"),
        .canFeed = row.flag("canFeed"),
        .expCoefficient = row.real("expCoefficient"),
        .addAbility = std::move(abilities),
    };
}

}  // namespace

void FeedHeroConfigManager::loadingConfig() {
    readRows("FeedHeroConfig.json", [this](TableRow row) { m_heroes.put(row.i32("heroID"), readHero(row)); });
}

// Level 10 is place 10 and level 11 is place 1 again. Without the shift by one, level 10 would
// land on place 0.
int FeedHeroConfigManager::getPropertyID(int heroId, int loveLevel) const {
    return m_heroes.orBlank(heroId).addAbility.orBlank((loveLevel - 1) % kLevelsPerRound + 1);
}

int FeedHeroConfigManager::getPropertyValue(int quality, int loveLevel, int attributeNumber) const {
    const int setId = loveAttributeSet(quality, (loveLevel - 1) / kLevelsPerRound);
    return EquipmentsAttributeConfigManager::GetInstance()->getValueByIdAndIndex(setId, attributeNumber);
}

void FeedAchievementConfigManager::loadingConfig() {
    readRows("FeedAchievementConfig.json", [this](TableRow row) {
        m_milestones.obtain(row.i16("level")) = {
            .level = row.i16("level"),
            .needLoveNum = row.i16("needLoveNum"),
            .imageName = row.text("imageName"),
            .addAbilityText = row.text("addAbilityText"),
            .addAbilityNum = row.text("addAbilityNum"),
        };
    });
}

// Love equal to a need already moves on: with needs 10, 20 and 30, love 10 gives 2 and love 35
// gives 3. Relies on levels that run from 1 with rising needs.
int FeedAchievementConfigManager::getNowLevel(int love) const {
    for (int level = 1; level < m_milestones.count(); ++level) {
        if (love < m_milestones.orBlank(level).needLoveNum) return level;
    }
    return m_milestones.count();
}
