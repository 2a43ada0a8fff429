/*
 * Keeps a player's balances, level, VIP standing and time-driven meters, and hands out goods.
 * Gifts split by kind into balances, bag, fragments, roster or avatar parts; experience may then
 * climb levels, which gives stamina in turn. Stamina and energy refill from the time in
 * m_lastCredited, which regenerate, spend and restartFullMeters move together with the balance, so
 * a change to one of them must keep the others in step. Deeds go through announce to the hooks in
 * Rules.
 */
#include "sandbox/core/Player.h"

#include <algorithm>
#include <limits>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "sandbox/core/Rules.h"
#include "sandbox/core/Wardrobe.h"
#include "sandbox/core/World.h"

namespace sandbox {
namespace {

constexpr int energyLimit = 30;
// The client reads several totals as 32-bit numbers.
constexpr std::int64_t largestBalance = std::numeric_limits<std::int32_t>::max();
constexpr Balance meters[] = {Balance::Stamina, Balance::Energy};

const UserGrowUpStruct& levelRow(int level) {
    return found(UserGrowUpConfigManager::getInstance()->getConfigByLeveL(level), RetCode::E_SYSERR);
}

Seconds secondsPerPoint(Balance meter) {
    // At least 1, because regenerate divides by it.
    return std::max(1, meter == Balance::Stamina ? STAMINA_RECOVER : ENERGY_RECOVER);
}

RetCode shortageOf(Balance which) {
    switch (which) {
        case Balance::Gold: return RetCode::E_NOT_ENOUGH_GOLD;
        case Balance::Diamond: return RetCode::E_NOT_ENOUGH_DIAMOND;
        case Balance::Prestige: return RetCode::E_NOT_ENOUGH_PRESTIGE;
        case Balance::Jade: return RetCode::E_NOT_ENOUGH_JADE;
        case Balance::Sword: return RetCode::E_NOT_ENOUGH_SWORD;
        case Balance::Stamina: return RetCode::E_NOT_ENOUGH_STAMINA;
        case Balance::Energy: return RetCode::E_NOT_ENOUGH_ENERGY;
        default: return RetCode::E_NOT_ENOUGH_EXP;
    }
}

bool stacks(int itemId) {
    return EquipmentsConfigManager::GetInstance()->getCanOverlapByID(itemId);
}

}  // namespace

std::int64_t Player::balance(Balance which) const {
    const auto entry = m_balances.find(which);
    return entry == m_balances.end() ? 0 : entry->second;
}

void Player::give(Balance which, std::int64_t amount) {
    require(amount >= 0, RetCode::E_INVALID_OP);
    const auto ceiling = which == Balance::Exp ? std::numeric_limits<std::int64_t>::max() : largestBalance;
    // Compares with the room left instead of adding first, so a huge amount cannot overflow. What
    // passes the ceiling is lost: 2147483600 gold given 100 more gains 47.
    m_balances[which] += std::min(amount, ceiling - balance(which));
    if (which == Balance::Exp) climbLevels();
}

void Player::spend(Balance which, std::int64_t amount) {
    require(amount >= 0, RetCode::E_INVALID_OP);
    require(balance(which) >= amount, shortageOf(which));
    if (amount == 0) return;
    // The client's meter does not count while it is full, and credits one point at most when it starts again.
    if (m_lastCredited.contains(which)) {
        // While a meter is full, regenerate leaves its time behind. With 300 seconds per point and
        // an hour spent full, the time moves up to 300 seconds ago, so one point is due at once
        // instead of 12. A time more recent than that stays as it is.
        m_lastCredited[which] = std::max(m_lastCredited[which], m_world.now() - secondsPerPoint(which));
    }
    m_balances[which] -= amount;
    announce(Deed::Spent, static_cast<int>(which), amount);
}

void Player::give(const Goods& goods) {
    require(goods.count >= 0, RetCode::E_INVALID_OP);
    // Nothing is given and no deed is announced for a count of 0.
    if (goods.count == 0) return;
    switch (goods.kind) {
        case Goods::Kind::Balance: give(static_cast<Balance>(goods.id), goods.count); break;
        case Goods::Kind::Item: giveItem(goods.id, goods.count); break;
        case Goods::Kind::Hero:
            // Copies are added one by one, but a single deed carries the whole count.
            for (std::int64_t i = 0; i < goods.count; ++i) roster.add(goods.id);
            announce(Deed::HeroGained, goods.id, goods.count);
            break;
        case Goods::Kind::AvatarPart:
            require(isAvatarPart(goods.id), RetCode::E_INVALID_ITEM);
            // A set, so a part already owned stays owned once, and the count plays no role.
            avatarParts.insert(goods.id);
            break;
    }
}

void Player::give(const GoodsList& list) {
    // A refusal midway leaves the earlier entries given; undoing them is up to the transaction
    // around the call.
    for (const auto& goods : list) give(goods);
}

GoodsList Player::giveWhatFits(const GoodsList& list) {
    GoodsList left;
    for (const auto& goods : list) {
        // Room is checked again for each entry, after the earlier ones have taken theirs. An entry
        // goes in whole or is returned whole.
        if (hasRoomFor(goods)) {
            give(goods);
        } else {
            left.push_back(goods);
        }
    }
    return left;
}

bool Player::hasRoomFor(const Goods& goods) const {
    if (goods.kind == Goods::Kind::Hero) return std::ssize(roster.heroes) + goods.count <= Roster::capacity;
    if (goods.kind != Goods::Kind::Item || Fragments::isFragment(goods.id)) return true;
    // A stacking item needs its existing pile or one free cell, whatever the count; others need a
    // cell apiece. With 2 free cells, 3 stacking pieces fit and 3 single ones do not.
    return stacks(goods.id) ? bag.count(goods.id) > 0 || bag.freeCells() > 0 : bag.freeCells() >= goods.count;
}

void Player::giveItem(int itemId, std::int64_t count) {
    // Also keeps the casts to int below from losing digits.
    require(count <= largestBalance, RetCode::E_OVERLAP_LIMIT);
    if (Fragments::isFragment(itemId)) {
        fragments.add(itemId, static_cast<int>(count));
    } else if (stacks(itemId)) {
        bag.add(Item::make(itemId, static_cast<int>(count), m_world.random()));
    } else {
        for (int i = 0; i < count; ++i) bag.add(Item::make(itemId, 1, m_world.random()));
    }
    announce(Deed::ItemGained, itemId, count);
}

void Player::setLevel(int level) {
    m_level = std::clamp(level, 1, topLevel);
    // Written directly, since give() would run climbLevels.
    m_balances[Balance::Exp] = levelRow(m_level).getTotalExp();
}

void Player::climbLevels() {
    while (m_level < topLevel) {
        const auto& row = levelRow(m_level);
        // Experience is a running total that is not reduced by a level. If a row has total 1000
        // and need 200, the next level comes at 1200. The loop lets one large gift climb several
        // levels.
        if (balance(Balance::Exp) < row.getTotalExp() + row.getNeedExp()) break;
        // The level rises before the row is read, so the stamina is that of the new level.
        give(Balance::Stamina, levelRow(++m_level).getAddStamin());
        announce(Deed::LevelReached, m_level);
    }
}

// Worked out from the charged total on each call, by walking up until a row is absent or asks for
// more. If levels 1 and 2 need 100 and 500, a total of 300 gives level 1.
int Player::vipLevel() const {
    int level = 0;
    while (const auto* next = VIPConfigManager::GetInstance()->getVIPConfigByLevel(level + 1)) {
        if (next->needDiamond > m_chargedDiamonds) break;
        ++level;
    }
    return level;
}

void Player::addCharge(int diamonds) {
    const int before = vipLevel();
    // Added in 64 bits and capped before the cast, so the total cannot wrap.
    m_chargedDiamonds = static_cast<int>(std::min(std::int64_t{m_chargedDiamonds} + diamonds, largestBalance));
    announce(Deed::Charged, 0, diamonds);
    // Each level passed gets its own deed: going from 1 to 3 announces 2 and 3.
    for (int level = before + 1; level <= vipLevel(); ++level) announce(Deed::VipReached, level);
}

int Player::limit(Balance meter) const {
    if (meter == Balance::Energy) return energyLimit;
    const auto* vip = VIPConfigManager::GetInstance()->getVIPConfigByLevel(vipLevel());
    // A VIP level without a row adds nothing.
    return levelRow(m_level).getTotalStamin() + (vip ? vip->extraMaxEnergy : 0);
}

Seconds Player::lastCredited(Balance meter) const {
    const auto entry = m_lastCredited.find(meter);
    // A meter with no entry counts as credited just now, so no points are due until
    // restartFullMeters or a load has set a time.
    return entry == m_lastCredited.end() ? m_world.now() : entry->second;
}

void Player::regenerate() {
    if (!hasRole()) return;
    for (const auto meter : meters) {
        const auto due = (m_world.now() - lastCredited(meter)) / secondsPerPoint(meter);
        const auto points = std::min(due, limit(meter) - balance(meter));
        if (points <= 0) continue;
        m_balances[meter] += points;
        // Moves by whole points only, which keeps the started part of the next one. With 300
        // seconds per point, a last credit at 1000 and now at 1950, 3 points are credited and the
        // time becomes 1900, leaving 50 seconds counted. Points above 0 imply that the entry
        // exists.
        m_lastCredited[meter] += points * secondsPerPoint(meter);
    }
}

void Player::restartFullMeters() {
    for (const auto meter : meters) {
        if (balance(meter) >= limit(meter)) m_lastCredited[meter] = m_world.now();
    }
}

void Player::announce(Deed deed, std::int64_t subject, std::int64_t amount) {
    const auto hooks = Rules::all().deeds.find(deed);
    if (hooks == Rules::all().deeds.end()) return;
    // Hooks run at once, before the caller goes on, so the change that a deed reports must already
    // be made.
    for (const auto& hook : hooks->second) hook(*this, {deed, subject, amount});
}

void Player::push(Command command, json::Value body) const {
    m_world.push(id, command, std::move(body));
}

json::Value Player::save() const {
    auto saved = stored::save(*this);
    // These two keys sit beside the STORED fields, so no such field may be called "state" or
    // "today". load reads the same keys.
    saved["state"] = m_state.save();
    saved["today"] = m_today.save();
    return saved;
}

void Player::load(const json::Value& saved) {
    stored::load(saved, *this);
    m_state.load(json::member(saved, "state"));
    m_today.load(json::member(saved, "today"));
}

}  // namespace sandbox
