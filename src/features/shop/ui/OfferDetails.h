#pragma once

#include <string>

#include "toolkit/Ui.h"

class ShopItem;

// What the normal store's merchant says. Each of these fills an empty view.

// The icon, the name and the price.
void showOfferHead(Widget* head, const ShopItem& offer);
// The purchases left, a pack's contents, the attributes, the skills, the description and the duration.
void showOfferDetails(ScrollView* view, const ShopItem& offer);
void showWelcome(ScrollView* view, const std::string& text);
