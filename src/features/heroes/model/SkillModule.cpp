/*
 * Keeps the player's skills in step with the server. The sendMes methods send requests, and
 * handlers registered in the constructor take the answers, update the records and post events for
 * the screens. The backpack list and the id map share the same objects, so an upgrade that changes
 * a skill's id must move its map entry too. Two requests leave a note for their handler:
 * m_moveHeroPos names the hero of a move, and m_isUpgradeGet makes the next list merge instead of
 * replace.
 */
#include "features/heroes/model/SkillModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/SkillConfigManager.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "net/Net.h"

namespace {

// Serves both as the index into a hero's m_skills and as the skill_pos sent to the server.
constexpr int kSpecialSkillSlot = 0;
constexpr int kPlacedSkillsForGuide = 3;

SkillStatus statusOf(const Json::Value& record) {
    return static_cast<SkillStatus>(json::getInt(record, "status"));
}

// remain_exp is the balance after the upgrade, so the handlers assign it and subtract nothing
// themselves.
int remainingPotions(const Json::Value& answer) {
    return static_cast<int>(json::getInt64(answer, "remain_exp"));
}

}  // namespace

SkillModule::SkillModule() {
    observe(Command::SkillList, [this](auto* payload) { onSkillList(payload); });
    observeOwnAnswers(*this, Command::MoveSkill, [this](auto* payload) { moveSkillCallBack(payload); });
    observeOwnAnswers(*this, Command::UpgradeSkill, [this](auto* payload) { onUpgraded(payload); });
    observeOwnAnswers(*this, Command::RefreshSkills, [this](auto* payload) { onRefreshed(payload); });
    observeOwnAnswers(*this, Command::UpgradeSpecialSkill, [this](auto* payload) { onSpecialUpgraded(payload); });
    observe(Event::SetNewSkillExp, [this](auto* value) {
        // Stored before the event goes out, so that a listener which asks for the flag reads the
        // new value.
        m_hasNewSkillExp = payloadBool(value);
        post(Event::NewSkillExpChanged);
    });
    observe(Event::MarkNewSkill, [this](auto* bagPos) { markNewSkill(payloadInt(bagPos)); });
    observe(Event::ClearNewSkillMarks, [this] { m_newSkillOpen.clear(); });
    observe(Event::ClearNewSkillMark, [this](auto* bagPos) { m_newSkillOpen.remove(payloadInt(bagPos)); });
}

// Searches by bag position, which still finds a record after an upgrade has given it another skill
// id.
SkillMes* SkillModule::getPlayerSkillByPos(int bagPos) const {
    const auto found = std::ranges::find(m_playerAllSkill, bagPos, &SkillMes::m_bpPos);
    return found != m_playerAllSkill.end() ? found->get() : nullptr;
}

SkillMes* SkillModule::getPlayerSkillBySkillID(int skillId) const {
    const auto found = m_skillsById.find(skillId);
    return found != m_skillsById.end() ? found->second.get() : nullptr;
}

int SkillModule::getExpBySkillID(int skillId) const {
    const SkillMes* skill = getPlayerSkillBySkillID(skillId);
    return skill ? skill->m_exp : 0;
}

int SkillModule::countRefreshStones() const {
    return EquipmentsBagModule::getInstance()->countByFuncID(AbilityType::RefreshStone);
}

void SkillModule::markNewSkill(int bagPos) {
    // The mark is added before the count is taken, so the posted number covers it.
    m_newSkillOpen.add(bagPos);
    post(Event::NewSkillCount, m_newSkillOpen.count());
}

void SkillModule::sendMesGetPlayerAllSkill() {
    sendRequest(Command::SkillList);
}

void SkillModule::upgradeGetAllSkill() {
    sendRequest(Command::SkillList);
    // Tells onSkillList to keep the held records, against which newly opened skills can be found.
    m_isUpgradeGet = true;
}

