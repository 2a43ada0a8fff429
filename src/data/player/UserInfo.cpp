/*
 * Keeps the player's currencies, experience, stamina and energy, and brings them in line with the
 * server. Setters take totals and post an event at once, while the add methods for experience,
 * gold and diamonds leave the event to the one-second tick. Stamina and energy are meters that
 * refill with server time: the tick credits what is due, and a new total first settles the time
 * passed. Purchases send a request, and their callbacks store the new amount and then move the
 * currency paid with.
 */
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
    // A payload without a number falls back to the current VIP level.
    observe(Event::VipUpgraded, [this](auto* level) { upgradeVip(payloadInt(level, m_vipLevel)); });
    observeOwnAnswers(*this, Command::BuyStamina, [this](auto* payload) { CallbackBuyStamina(payload); });
    observeOwnAnswers(*this, Command::BuySword, [this](auto* payload) { CallbackBuySword(payload); });
    observe(Command::TableData, [this](auto* payload) { CallBackGetTableData(payload); });
    // The tick only checks the clock. How many points are due depends on server time, so a late or
    // missed tick loses none.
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

// Goes through the meter, so that the refill clock is settled along with the value. The value is
// taken as it is, even above the limit.
void UserInfo::setCurStamina(int value) {
    m_stamina.take(value, serverTime(), STAMINA_RECOVER);
    post(Event::HeaderValuesChanged);
}

void UserInfo::setCurEnergy(int value) {
    m_energy.take(value, serverTime(), ENERGY_RECOVER);
    post(Event::HeaderValuesChanged);
    post(Event::EnergyChanged);
}

void UserInfo::addExp(int amount) {
    m_userExp = saturatingAdd<std::int64_t>(m_userExp, amount);
    // The header event is left to the next regenerate(), so several gains within a second need not
    // each post one.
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
    // The sum saturates before it is cut to the limit, so a huge amount cannot wrap round. With 95
    // of 100, adding 10 gives 100.
    setCurStamina(std::min(saturatingAdd(m_stamina.current, amount), m_stamina.limit));
    m_updateHeadInfo = true;
}

void UserInfo::addEnergy(int amount) {
    setCurEnergy(std::min(saturatingAdd(m_energy.current, amount), m_energy.limit));
}

