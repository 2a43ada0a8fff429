#pragma once

#include <string>

#include "base/CurrencyType.h"

// How each currency is shown. All three give an empty text where a currency has none.
std::string getCurrencyName(CurrencyType currency);
// The small sign beside a price.
std::string getCurrencyIconName(CurrencyType currency);
// The picture that fills an item frame.
std::string getCurrencyItemIconName(CurrencyType currency);
