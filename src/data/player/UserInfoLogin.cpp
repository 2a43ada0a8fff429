// Signing in to a game server, and loading the player once that has worked.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/Answer.h"
#include "base/Deployment.h"
#include "base/Numbers.h"
#include "base/ValueCommands.h"
#include "data/DataHooks.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsAttributeConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "net/Net.h"

// The chain of a sign-in hangs on these observers: the login answer leads to TablesLoaded, that to
// the user-info request, and its answer to the loading steps and finally InitialDataLoaded. The
// three events around the counting make sure that only failures during that loading are counted.
void UserInfo::observeLogin() {
    observeOwnAnswers(*this, Command::GameLogin, [this](auto* payload) { loginReceive(payload); });
    observeOwnAnswers(*this, Command::Register, [this](auto* payload) { registerPlayerCallBack(payload); });
    observe(Event::TablesLoaded, [this] { getUserInfo(); });
    observeOwnAnswers(*this, Command::UserInfo, [this](auto* payload) { updateUserInfo(payload); });
    observe(Event::StartCountingErrors, [this] { CallbackStartStatics(); });
    observe(Event::AnswerReceived, [this](auto* payload) { CallbackAddErrorNum(payload); });
    observe(Event::RequestQueueDrained, [this] { m_countingErrors = false; });
    observe(Event::InitialDataLoaded, [this] { CallbackGetAllInitData(); });
    observe(Event::ValueAnswerLost,
            [this](auto* payload) { readBack(Command{std::atoi(payloadText(payload).c_str())}); });
}

void UserInfo::addLoginCallback(engine::Object* target, std::function<void()> callback) {
    // Held weakly, so registering a callback does not keep its target alive.
    m_loginTarget = target;
    m_loginCallback = std::move(callback);
}

int UserInfo::getIP(std::string& host) const {
    const auto address = Net::getInstance()->getIP();
    if (!address) return -1;
    // Only the part before the colon is kept: "host:9000" gives "host". Without a colon, find()
    // returns npos and the whole text is taken. On failure the caller's string is left unchanged.
    host = address->substr(0, address->find(':'));
    return 0;
}

void UserInfo::login() {
    m_readBacks = 0;  // a login reads everything
    Net::getInstance()->startConnect(SERVER_HOST);
    Net::getInstance()->GetEncryptKey();
    // Without both the account and its token no game login can be sent. The channel is asked to
    // sign the player in, and this attempt ends here.
    if (!m_uniID || !m_uniToken) return post(Event::RequestChannelLogin);

    // Noted only when a request really goes out, so a login that turned to the channel leaves no
    // server waiting for an answer.
    m_loginServer = LoginServer{m_serverID, m_serverName};
    sendRequest(Command::GameLogin, json::object({{"uid", *m_uniID},
                                                  {"token", *m_uniToken},
                                                  {"server_id", m_serverID},
                                                  {"channel_num", dataHooks().channelNumber()}}));
}

void UserInfo::loginReceive(engine::Object* payload) {
    // Taken out before the answer is looked at, so a refused or unreadable answer clears it too
    // and a later one cannot pick up a stale server.
    const std::optional<LoginServer> server = std::exchange(m_loginServer, std::nullopt);
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (!answer->ok()) {
        refuseLogin(answer->ret);
    } else if (json::getBool(answer->body, "system_busy")) {
        // Here the request itself succeeded, so only a tip appears and the session keeps its
        // values. The busy return code is handled differently, in refuseLogin().
        post(Event::TextTip, LocalizedStringByKey("login_sysbusy"));
    } else {
        if (server) {  // an answer that no login of ours asked for keeps the choice as it is
            m_serverID = server->id;
            m_serverName = server->name;
        }
        enterGameServer(answer->body);
    }
}

void UserInfo::refuseLogin(RetCode code) {
    switch (code) {
        case RetCode::E_SYSTEM_BUSY: return post(Event::RequestChannelLogin);
        // An unknown account is registered at once; when that succeeds, registerPlayerCallBack()
        // logs in again.
        case RetCode::E_NOTFOUND: return registerUser();
        case RetCode::E_BANNED: return post(Event::TextTip, LocalizedStringByKey("info_banned"));
        default: return showErrorTip(code);
    }
}