void SkillModule::onSkillList(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    // A refused answer leaves the held skills and the potion total alone and posts nothing.
    if (!answer || !answer->ok()) return;

    m_newSkillArray.clear();
    m_canUseSkillNum = 0;
    // With the records gone, mergeSkill takes its create branch, which marks nothing as new. When
    // they are kept, it compares each one with its old state.
    if (!m_isUpgradeGet) {
        m_playerAllSkill.clear();
        m_skillsById.clear();
    }
    for (const auto& record : json::elements(answer->body, "skill")) {
        if (statusOf(record) == SkillStatus::Open) ++m_canUseSkillNum;
        mergeSkill(record);
    }
    m_isUpgradeGet = false;
    m_totalPotionNum = static_cast<int>(json::getInt64(answer->body, "skill_potion"));
    post(Event::SkillsUnlocked);
    post(Event::SkillListLoaded);
}

// A skill that is held already stays the same object, because screens keep it.
void SkillModule::mergeSkill(const Json::Value& record) {
    SkillMes* skill = getPlayerSkillByPos(json::getInt(record, "bp_pos"));
    if (!skill) {
        skill = SkillMes::create(record);
        m_playerAllSkill.push_back(skill);
        m_skillsById[skill->m_skillId] = skill;
        return;
    }
    // Must come before initWithJsonValue, which overwrites the old status. Only the step from
    // Locked to Open counts: a skill that was open already, or one just created above, is not
    // reported as new.
    if (skill->m_status == SkillStatus::Locked && statusOf(record) == SkillStatus::Open) {
        m_newSkillArray.push_back(skill);
        post(Event::MarkNewSkill, skill->m_bpPos);
    }
    skill->initWithJsonValue(record, true);
}

void SkillModule::sendMesMoveSkill(int skillId, bool takeOff, int destPos, int heroStagePos) {
    const Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(heroStagePos);
    if (!hero) return;
    // A take-off works on the hero's slot at destPos, a placement on the backpack skill with this
    // id. If there is none, no request is sent.
    SkillMes* skill = takeOff ? hero->getSkillBySkillPos(destPos) : getPlayerSkillBySkillID(skillId);
    if (!skill) return;
    // Changes the hero's own slot object ahead of the answer. It comes before the request is
    // built, so both the hero and the skill are converted with this id in place.
    if (takeOff) skill->m_skillId = skillId;

    // Kept for moveSkillCallBack, which takes only the new slots from the answer and needs this
    // place to find their hero.
    m_moveHeroPos = heroStagePos;
    sendRequest(Command::MoveSkill, json::object({{"target_hero", hero->convertToJson()},
                                                  {"src_skill", skill->createJson()},
                                                  {"dest_pos", destPos},
                                                  {"take_off", takeOff}}));
}

// The screen rebuilds itself after a refusal too, which puts the dragged skill back.
void SkillModule::moveSkillCallBack(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (!answer->ok()) {
        showErrorTip(answer->ret);
    } else if (Hero* hero = HeroesModule::getInstance()->getHeroByOnStagePos(m_moveHeroPos)) {
        // The slots are replaced first, because reportGuideSteps counts what the hero holds after
        // the move.
        hero->setNewSkills(json::member(answer->body, "play_skill"));
        reportGuideSteps(*hero);
    }
    post(Event::SkillMoved);
}

void SkillModule::reportGuideSteps(const Hero& hero) const {
    if (guides().isRunning(Guide::Skills) && guides().stepOf(Guide::Skills) <= 1) post(Event::GuideNextStep);
    // A slot counts when it is open and holds a skill. Two such slots post nothing, three or more
    // post the event, and they do so again after each later successful move, whether or not the
    // guide is running.
    const auto placed = std::ranges::count_if(hero.m_skills, [](const SkillMes* slot) {
        return slot->m_status == SkillStatus::Open && slot->m_skillId != 0;
    });
    if (placed >= kPlacedSkillsForGuide) post(Event::GuideSkillPlaced);
}

