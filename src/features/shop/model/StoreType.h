#pragma once

// The tabs of the shop. All but the first have a list of offers on the server.
enum class StoreType : int { Summon = 0, Normal = 1, MysteryHero = 2, MysteryItem = 4 };

enum class RefreshType : int { Normal = 1 };

constexpr bool isMysteryStore(StoreType store) {
    return store == StoreType::MysteryHero || store == StoreType::MysteryItem;
}
