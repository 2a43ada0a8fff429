/*
 * Turns the record of an award into one short tip. showAwardString takes its text from
 * describeGain and posts nothing when that finds no gain to name.
 */
#include "data/player/userChangedInfo.h"

#include "base/Notifications.h"
#include "data/items/CurrencyTexts.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"

namespace {

// Number and unit are joined without a space: 50 and "Gold" give "50Gold".
std::string describeAmount(int amount, const std::string& unit) {
    return formatText("%d%s", amount, unit);
}

// The count appears from two up: three give "name*3", one gives "name".
std::string describeStack(const BaseItem& stack) {
    const std::string& name = EquipmentsConfigManager::getInstance()->getNameByID(stack.getId());
    return stack.getNum() > 1 ? formatText("%s*%d", name, stack.getNum()) : name;
}

}  // namespace

userChangedInfo* userChangedInfo::create() {
    return engine::make<userChangedInfo>();
}

void userChangedInfo::showAwardString() const {
    if (const auto gain = describeGain()) post(Event::TextTip, localized("shop_buyAward", *gain));
}

// The first match wins, so 5 potions and 100 gold name just the potions. An empty optional
// compares as not greater than 0, so no test lets an empty one be dereferenced.
std::optional<std::string> userChangedInfo::describeGain() const {
    if (m_expPotion > 0) return describeAmount(*m_expPotion, LocalizedStringByKey("common_heroExp"));
    if (m_skillPotion > 0) return describeAmount(*m_skillPotion, getCurrencyName(CURRENCY_TYPE_SKIIPOTION));
    if (!m_monsterList.empty()) return HeroConfigManager::getInstance()->getNameByID(m_monsterList.front()->m_id);
    if (!m_pieceList.empty()) return describeStack(*m_pieceList.front());
    if (!m_propList.empty()) return describeStack(*m_propList.front());
    if (m_diamond > 0) return describeAmount(*m_diamond, getCurrencyName(CURRENCY_TYPE_DIAMOND));
    if (m_gold > 0) return describeAmount(*m_gold, getCurrencyName(CURRENCY_TYPE_GOLD));
    return std::nullopt;
}
