/*
 * Loads the heroes and works out what one of their attributes is worth at a given level and
 * evolution. The value joins three tables: the hero's row names the attribute sets,
 * HeroEvolutionConfigManager gives the steps of the hero's path, and
 * EquipmentsAttributeConfigManager holds the numbers. These tables must be loaded before
 * getAttributeValue is called.
 */
#include "data/tables/HeroConfigManager.h"

#include <algorithm>
#include <cstdint>

#include "base/Numbers.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/TableRow.h"

namespace {

HeroConfig readHero(TableRow row) {
    return {
        .id = row.i32("id"),
        .career = row.u8("career"),
        .name = row.text("name"),
        .halfImage = row.text("halfImage"),
        .iconImage = row.text("iconImage"),
        .description = row.text("description"),
        .quality = row.u8("quality"),
        .defaultSkillsId = row.ints("defaultSkillsId"),
        .propertyId = row.i32("propertyId"),
        .attributeRatios = {row.real("gongjiRatio"), row.real("mingzhongRatio"), row.real("suduRatio"),
                            row.real("tizhiRatio"), row.real("shanbiRatio"), row.real("baojiRatio")},
        .lvUpPropertyId = row.i32("lvUpPropertyId"),
        .lvUpNeedRatio = row.real("lvUpNeedRatio"),
        .expOfferRatio = row.real("expOfferRatio"),
        .jadeOffer = row.i32("jadeOffer"),
        .expOfferBase = row.i32("expOfferBase"),
        .viewDescription = row.text("viewDescription"),
        .feedID = row.i16("feedID"),
        .sounds = {row.text("sound0"), row.text("sound1"), row.text("sound2")},
        .headPoint = {row.real("headX"), row.real("headY")},
        .rating = row.text("rating"),
        .collectionMissionID = row.i32("collectionMissionID"),
    };
}

}  // namespace

void HeroConfigManager::loadingConfig() {
    readRows("HeroConfig.json", [this](TableRow row) { m_heroes.put(row.i32("id"), readHero(row)); });
}

// With a base of 100, a growth of 10, level 5 and two steps worth 20 and 30, the value is 100 + 10
// * 4 + 50 = 190. At level 1 the growth adds nothing. An unknown hero gives 0.
int HeroConfigManager::getAttributeValue(int heroId, std::string_view attributeName, int level,
                                         int evolutionCount) const {
    const HeroConfig* hero = m_heroes.find(heroId);
    if (!hero) return 0;
    const auto attribute = [attributeName](int setId) {
        return EquipmentsAttributeConfigManager::GetInstance()->getValueByIdAndKey(setId, attributeName);
    };

    float bonus = 0;
    // A hero whose quality and career have no evolution path simply gets no bonus.
    if (const auto* path = HeroEvolutionConfigManager::GetInstance()->getHeroEvolutionConfigByHeroID(heroId)) {
        // The steps taken add up; a later one does not replace those before it. The count is
        // capped at the length of the path, as a larger one would read past the end of
        // evolutionLevels.
        for (int step = 0; step < std::min(evolutionCount, path->stepCount()); ++step) {
            bonus += attribute(path->evolutionLevels[step].propertyId);
        }
    }
    // The level is the server's: the levels after the first are counted wide, and the value is worked out in floating
    // point and kept within an int.
    const float grown =
        attribute(hero->propertyId) + attribute(hero->lvUpPropertyId) * static_cast<float>(std::int64_t{level} - 1);
    const int value = clampedWhole<int>(grown + bonus);
    // Skill speed is held in hundredths, and the whole division drops the rest: 250 gives 2. It
    // comes after the sum, so fractions from base, growth and steps still add up before they are
    // cut.
    return attributeName == kAttributeKeys[kSkillSpeedIndex] ? value / 100 : value;
}

// Both parts must match exactly: quality 4 with "sss" has a badge, quality 3 with "sss" has none.
std::string heroBadgeName(int quality, std::string_view rating) {
    if (rating == "aaa" && quality == 3) return "common_heroCard3S.png";
    if (rating == "sss" && quality == 4) return "common_heroCard4S.png";
    if (rating == "sss" && quality == 5) return "common_heroCard5S.png";
    return {};
}
