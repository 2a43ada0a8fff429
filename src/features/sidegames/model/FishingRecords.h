#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "engine/core/RefPtr.h"

/// A fishery, also the "fg_idx" of the requests.
enum class FisheryType : int { Normal = 1, Vip = 2, Super1 = 3, Super2 = 4, Super3 = 5 };

constexpr bool isSuperFishery(int fishery) {
    return fishery >= static_cast<int>(FisheryType::Super1) && fishery <= static_cast<int>(FisheryType::Super3);
}

/// How full a super fishery is.
struct FisheryInfo {
    static FisheryInfo initWithJson(const json::Value& record);

    unsigned no = 0;
    unsigned capacity = 0;
    unsigned cur = 0;
};

/// One seat of the fishery shown, and who fishes there. It travels with Event::FishingSeatChanged.
class FishingPosition : public engine::Object {
public:
    static FishingPosition* create() { return engine::make<FishingPosition>(); }
    static FishingPosition* create(const json::Value& record);

    /// Nothing but "empty" is read from a free seat; a record without it counts as taken.
    void initWithJson(const json::Value& record);
    /// Frees the seat. The screen, told by the event that follows, takes the figure away or lets it walk off.
    void clearAndRemoveAvatar();

    bool m_isEmpty = true;
    std::uint64_t m_userId = 0;
    int m_remainTime = 0;  // the server's; nothing shows it
    int m_immuneTime = 0;  // seconds during which the holder cannot be challenged
    json::Value m_avatar;  // the holder's figure record, for the screen to dress
};