void UserInfo::enterGameServer(const Json::Value& answer) {
    // Cleared a second time, because a read-back may have been asked for while the login was on
    // its way. Left standing, it would make updateUserInfo() take this login's user info for a
    // read-back and skip the loading steps.
    m_readBacks = 0;
    engine::Settings::instance().setInt("LoginedServerID", m_serverID);
    // Must be set before the player is loaded: forgetAnotherRole() compares it with the last role,
    // and readBack() does nothing while it is 0.
    m_userId = json::getInt64(answer, "user_id");
    m_checkCode = json::getInt64(answer, "check_code");
    m_hasRole = json::getBool(answer, "has_role");
    m_zoneId = json::getInt(answer, "zone_id");
    // From here on the connection goes to the address that the login answer named, so this
    // precedes the requests that load the player.
    Net::getInstance()->startConnect(json::getString(answer, "server_addr"));

    if (m_hasRole) {
        startGetBaseInfo();
    } else {
        // Nothing is loaded yet. startGetBaseInfo() has to be called once the role has been
        // created.
        dataHooks().showRoleCreation();
    }
    dataHooks().reportPhone(m_userId);
}

void UserInfo::registerUser() {
    sendRequest(Command::Register,
                json::object(
                    {{"user_name", m_userName}, {"password", m_passwd}, {"channel_num", dataHooks().channelNumber()}}));
}

void UserInfo::registerPlayerCallBack(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer || !answer->ok()) return;

    // The server generates the name, which replaces the one sent and is saved in the settings
    // before the new login starts.
    m_userName = json::getString(answer->body, "gen_user_name");
    engine::Settings::instance().setString("vorn_username", m_userName);
    dataHooks().reportRegistration();
    login();
}

void UserInfo::startGetBaseInfo() {
    // The event waits for the requests already queued; its observer then calls getUserInfo().
    postAfterRequests(Event::TablesLoaded);
}

void UserInfo::getUserInfo() {
    // Logins and read-backs send this same request, so the answers can only be told apart by
    // m_readBacks.
    sendRequest(Command::UserInfo, json::object({{"calc_stamina", true}, {"calc_energy", true}}));
}

void UserInfo::updateUserInfo(engine::Object* payload) {
    const bool readingBack = m_readBacks > 0;
    // Counted down before the answer is checked, so a failed read-back uses up its turn as well.
    // With one outstanding, the next answer only refreshes the totals and the one after it is
    // treated as a login's.
    if (readingBack) --m_readBacks;
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer || !answer->ok()) return;
    if (readingBack) return readTotals(answer->body);
    // The new role's values come first, then whatever belonged to another role is forgotten, and
    // only then do the steps below load. Forgetting later could wipe what they had just brought
    // in.
    initUserInfo(answer->body);
    forgetAnotherRole();

    postAfterRequests(Event::StartCountingErrors);
    for (const auto& [step, load] : dataHooks().loginSteps) load();
    TipsModule::getInstance()->getTodoStatus();
    getTableDataRequest(TableNO::PowerUpCost);
    // The order of these two matters: counting stops first, then the result is judged. Both wait
    // behind the requests that the steps have queued.
    postAfterRequests(Event::RequestQueueDrained);
    postAfterRequests(Event::InitialDataLoaded);
}

// A role is a player on one realm. The same one logging in again, or the connection coming back, forgets nothing.
void UserInfo::forgetAnotherRole() {
    const Role role{m_serverID, m_userId};
    // The new role is stored and the old one compared in one go. Player 70 on realm 3 and player
    // 70 on realm 4 are different roles. With no role remembered, as at the first login, the
    // comparison fails and everything is forgotten.
    if (std::exchange(m_role, role) == role) return;
    forgetRoleInEveryModel();  // this one among them: the other role's line-up may have had more places
    for (const auto& forget : dataHooks().forgetRole) forget();
}