void UserInfo::addCost(CurrencyType currency, std::int64_t amount) {
    switch (currency) {
        case CURRENCY_TYPE_GOLD: return addGold(amount);
        // Diamonds are held in an int, so a larger amount is clamped first: 3,000,000,000 becomes
        // 2,147,483,647.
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

// m_userExp counts over all levels, so the total in the current level's row is taken off: 1,250
// with a row total of 1,000 gives 250. Below level 2, or without a row, the whole amount is
// returned.
std::uint64_t UserInfo::getCurLevelExp() const {
    const auto* row = UserGrowUpConfigManager::getInstance()->getConfigByLeveL(m_level);
    return m_level < 2 || !row ? m_userExp : saturatingSub(m_userExp, row->getTotalExp());
}

int UserInfo::getFighting(int stagePos) const {
    const auto found = m_fighting.find(stagePos);
    return found != m_fighting.end() ? found->second : 0;
}

// A stage position without an entry counts as 0, and the sum stops at the end of int instead of
// wrapping.
int UserInfo::getTotalFighing() const {
    int total = 0;
    for (int stagePos = 0; stagePos < Hero::kStageSlots; ++stagePos)
        total = saturatingAdd(total, getFighting(stagePos));
    return total;
}

// Counts the whole periods since the last credit, up to the room left below the limit. With the
// last credit at 1000, now 1950 and a period of 300, three points are due, or two if only two fit.
// Nothing is due before the first credit time is known, at the limit, or when the clock stands
// before the last credit. A period below 1 counts as 1, which avoids a division by zero.
int UserInfo::Meter::due(std::int64_t now, int period) const {
    if (!lastCredit || current >= limit || now < *lastCredit) return 0;
    const std::int64_t whole = (now - *lastCredit) / std::max(period, 1);
    // The smaller value is chosen in 64 bits before the cast, so a very long absence cannot
    // overflow the int.
    return static_cast<int>(std::min<std::int64_t>(whole, std::int64_t{limit} - current));
}

// Moves the clock by the periods paid for and not to now, so the started period is kept: after
// three points from 1000 at a period of 300 it stands at 1900, and at 1950 the 50 seconds still
// count.
void UserInfo::Meter::credit(int points, int period) {
    if (lastCredit) *lastCredit += std::int64_t{points} * std::max(period, 1);
}

// A full meter earns nothing, so its last credit can lie far back. This carries over at most one
// period. Otherwise spending 10 points after hours at the limit would bring all 10 back on the
// next tick.
void UserInfo::Meter::fall(std::int64_t now, int period) {
    if (lastCredit) lastCredit = std::max(*lastCredit, now - std::max(period, 1));
}

void UserInfo::Meter::take(int value, std::int64_t now, int period) {
    // The points due are settled first, so their time is not counted again on top of the new
    // total. A total below what the meter would hold by now means points were spent.
    const int points = due(now, period);
    credit(points, period);
    if (value < current + points) fall(now, period);
    current = value;
}

// After the clock jumps, as when a phone has slept for days, all that is due comes at once, as the server counts it.
void UserInfo::regenerate() {
    const std::int64_t now = serverTime();
    bool changed = false;
    if (const int points = m_stamina.due(now, STAMINA_RECOVER); points > 0) {
        // Past the setter, as what the tick credits is not a total of the server's.
        m_stamina.current += points;
        // Without this the same points would be due again a second later.
        m_stamina.credit(points, STAMINA_RECOVER);
        post(Event::HeaderValuesChanged);
        changed = true;
    }
    if (const int points = m_energy.due(now, ENERGY_RECOVER); points > 0) {
        m_energy.current += points;
        m_energy.credit(points, ENERGY_RECOVER);
        post(Event::HeaderValuesChanged);
        post(Event::EnergyChanged);
        post(Event::EnergyChanged);
        changed = true;
    }
    if (changed || m_updateHeadInfo) post(Event::HeaderValuesChanged);
}

void UserInfo::upgradeVip(int level) {
    m_vipLevel = level;
    // Without a row for the player's level the old limit stays. Without a VIP row the extra is 0.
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

// Uses the purchase command with a flag that makes it a mere query. The answer also reaches
// CallbackBuyStamina(), which tells the two apart.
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

    // This key marks the answer to the query. Nothing was bought, so stamina and currency must not
    // be touched.
    if (json::has(*answer, "buy_stamina_times")) {
        m_lastStaminaTimes = json::getInt(*answer, "buy_stamina_times");
        return;
    }
    setCurStamina(json::getInt(*answer, "cur_stamina"));
    // Must come after setCurStamina(), which moves the refill clock by its own reckoning. The
    // server's time then replaces the result.
    m_stamina.lastCredit = json::getInt64(*answer, "last_calc_stamina_time");
    payAsAnswered(*answer);
}

void UserInfo::CallbackBuySword(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    m_sword = json::getInt(*answer, "cur_sword");
    payAsAnswered(*answer);
    // Posted last, so that observers find both the new sword count and the new balance.
    post(Event::SwordsBought);
}

void UserInfo::payAsAnswered(const Json::Value& answer) {
    const auto currency = static_cast<CurrencyType>(json::getInt(answer, "currency"));
    const std::int64_t total = json::getInt64(answer, "remain_val");
    // The currency moves by the total less what it holds. A change beyond 64 bits stops at their end and the rest
    // follows, so that the currency ends at the total all the same: three steps span any two 64-bit numbers.
    for (int step = 0; step < 3 && getBalance(currency) != total; ++step) {
        // Usually one step is enough: a balance of 500 and a total of 380 add -120. From the
        // lowest 64-bit number to the highest, the steps reach -1, then one short of the end, then
        // the end.
        addCost(currency, saturatingSub(total, getBalance(currency)));
    }
}

void UserInfo::CallBackGetTableData(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    // The table arrives as JSON text inside the answer, so it needs a parse of its own. Text
    // beyond the length limit is cut off first, and if the parse yields nothing the present costs
    // stay in use.
    if (const auto table = json::parse(json::getString(*answer, "data").substr(0, kLongestServerTable))) {
        PowerUpCostManager::getInstance()->resetData(*table);
    }
}
