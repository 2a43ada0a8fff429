#include "features/shop/model/SavedTrade.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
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

// The orders done with (reported, or given up by the player) while damaged copies of the settings are kept, one a
// line. Those copies still hold them, and settings damaged or removed again would otherwise take them back. A file of
// its own, since the settings may be the next to be lost.
std::string finishedOrdersPath() {
    return engine::files::writablePath() + SavedTrade::kFinishedOrdersFile;
}

// Nothing when the file is there but cannot be read: it is then left as found, never written over.
std::optional<std::string> finishedOrdersText() {
    const std::string path = finishedOrdersPath();
    if (!engine::files::exists(path)) return "";
    return engine::files::read(path);
}

std::set<std::string> finishedOrders(const std::optional<std::string>& text = finishedOrdersText()) {
    std::set<std::string> orders;
    std::istringstream lines(text.value_or(""));
    for (std::string order; std::getline(lines, order);) {
        if (!order.empty()) orders.insert(order);
    }
    return orders;
}

void noteFinished(const std::string& order) {
    if (order.empty() || settings().damagedCopies().empty()) return;
    auto text = finishedOrdersText();
    if (!text) {
        engine::log::warn(
            "Cannot note in {} that the order \"{}\" is done with: it cannot be read, and is left as it is",
            finishedOrdersPath(), order);
        return;
    }
    if (!text->empty() && !text->ends_with('\n')) *text += '\n';
    if (!engine::files::writeAtomically(finishedOrdersPath(), *text + order + '\n', engine::files::Access::OwnerOnly)) {
        engine::log::warn("Cannot note in {} that the order \"{}\" is done with: damaged settings may offer it again",
                          finishedOrdersPath(), order);
    }
}

// Whether what is left of a settings file mentions the order, whole or cut, as the current one or an earlier trade:
// mended and put back, it could offer it again.
bool mentions(std::string_view text, const std::string& order) {
    if (text.find(order) != std::string_view::npos || engine::Settings::valueIn(text, kOrderKey) == order) return true;
    const json::Value earlier =
        json::parse(engine::Settings::valueIn(text, kEarlierTradesKey).value_or("")).value_or(json::Value());
    for (const json::Value& trade : json::elements(earlier)) {
        if (json::getString(trade, "order") == order) return true;
    }
    return false;
}

// An order done with is noted only as long as a settings file here, damaged or in use, still mentions it: the
// settings in use as they are on disk, since a change that could not be written leaves them holding it. The lines
// that none needs go, and the file with the last of them. A file that cannot be read might mention any, so all stay.
void pruneFinished() {
    const std::string path = finishedOrdersPath();
    if (!engine::files::exists(path)) return;
    const auto text = finishedOrdersText();
    if (!text) return;
    std::vector<std::string> kept;
    auto copies = settings().damagedCopies();
    copies.push_back(settings().path());
    for (const std::string& copy : copies) {
        std::error_code unknown;
        const bool there = std::filesystem::exists(copy, unknown);
        if (unknown) return;
        if (!there) continue;
        auto copyText = engine::files::read(copy);
        if (!copyText) return;
        kept.push_back(std::move(*copyText));
    }
    std::string left;
    bool dropped = false;
    std::istringstream lines(*text);
    for (std::string order; std::getline(lines, order);) {
        if (!order.empty() &&
            std::ranges::any_of(kept, [&](const std::string& copy) { return mentions(copy, order); })) {
            left += order + '\n';
        } else {
            dropped = true;
        }
    }
    if (!dropped && text->ends_with('\n')) return;
    if (!left.empty()) {
        engine::files::writeAtomically(path, left, engine::files::Access::OwnerOnly);
        return;
    }
    std::error_code failed;
    if (!std::filesystem::remove(path, failed) || !engine::files::syncFolder(engine::files::folderOf(path))) {
        engine::log::warn("Cannot remove {}, which no settings need any more: {}", path,
                          failed ? failed.message() : "the folder cannot be synced");
    }
}