void UserInfo::CallbackStartStatics() {
    m_countingErrors = true;
    // Failures from an earlier login must not count against this one.
    m_initialDataErrors = 0;
}

void UserInfo::CallbackAddErrorNum(engine::Object* payload) {
    if (!m_countingErrors) return;
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    // An answer that cannot be read counts as a failure, just like one that reports an error.
    if (!answer || !answer->ok()) ++m_initialDataErrors;
}

void UserInfo::CallbackGetAllInitData() {
    // A single failure is enough to show the tip and hold the login callback back.
    if (m_initialDataErrors > 0) return post(Event::TextTip, LocalizedStringByKey("userinfo_notsucces"));

    // When the target no longer exists, nothing is called. The callback stays registered, so it
    // runs again after the next login.
    const auto target = m_loginTarget.lock();
    // A copy, because the callback may set another.
    if (const auto callback = m_loginCallback; target && callback) callback();
}

// The answer to a command that gives or takes value was lost, and its repeat has now been answered: the server may
// have done it once, twice or not at all, and its first answer never came. So the totals, and the lists that the
// command may have changed, are read again from the server, and what the game shows is what the server holds.
void UserInfo::readBack(Command command) {
    const auto* valued = findValueCommand(command);
    // Commands that are not in the value table need no reading back, and before a login there is
    // no player to read.
    if (!valued || m_userId == 0) return;
    engine::log::info("The answer to {} was lost; reading the player back", static_cast<int>(command));

    // Raised before the request goes out, so that its answer is already known as a read-back when
    // it arrives.
    ++m_readBacks;
    getUserInfo();
    // Picks the login steps whose lists the command may have changed. A command marked with items
    // alone reloads the bag and the hero attributes, since equipment counts towards both; one
    // marked with heroes reloads heroes, linked heroes and hero attributes.
    const auto reads = [holdings = valued->holdings](LoginStep step) {
        using enum LoginStep;
        switch (step) {
            case Bag: return (holdings & holding::Items) != 0;
            case Heroes:
            case LinkHeroes: return (holdings & holding::Heroes) != 0;
            case HeroAttributes: return (holdings & (holding::Heroes | holding::Items)) != 0;
            case Fragments: return (holdings & holding::Fragments) != 0;
            case Skills: return (holdings & holding::Skills) != 0;
            case OwnedAvatars: return (holdings & holding::Avatars) != 0;
            case LoginRewards:
            case LevelRewards:
            case OnlineAward:
            case ChargeActivity:
            case MonthCard:
            case Gift98:
            case ScriptActivities: return (holdings & holding::Rewards) != 0;
            // A step not named above is not repeated; a new step that loads something of value
            // needs a case here.
            default: return false;
        }
    };
    // The chosen steps run in the same order as at login.
    for (const auto& [step, load] : dataHooks().loginSteps) {
        if (reads(step)) load();
    }
}

// What the user info holds of the player's totals and progress, without the login's steps that follow it.
void UserInfo::readTotals(const Json::Value& answer) {
    readRole(answer);
    readMeters(answer);
    readWealth(answer);
    readProgress(answer);
    readArenas(answer);
    // The readers assign most fields directly, without the setters that tell the header to redraw,
    // so it is told once here.
    post(Event::HeaderValuesChanged);
}

void UserInfo::initUserInfo(const Json::Value& answer) {
    readRole(answer);
    readMeters(answer);
    readWealth(answer);
    readProgress(answer);
    readArenas(answer);
    // Comes after all the readers, so that the role submitted is the one this answer describes.
    dataHooks().submitRoleToChannel();
}

