#include "features/shop/model/SavedTrade.h"

#include "base/Json.h"
#include "engine/io/Settings.h"

namespace {

constexpr const char* kOrderKey = "SavedPaySuccessTrageIDKey";
constexpr const char* kPackKey = "SavedPaySuccessDiamondIDKey";
constexpr const char* kEarlierTradesKey = "SavedPayEarlierTradesKey";

engine::Settings& settings() {
    return engine::Settings::instance();
}

json::Value earlierTrades() {
    return json::elements(json::parse(settings().getString(kEarlierTradesKey)).value_or(json::Value()));
}

void makeCurrent(const SavedTrade& trade) {
    settings().setString(kOrderKey, trade.orderId);
    settings().setInt(kPackKey, trade.packId);
}

}  // namespace

SavedTrade SavedTrade::load() {
    return {settings().getString(kOrderKey), settings().getInt(kPackKey, kNoPack)};
}

void SavedTrade::save() const {
    const SavedTrade unfinished = load();
    if (!unfinished.orderId.empty() && unfinished.orderId != orderId) {
        json::Value waiting = earlierTrades();
        waiting.append(json::object({{"order", unfinished.orderId}, {"pack", unfinished.packId}}));
        settings().setString(kEarlierTradesKey, json::write(waiting));
    }
    makeCurrent(*this);
}

void SavedTrade::forget(const std::string& orderId) {
    if (load().orderId != orderId) return;

    json::Value waiting = earlierTrades();
    json::Value next;
    if (!waiting.removeIndex(0, &next)) return makeCurrent({});

    makeCurrent({json::getString(next, "order"), json::getInt(next, "pack", kNoPack)});
    settings().setString(kEarlierTradesKey, json::write(waiting));
}
