/*
 * Feeds a hero in the line-up and answers the feeding screen's questions about love. The love
 * itself lives in the Hero objects of HeroesModule and the total in UserInfo; this module holds
 * only the food list and the outcome of the last feeding. A request takes one item by its place in
 * the bag, and onFed then brings the heroes, the account, the bag and the food list up to date
 * before it posts HeroFed. Getters take a place in the line-up and give 0 when nobody stands
 * there.
 */
#include "features/heroes/model/FeedHeroModule.h"

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/player/userChangedInfo.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemKinds.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "net/Net.h"

namespace {

constexpr int kTopLoveLevel = 100;

const Hero* heroAt(int stagePos) {
    return HeroesModule::getInstance()->getHeroByOnStagePos(stagePos);
}

const HeroLoveLevelConfig* loveRow(int level) {
    return HeroLoveLevelConfigManager::getInstance()->getHeroLoveLevelConfigByLevel(level);
}

// Guards m_critChances, which has one entry for each place and is indexed without a further check.
bool isStagePos(int stagePos) {
    return stagePos >= 0 && stagePos < Hero::kStageSlots;
}

}  // namespace

FeedHeroModule::FeedHeroModule() {
    updatePropArray();
    observeOwnAnswers(*this, Command::FeedHero, [this](auto* payload) { onFed(payload); });
}

int FeedHeroModule::getHaveLoveNum() const {
    return UserInfo::getInstance()->getTotalHearts();
}

int FeedHeroModule::getNowHeroLoveLevel(int stagePos) const {
    const Hero* hero = heroAt(stagePos);
    return hero ? hero->m_loveLevel : 0;
}

int FeedHeroModule::getNextLevelNeedExp(int stagePos) const {
    if (!heroAt(stagePos)) return 0;
    const int level = getNowHeroLoveLevel(stagePos);
    // The row of a level holds what reaching it takes, so level 4 reads row 5. At the top there is
    // no next row, and level 100 reads row 100 again.
    const HeroLoveLevelConfig* row = loveRow(level >= kTopLoveLevel ? kTopLoveLevel : level + 1);
    return row ? row->LoveNeedExp : 0;
}

int FeedHeroModule::getNowLevelHaveExp(int stagePos) const {
    const Hero* hero = heroAt(stagePos);
    if (!hero) return 0;
    const HeroLoveLevelConfig* row = loveRow(hero->m_loveLevel);
    // The table gives the total at which the level starts. With 250 gathered and a start of 200,
    // the hero has 50 toward the next level; without a row the whole total counts.
    const std::int64_t start = row ? static_cast<std::int64_t>(row->LoveHaveTotalExp) : 0;
    return clampedTo<int>(saturatingSub(hero->m_loveTotalExp, start));
}

// Known only from an answer to a feeding, so it is 0 for a place not fed since the role signed in.
float FeedHeroModule::getCrit(int stagePos) const {
    return isStagePos(stagePos) ? m_critChances[stagePos] : 0;
}

void FeedHeroModule::updatePropArray() {
    m_food = EquipmentsBagModule::getInstance()->getEquipListByFuncID(AbilityType::Food);
}

void FeedHeroModule::sendMesFeedHero(PropPlace itemPlace, int stagePos) {
    const PropMes* item = EquipmentsBagModule::getInstance()->getPropByPos(itemPlace);
    if (!item) return;
    VNAnalyze::use(std::to_string(item->getId()), 1, 0);
    Json::Value body = json::object({{"play_pos", stagePos}});
    // The request takes a list of items, here with a single entry.
    body["item"].append(item->getJsonData());
    sendRequest(Command::FeedHero, body);
}

void FeedHeroModule::onFed(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    auto* user = UserInfo::getInstance();
    const int stagePos = json::getInt(*answer, "play_pos");
    if (isStagePos(stagePos)) m_critChances[stagePos] = json::getFloat(*answer, "crit_prob");
    user->setTotalHearts(json::getInt(*answer, "total_heart_count"));

    Hero* hero = isStagePos(stagePos) ? HeroesModule::getInstance()->getHeroByOnStagePos(stagePos) : nullptr;
    // The old values are read before changeHeroLove, which writes to this hero too; later the
    // level-up and the gained experience are worked out from them.
    const int oldLevel = hero ? hero->m_loveLevel : 0;
    const std::int64_t oldExp = hero ? hero->m_loveTotalExp : 0;
    const int newLevel = json::getInt(*answer, "heart_count");
    if (hero) {
        if (oldLevel < newLevel) EquipmentsBagModule::getInstance()->sendMesGetHeroMes(stagePos);
        HeroesModule::getInstance()->changeHeroLove(hero, newLevel, json::getInt64(*answer, "exp"));
        // Set here as well, because changeHeroLove returns without a change when the hero has no
        // feed id.
        hero->m_loveLevel = newLevel;
        hero->m_loveTotalExp = json::getInt64(*answer, "exp");
    }

    if (json::has(*answer, "energy_limit")) {
        const int limit = json::getInt(*answer, "energy_limit");
        user->setTotalEnergy(limit);
        post(Event::TextTip, localized("FeedAchievement_getEnergy", limit));
    }
    if (json::has(*answer, "award")) {
        user->addAwardInfo((*answer)["award"], Bonus_system, false);
        const userChangedInfo* changed = user->getChangedInfo();
        // The award may hold no gold or no diamonds; an absent amount counts as 0 and shows no
        // tip.
        if (changed && changed->getGold().value_or(0) > 0) {
            post(Event::TextTip, localized("FeedAchievement_getGold", *changed->getGold()));
        }
        if (changed && changed->getDiamond().value_or(0) > 0) {
            post(Event::TextTip, localized("FeedAchievement_getDiamond", *changed->getDiamond()));
        }
    }

    // The gain is a difference of totals: from 120 to 150 is 30. It is 0 when the place has no
    // hero.
    m_feedExp = hero ? clampedTo<int>(saturatingSub(hero->m_loveTotalExp, oldExp)) : 0;
    if (hero && oldLevel < newLevel) post(Event::HeroLoveLevelUp);

    const Json::Value& spent = json::elements(*answer, "del_item");
    for (const auto& record : spent) EquipmentsBagModule::getInstance()->addNewEquip(PropMes::create(record));
    m_crit = json::getBool(*answer, "crit");

    // The screen fed the first entry, which the first record describes.
    if (!m_food.empty()) {
        // No record, or one with id 0, means that the stack is used up, and the next food moves to
        // the front.
        const Json::Value first = spent.empty() ? Json::Value(Json::objectValue) : spent[0];
        if (json::getInt(first, "id") != 0) {
            m_food.front()->initWithJson(first);
        } else {
            m_food.erase(m_food.begin());
        }
    }
    post(Event::HeroFed);
}
