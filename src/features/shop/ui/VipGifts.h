#pragma once

#include <vector>

#include "features/shop/ui/PromisedReward.h"

class ShopItemFrame;

// The gifts of this VIP number are those of the first charge.
constexpr int kFirstChargeVipNumber = 0;

std::vector<PromisedReward> vipGifts(int vipNumber);
// A frame that shows the gift's details when tapped. A hero's head is in it already; an item is the caller's to draw.
ShopItemFrame* makeGiftFrame(const PromisedReward& gift);
