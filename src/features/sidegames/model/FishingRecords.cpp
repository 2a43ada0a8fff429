/*
 * Turns server records into fishery counts and seats, and blanks a seat again when its holder
 * leaves.
 */
#include "features/sidegames/model/FishingRecords.h"

FisheryInfo FisheryInfo::initWithJson(const json::Value& record) {
    return {.no = json::getUInt(record, "no"),
            .capacity = json::getUInt(record, "capacity"),
            .cur = json::getUInt(record, "cur")};
}

FishingPosition* FishingPosition::create(const json::Value& record) {
    auto* seat = create();
    seat->initWithJson(record);
    return seat;
}

void FishingPosition::initWithJson(const json::Value& record) {
    // A seat whose record says nothing of it is not offered as free.
    m_isEmpty = json::getBool(record, "empty", false);
    // The holder's fields keep their old values on this path, so when an object is filled a second
    // time readers have to test m_isEmpty before they use them.
    if (m_isEmpty) return;

    m_userId = json::getUInt64(record, "user_id");
    m_remainTime = json::getInt(record, "remain_time");
    m_immuneTime = json::getInt(record, "immune_time");
    m_avatar = json::member(record, "avatar");
}

void FishingPosition::clearAndRemoveAvatar() {
    m_isEmpty = true;
    m_avatar = json::Value();
    m_userId = 0;
    m_remainTime = 0;
    m_immuneTime = 0;
}
