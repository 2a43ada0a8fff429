#include "data/player/UserInfo.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Numbers.h"
#include "base/TarvelTime.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/PowerUpTables.h"
#include "engine/core/Scheduler.h"
#include "net/Net.h"

namespace {

constexpr float kRegenerationInterval = 1;
constexpr std::size_t kLongestServerTable = 65535;

}  // namespace

UserInfo::UserInfo() {
    observeLogin();
    observe(Event::VipUpgraded, [this](auto* level) { upgradeVip(payloadInt(level, m_vipLevel)); });
    observeOwnAnswers(*this, Command::BuyStamina, [this](auto* payload) { CallbackBuyStamina(payload); });
    observeOwnAnswers(*this, Command::BuySword, [this](auto* payload) { CallbackBuySword(payload); });
    observe(Command::TableData, [this](auto* payload) { CallBackGetTableData(payload); });
    engine::Scheduler::instance().schedule(this, "regenerate", kRegenerationInterval, [this] { regenerate(); });
}

void UserInfo::setUserExp(std::int64_t value) {
    m_userExp = value;
    post(Event::HeaderValuesChanged);
}

void UserInfo::setUserGold(std::int64_t value) {
    m_userGold = value;
    post(Event::HeaderValuesChanged);
}

void UserInfo::setDiamond(int value) {
    m_diamond = value;
    post(Event::HeaderValuesChanged);
}

void UserInfo::setCurStamina(int value) {
    m_stamina.current = value;
    post(Event::HeaderValuesChanged);
}

void UserInfo::setCurEnergy(int value) {
    m_energy.current = value;
    post(Event::HeaderValuesChanged);
    post(Event::EnergyChanged);
}

void UserInfo::addExp(int amount) {
    m_userExp = saturatingAdd<std::int64_t>(m_userExp, amount);
    m_updateHeadInfo = true;
}

void UserInfo::addGold(std::int64_t amount) {
    m_userGold = saturatingAdd(m_userGold, amount);
    m_updateHeadInfo = true;
}

void UserInfo::addDiamond(int amount) {
    m_diamond = saturatingAdd(m_diamond, amount);
    m_updateHeadInfo = true;
}

void UserInfo::addJade(std::int64_t amount) {
    m_jade = saturatingAdd(m_jade, amount);
}

void UserInfo::addStamina(int amount) {
    setCurStamina(std::min(saturatingAdd(m_stamina.current, amount), m_stamina.limit));
    m_updateHeadInfo = true;
}

void UserInfo::addEnergy(int amount) {
    setCurEnergy(std::min(saturatingAdd(m_energy.current, amount), m_energy.limit));
}

void UserInfo::addCost(CurrencyType currency, std::int64_t amount) {
    switch (currency) {
        case CURRENCY_TYPE_GOLD: return addGold(amount);
        case CURRENCY_TYPE_DIAMOND: return addDiamond(clampedTo<int>(amount));
        case CURRENCY_TYPE_JADE: return addJade(amount);
        default: return;
    }
}

void UserInfo::setCost(CurrencyType currency, std::int64_t total) {
    switch (currency) {
        case CURRENCY_TYPE_GOLD: return setUserGold(total);
        case CURRENCY_TYPE_DIAMOND: return setDiamond(clampedTo<int>(total));
        case CURRENCY_TYPE_PRESTIGE: return setPrestige(total);
        case CURRENCY_TYPE_JADE: return setJade(total);
        default: return;
    }
}

std::int64_t UserInfo::getBalance(CurrencyType currency) const {
    switch (currency) {
        case CURRENCY_TYPE_GOLD: return m_userGold;
        case CURRENCY_TYPE_DIAMOND: return m_diamond;
        case CURRENCY_TYPE_PRESTIGE: return m_prestige;
        case CURRENCY_TYPE_JADE: return m_jade;
        default: return 0;
    }
}

std::uint64_t UserInfo::getCurLevelExp() const {
    const auto* row = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(m_level);
    return m_level < 2 || !row ? m_userExp : saturatingSub(m_userExp, row->getTotalExp());
}

int UserInfo::getFighting(int stagePos) const {
    const auto found = m_fighting.find(stagePos);
    return found != m_fighting.end() ? found->second : 0;
}

int UserInfo::getTotalFighing() const {
    int total = 0;
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos)
        total = saturatingAdd(total, getFighting(stagePos));
    return total;
}

bool UserInfo::Meter::isDue(int now, int period) const {
    if (!lastCredit || current >= limit) return false;
    const auto elapsed = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(*lastCredit);
    return elapsed >= static_cast<std::uint32_t>(period);
}

// At most one point a tick, and time beyond the period is not carried over: the server has the true count.
void UserInfo::regenerate() {
    const int now = static_cast<int>(serverTime());
    bool changed = false;
    if (m_stamina.isDue(now, STAMINA_RECOVER)) {
        setCurStamina(m_stamina.current + 1);
        m_stamina.lastCredit = now;
        changed = true;
    }
    if (m_energy.isDue(now, ENERGY_RECOVER)) {
        setCurEnergy(m_energy.current + 1);
        m_energy.lastCredit = now;
        post(Event::EnergyChanged);
        changed = true;
    }
    if (changed || m_updateHeadInfo) post(Event::HeaderValuesChanged);
}

void UserInfo::upgradeVip(int level) {
    m_vipLevel = level;
    if (const auto* row = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(m_level)) {
        const auto* vip = VIPConfigManager::getInstance()->getVIPConfigByLevel(level);
        // Despite its name, the extra goes to stamina.
        m_stamina.limit = row->getTotalStamin() + (vip ? vip->extraMaxEnergy : 0);
    }
    post(Event::HeaderValuesChanged);
}

void UserInfo::buyStamina() {
    sendRequest(Command::BuyStamina);
}

void UserInfo::queryRemainderTimesBuy() {
    sendRequest(Command::BuyStamina, json::object({{"just_query", true}}));
}

void UserInfo::buySword() {
    sendRequest(Command::BuySword);
}

void UserInfo::getTableDataRequest(TableNO table) {
    sendRequest(Command::TableData, json::object({{"table_no", static_cast<int>(table)}}));
}

void UserInfo::CallbackBuyStamina(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (json::has(*answer, "buy_stamina_times")) {
        m_lastStaminaTimes = json::getInt(*answer, "buy_stamina_times");
        return;
    }
    setCurStamina(json::getInt(*answer, "cur_stamina"));
    m_stamina.lastCredit = json::getInt(*answer, "last_calc_stamina_time");
    payAsAnswered(*answer);
}

void UserInfo::CallbackBuySword(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_sword = json::getInt(*answer, "cur_sword");
    payAsAnswered(*answer);
    post(Event::SwordsBought);
}

void UserInfo::payAsAnswered(const Json::Value& answer) {
    const auto currency = static_cast<CurrencyType>(json::getInt(answer, "currency"));
    const std::int64_t total = json::getInt64(answer, "remain_val");
    // The currency moves by the total less what it holds. A change beyond 64 bits stops at their end and the rest
    // follows, so that the currency ends at the total all the same: three steps span any two 64-bit numbers.
    for (int step = 0; step < 3 && getBalance(currency) != total; ++step) {
        addCost(currency, saturatingSub(total, getBalance(currency)));
    }
}

void UserInfo::CallBackGetTableData(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    if (const auto table = json::parse(json::getString(*answer, "data").substr(0, kLongestServerTable))) {
        PowerUpCostManager::getInstance()->resetData(*table);
    }
}
