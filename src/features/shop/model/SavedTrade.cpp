#include "features/shop/model/SavedTrade.h"

#include <fmt/ranges.h>

#include <string>

#include "base/Json.h"
#include "engine/core/Log.h"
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

// A paid order kept in settings that could not be read, and were set aside, is still to be reported: it is taken back
// from what is left of them, once, as the settings then hold it. The order, its pack and the earlier trades come
// together from the latest copy that holds the order, as an order goes only with its own pack.
void takeBackFromDamagedSettings() {
    if (settings().has(kOrderKey) || settings().has(kPackKey)) return;
    const auto copy = settings().damagedCopyHolding(kOrderKey);
    if (!copy) return;
    const std::string order = engine::Settings::valueIn(*copy, kOrderKey).value_or("");
    const std::string pack = engine::Settings::valueIn(*copy, kPackKey).value_or(std::to_string(SavedTrade::kNoPack));
    if (order.empty() && pack == std::to_string(SavedTrade::kNoPack)) return;
    settings().setString(kOrderKey, order);
    settings().setString(kPackKey, pack);
    if (const auto earlier = engine::Settings::valueIn(*copy, kEarlierTradesKey)) {
        settings().setString(kEarlierTradesKey, *earlier);
    }
    engine::log::warn(
        "The paid order \"{}\" of pack {}, which waits to be reported, is taken back from the damaged "
        "settings in {}",
        order, pack, fmt::join(settings().damagedCopies(), ", "));
}

}  // namespace

SavedTrade SavedTrade::load() {
    takeBackFromDamagedSettings();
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