void UserInfo::readRole(const Json::Value& answer) {
    // The current value is passed as the fallback, so an answer without this key keeps it.
    m_subVersion = json::getInt(answer, "sub_version", m_subVersion);
    m_guildInfo = GuildMes::create(json::member(answer, "guild_info"));
    m_nickName = json::getString(answer, "nick_name");
    m_signature = json::getString(answer, "signature");
    m_titleId = json::getInt(answer, "title_id");
    m_sex = json::getBool(answer, "sex");
    m_proId = json::getInt(answer, "pro_id");
    m_porportraitId = json::getInt(answer, "portrait_id");
    m_level = json::getInt(answer, "level");
    m_vipLevel = json::getInt(answer, "vip_level");
    m_userExp = json::getInt64(answer, "exp");
    m_battleEffect = json::getInt(answer, "be");

    // Depends on the level read above. Without a table row the level's span is 0, and the
    // attributes below are 0 as well.
    const auto* row = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(m_level);
    m_totalExp = row ? row->getNeedExp() : 0;

    const auto* set =
        row ? EquipmentsAttributeConfigManager::getInstance()->getConfigByID(row->getPropertyID()) : nullptr;
    // The three attributes come from the design tables, by way of the level row's property set,
    // and not from the answer.
    const auto attribute = [set](const char* key) { return set ? clampedWhole<int>(set->getOneAttr(key)) : 0; };
    m_strength = attribute("strength");
    m_agility = attribute("agility");
    m_intelligence = attribute("intelligence");
}

void UserInfo::readMeters(const Json::Value& answer) {
    // The limits go first, because whether a meter is full, and so how a new total moves its
    // clock, depends on them.
    m_stamina.limit = json::getInt(answer, "stamina_limit");
    m_energy.limit = json::getInt(answer, "energy_limit");
    setCurStamina(json::getInt(answer, "stamina"));
    setCurEnergy(json::getInt(answer, "energy"));
    // After the totals, which would otherwise move them as a fall.
    m_stamina.lastCredit = json::getInt64(answer, "last_calc_stamina_time");
    m_energy.lastCredit = json::getInt64(answer, "last_calc_energy_time");
}

void UserInfo::readWealth(const Json::Value& answer) {
    m_chargedDiamond = json::getInt(answer, "charged_diamonds");
    m_userGold = json::getInt64(answer, "gold");
    m_diamond = json::getInt(answer, "diamond");
    m_prestige = json::getInt64(answer, "prestige");
    m_expPotion = json::getInt64(answer, "exp_potion");
    m_jade = json::getInt64(answer, "jade");
    m_sword = json::getInt(answer, "sword");
    m_knowledge = json::getUInt(answer, "knowledge");
    // When the answer has no such array, the states already held are kept.
    if (const auto& states = json::member(answer, "charged_state"); states.isArray()) {
        m_chargedState = json::asInts(states);
    }
}

void UserInfo::readProgress(const Json::Value& answer) {
    m_mainProgress = json::getInt(answer, "main_progress");
    m_fgIdx = json::getInt(answer, "fg_idx");
    m_totalHearts = json::getInt(answer, "total_hearts");
    m_totalStar = json::getInt(answer, "total_stars");
    m_breakNumber = json::getInt(answer, "bt_times");
    m_breakCost = json::getInt(answer, "bt_price");
    // Capped at the last row of the client's own table: if the server says 12 and the table ends
    // at 10, the result is 10.
    m_maxValidTranId = std::min<unsigned>(json::getUInt(answer, "max_valid_tran_id"),
                                          HeroResearchExpConfigManager::getInstance()->getMaxID());
}

void UserInfo::readArenas(const Json::Value& answer) {
    // Both ranks start out equal, so a comparison of old and new shows no movement until a later
    // change.
    m_spvpRank = m_spvpOldRank = json::getInt(answer, "ranking");
    m_remainderPVP = json::getInt(answer, "pvp_failed_times");
    m_avalidBuyPvpTimes = json::getInt(answer, "clear_pvpcd_times");
    m_lastPVPTime = json::getInt64(answer, "last_pvpcd_start_time");
    m_pubConWin = json::getInt(answer, "pub_con_win");
    m_areanGrade = json::getInt(answer, "cur_arena_grade");
    m_gradeCredit = json::getUInt(answer, "cur_grade_credits");
    m_playArenaGradeTimes = json::getUInt(answer, "play_arena_grade_times");
    m_playArenaGradeWinTimes = json::getUInt(answer, "play_arena_grade_win_times");
    m_brawlState = json::getUInt(answer, "join_brawl");
}
