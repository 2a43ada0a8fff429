/*
 * Keeps the name key and both pictures of a currency together in one switch, from which each
 * public function reads a single field.
 */
#include "data/items/CurrencyTexts.h"

#include "data/tables/LocalizedStrings.h"

namespace {

// A missing name is a null key, which getCurrencyName() tests before the lookup. The picture
// fields default to a literal instead, because their getters build a std::string from them
// untested, and that must not be done from null.
struct CurrencyLook {
    const char* nameKey = nullptr;
    const char* icon = "";
    const char* itemIcon = "";
};

CurrencyLook lookOf(CurrencyType currency) {
    switch (currency) {
        case CURRENCY_TYPE_GOLD: return {"common_gold", "common_goldIcon.png", "common_awardGold.png"};
        case CURRENCY_TYPE_DIAMOND: return {"common_diamond", "common_diamondIcon.png", "common_awardDiamond.png"};
        case CURRENCY_TYPE_PRESTIGE: return {"common_prestige", "", "common_awardExploit.png"};
        case CURRENCY_TYPE_JADE: return {"common_jade", "", "common_awardJade.png"};
        // Both picture fields keep their defaults.
        case CURRENCY_TYPE_SKIIPOTION: return {"common_skillpotion"};
        default: return {};
    }
}

}  // namespace

std::string getCurrencyName(CurrencyType currency) {
    const char* key = lookOf(currency).nameKey;
    return key ? LocalizedStringByKey(key) : std::string();
}

std::string getCurrencyIconName(CurrencyType currency) {
    return lookOf(currency).icon;
}

std::string getCurrencyItemIconName(CurrencyType currency) {
    return lookOf(currency).itemIcon;
}