void SkillModule::sendMesSkillUpgrade(int skillId, int upgradedSkillId, int consumedExp) {
    const SkillMes* held = getPlayerSkillBySkillID(skillId);
    if (!held) return;

    // Two temporary records describe the change, so the held skill keeps its id and level until
    // the answer comes. Both carry the same bag position, by which onUpgraded finds the skill
    // again.
    SkillMes before;
    SkillMes after;
    before.m_bpPos = after.m_bpPos = held->m_bpPos;
    before.m_skillId = skillId;
    after.m_skillId = upgradedSkillId;
    after.m_level = SkillConfigManager::getInstance()->getLevel(upgradedSkillId);
    sendRequest(Command::UpgradeSkill, json::object({{"target_skill", before.createJson()},
                                                     {"upgraded_skill", after.createJson()},
                                                     {"consumed_exp", consumedExp}}));
}

void SkillModule::onUpgraded(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    const auto& record = json::member(*answer, "upgraded_skill");
    SkillMes* skill = getPlayerSkillByPos(json::getInt(record, "bp_pos"));
    if (!skill) return;

    // The old key has to go while the skill still has its old id. If 101 becomes 102, entry 101 is
    // erased and 102 then leads to the same object, which the backpack list keeps alive in
    // between. If the id stays the same, the entry is simply put back.
    m_skillsById.erase(skill->m_skillId);
    skill->initWithJsonValue(record, false);
    m_skillsById[skill->m_skillId] = skill;
    m_totalPotionNum = remainingPotions(*answer);
    post(Event::SkillUpgraded, skill->m_bpPos);
}

void SkillModule::sendMesSpecialSkillUpgrade(int consumedExp, int heroPos) {
    sendRequest(Command::UpgradeSpecialSkill,
                json::object({{"skill_pos", kSpecialSkillSlot}, {"consumed_exp", consumedExp}, {"hero_pos", heroPos}}));
}

void SkillModule::onSpecialUpgraded(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    const int heroPos = json::getInt(*answer, "hero_pos");
    const Hero* hero = HeroesModule::getInstance()->getHeroByIndexPos(heroPos);
    // A hero without skills has no slot 0 to index below.
    if (!hero || hero->m_skills.empty()) return;

    SkillMes* skill = hero->m_skills[kSpecialSkillSlot];
    skill->initWithJsonValue(json::member(*answer, "upgraded_skill"), true);
    m_totalPotionNum = remainingPotions(*answer);
    // Built after the update, so the payload carries the new skill id.
    post(Event::SpecialSkillUpgraded, engine::make<SkillSpecialUpgradeCall>(heroPos, skill->m_skillId));
}

void SkillModule::sendMesRefresh() {
    const bool hasStone = countRefreshStones() > 0;
    // A stone is used up first; only a refresh without one is recorded as a purchase, at 20
    // diamonds.
    if (!hasStone) VNAnalyze::buy("skill_refresh", 1, kRefreshPrice);
    sendRequest(Command::RefreshSkills, json::object({{"use_refresh_stone", hasStone}}));
}

void SkillModule::onRefreshed(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (answer->ok()) {
        m_newSkillArray.clear();
        // The records are merged and not cleared, so skills that this refresh opened land in the
        // new list just emptied.
        for (const auto& record : json::elements(answer->body, "skill")) mergeSkill(record);
        UserInfo::getInstance()->setDiamond(json::getInt(answer->body, "cur_diamond"));
        if (const auto& stones = json::member(answer->body, "del_item"); !stones.empty()) {
            EquipmentsBagModule::getInstance()->addNewEquip(stones);
        }
        HeroesModule::getInstance()->cleanAllHeroSkills();
    } else {
        showErrorTip(answer->ret);
    }
    // Posted after a refusal too, once the error tip has been shown.
    post(Event::SkillsRefreshed);
}
