/*
 * Gathers the profile of one player, the signed-in one or another, into m_profile and posts
 * ProfileReady when it can be read. The player's own profile is put together at once from local
 * modules, while another's is requested and filled in by onProfile, so a screen reads both in the
 * same form. There is only one profile, and each lookup overwrites the last. The signature is
 * changed here too, and the constructor also subscribes to the answers about battles and
 * challenges.
 */
#include "features/social/model/OtherInfoModule.h"

#include "base/Answer.h"
#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/StopWordsConfigManager.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/model/AvatarModule.h"
#include "net/Net.h"

namespace {

// Builds the player's own look as JSON, because another player's look arrives as JSON in
// cur_avatar and the profile keeps both in one field.
json::Value ownAvatarRecord() {
    const auto& user = *UserInfo::getInstance();
    auto record = AvatarLook::toJson(AvatarModule::getInstance()->getEquipAvatar());
    record["user_id"] = json::decimal(ownUserId());
    record["nick_name"] = user.getNickName();
    record["sex"] = user.getSex() ? 1 : 0;
    return record;
}

std::vector<CSumHeroMsg> ownLineUp() {
    // One entry for each stage position, in order, so that an index into the list is also a stage
    // position; showSelfAttributions relies on this.
    std::vector<CSumHeroMsg> lineUp(Hero::kStageSlots);
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos) {
        lineUp[stagePos].hero = HeroesModule::getInstance()->getHeroByOnStagePos(stagePos);
        for (int slot = 0; slot < places::kWornPerHero; ++slot) {
            const PropPlace place = places::worn(stagePos, slot);
            // A slot with nothing worn gets no entry in propList.
            if (auto* item = EquipmentsBagModule::getInstance()->getPropByPos(place))
                lineUp[stagePos].propList[place] = item;
        }
    }
    return lineUp;
}

CHeroShowAttri shownAttributes(const EquipmentBagHero& hero) {
    // Braced initialisation rejects an unsigned variable where an int is expected, so the
    // conversion is spelled out.
    const auto shown = [](unsigned value) { return static_cast<int>(value); };
    return {
        .hp = shown(hero.hp),
        .ad = shown(hero.ad),
        .def = shown(hero.def),
        .dod = shown(hero.dod),
        .crit = shown(hero.crit),
        .speed = shown(hero.speed),
        .tenacity = shown(hero.tenacity),
        .hit_rate = shown(hero.hit_rate),
        .def_pen = shown(hero.def_pen),
    };
}

}  // namespace

OtherInfoModule::OtherInfoModule() {
    observeOwnAnswers(*this, Command::BattleData, [this](auto* payload) { onSettledBattle(payload); });
    observe(Command::PlayerProfile, [this](auto* payload) { onProfile(payload); });
    observeOwnAnswers(*this, Command::SetSignature, [this](auto* payload) { onSignature(payload); });
    observeOwnAnswers(*this, Command::ChallengeBattle, [this](auto* payload) { onChallengeAccepted(payload); });
    observeOwnAnswers(*this, Command::ChallengeBattleResult, [this](auto* payload) { onChallengeResult(payload); });
}

// The profile and the challenge state are reset together, so nothing of the former role is left to
// read. No event is posted.
void OtherInfoModule::forgetRole() {
    m_profile = {};
    m_challengedId = 0;
    m_challengeType = BattleType::Tavern;
    m_won = false;
    m_award = {};
    m_winStreak = 0;
    m_incBrawlCredit = m_brawlDiffProp = m_brawlProp = 0;
}

void OtherInfoModule::getOtherUserInfo(UserId userId) {
    if (userId == ownUserId()) {
        // The order matters: showSelfAttributions writes into the line-up that fillOwnProfile has
        // just made, and then posts ProfileReady. No request is sent, so the event is posted
        // before this call returns.
        fillOwnProfile();
        showSelfAttributions();
    } else {
        sendRequest(Command::PlayerProfile, json::object({{"dest_user_id", json::decimal(userId)}}));
    }
}

void OtherInfoModule::fillOwnProfile() {
    const auto& user = *UserInfo::getInstance();
    // The whole profile is assigned at once, so a field not named here falls back to its default
    // instead of keeping the value of the player shown before.
    m_profile = {
        .name = user.getNickName(),
        .level = user.getLevel(),
        .vipLevel = user.getVipLevel(),
        .avatar = ownAvatarRecord(),
        .heroes = ownLineUp(),
        .signature = user.getSignature(),
        .grade = user.getAreanGrade(),
        .gradeTimes = user.getPlayArenaGradeTimes(),
        .gradeWinTimes = user.getPlayArenaGradeWinTimes(),
        .guild = user.getGuildInfo(),
    };
}

void OtherInfoModule::showSelfAttributions() {
    for (int stagePos = 0; stagePos < std::ssize(m_profile.heroes); ++stagePos) {
        const auto* attributes = EquipmentsBagModule::getInstance()->getHeroByPos(stagePos);
        // A position without attributes keeps the defaults of its entry, and the loop goes on to
        // the next one.
        if (!attributes) continue;
        m_profile.heroes[stagePos].attr = shownAttributes(*attributes);
        m_profile.heroes[stagePos].fighting = UserInfo::getInstance()->getFighting(stagePos);
    }
    post(Event::ProfileReady);
}

void OtherInfoModule::onProfile(engine::Object* payload) {
    // After a failure the former profile stays and ProfileReady is not posted.
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    std::vector<CSumHeroMsg> heroes;
    for (const auto& entry : json::elements(*answer, "sum_hero")) heroes.push_back(CSumHeroMsg::create(entry));
    m_profile = {
        .name = json::getString(*answer, "nick_name"),
        .level = json::getInt(*answer, "level"),
        .vipLevel = json::getInt(*answer, "vip_level"),
        .avatar = json::member(*answer, "cur_avatar"),
        .heroes = std::move(heroes),
        .signature = json::getString(*answer, "signature"),
        .grade = json::getInt(*answer, "ranking"),
        .gradeTimes = json::getUInt(*answer, "play_arena_grade_times"),
        .gradeWinTimes = json::getUInt(*answer, "play_arena_grade_win_times"),
        .guild = GuildMes::create(json::member(*answer, "guild_info")),
    };
    post(Event::ProfileReady);
}

void OtherInfoModule::setSign(const std::string& text) {
    // The text is checked as typed, before escaping. Text with a stop word is never sent; the
    // player gets a tip instead.
    if (StopWordsConfigManager::getInstance()->haveStopWords(text)) {
        post(Event::TextTip, localized("sign_createUnLaw"));
    } else {
        sendRequest(Command::SetSignature, json::object({{"signature", stringEscape(text)}}));
    }
}

void OtherInfoModule::onSignature(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // The text comes from the answer, so the server's version is what is kept. It goes to UserInfo
    // as well, because fillOwnProfile reads the signature from there the next time.
    m_profile.signature = json::getString(*answer, "signature");
    UserInfo::getInstance()->setSignature(m_profile.signature);
    post(Event::ProfileReady);
}