// Settings mended from a damaged copy and put back still hold the orders done with since: they are dropped as the
// copy's are, and the first earlier one left takes the place of a current one done with.
void dropFinished() {
    const auto finished = finishedOrders();
    if (finished.empty()) return;
    const bool current = finished.contains(settings().getString(kOrderKey));
    json::Value left(Json::arrayValue);
    std::optional<json::Value> next;
    const json::Value trades = earlierTrades();
    for (const json::Value& trade : json::elements(trades)) {
        if (finished.contains(json::getString(trade, "order"))) continue;
        if (current && !next) {
            next = trade;
        } else {
            left.append(trade);
        }
    }
    if (!current && left.size() == trades.size()) return;
    if (current)
        makeCurrent(next ? SavedTrade{json::getString(*next, "order"), json::getInt(*next, "pack", SavedTrade::kNoPack)}
                         : SavedTrade{});
    if (settings().has(kEarlierTradesKey)) settings().setString(kEarlierTradesKey, json::write(left));
}

// A paid order kept in settings that could not be read, and were set aside, is still to be reported: it is taken back
// from what is left of them, once, as the settings then hold it. The order, its pack and the earlier trades come
// together from the latest copy that holds the order, as an order goes only with its own pack; those done with since
// are passed over, and the first earlier one left takes the place of a current one done with.
void takeBackFromDamagedSettings() {
    if (settings().has(kOrderKey) || settings().has(kPackKey)) return;
    const auto copy = settings().damagedCopyHolding(kOrderKey);
    if (!copy) return;
    const std::string noPack = std::to_string(SavedTrade::kNoPack);
    std::string order = engine::Settings::valueIn(*copy, kOrderKey).value_or("");
    std::string pack = engine::Settings::valueIn(*copy, kPackKey).value_or(noPack);
    if (order.empty() && pack == noPack) return;
    auto earlier = engine::Settings::valueIn(*copy, kEarlierTradesKey);

    // A note that cannot be read is taken as naming nothing, as when it is missing: holding the order back would lose
    // it for good once the settings hold another, while a repeat report is only refused by the server.
    const auto finishedText = finishedOrdersText();
    if (!finishedText) {
        engine::log::warn(
            "{} cannot be read, so the paid order \"{}\" in the damaged settings is taken back as if nothing were done "
            "with: it may have been reported already, and then the server refuses it again; the note is left as it is",
            finishedOrdersPath(), order);
    }
    if (const auto finished = finishedOrders(finishedText); !finished.empty()) {
        bool passedOver = finished.contains(order);
        if (passedOver) {
            order.clear();
            pack = noPack;
        }
        const json::Value trades = json::parse(earlier.value_or("")).value_or(json::Value());
        json::Value left(Json::arrayValue);
        for (const json::Value& trade : json::elements(trades)) {
            const std::string earlierOrder = json::getString(trade, "order");
            if (finished.contains(earlierOrder)) {
                passedOver = true;
            } else if (order.empty() && pack == noPack) {
                order = earlierOrder;
                pack = std::to_string(json::getInt(trade, "pack", SavedTrade::kNoPack));
            } else {
                left.append(trade);
            }
        }
        if (order.empty() && pack == noPack) return;
        if (earlier && passedOver) earlier = json::write(left);
    }
    settings().setString(kOrderKey, order);
    settings().setString(kPackKey, pack);
    if (earlier) settings().setString(kEarlierTradesKey, *earlier);
    engine::log::warn(
        "The paid order \"{}\" of pack {}, which waits to be reported, is taken back from the damaged "
        "settings in {}",
        order, pack, fmt::join(settings().damagedCopies(), ", "));
}

}  // namespace

SavedTrade SavedTrade::load() {
    takeBackFromDamagedSettings();
    dropFinished();
    pruneFinished();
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
    noteFinished(orderId);

    json::Value waiting = earlierTrades();
    json::Value next;
    if (!waiting.removeIndex(0, &next)) return makeCurrent({});

    makeCurrent({json::getString(next, "order"), json::getInt(next, "pack", kNoPack)});
    settings().setString(kEarlierTradesKey, json::write(waiting));
}
