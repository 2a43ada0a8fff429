// The test controls that act on the world. Those for faults and web pages are in transport/.

#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

// Objects are merged member by member; null removes a member, and anything else replaces it.
void merge(json::Value& target, const json::Value& patch) {
    // Patching {"a":1,"b":{"c":2}} with {"b":{"c":null,"d":3}} gives {"a":1,"b":{"d":3}}. Arrays
    // are not objects, so they are replaced whole.
    if (!patch.isObject() || !target.isObject()) {
        target = patch;
        return;
    }
    for (const auto& key : json::keys(patch)) {
        if (patch[key].isNull()) {
            target.removeMember(key);
        } else {
            // Indexing creates a missing member as null, which is no object, so the patch's value
            // is copied in as it stands, including any nulls inside it.
            merge(target[key], patch[key]);
        }
    }
}

// The amount is a step from the present time and not a time to jump to; the reply shows the clock
// after it.
void moveClock(Request& request) {
    request.world.advanceClock(json::getInt64(request.body, "advance"));
    request.reply({{"now", request.now()}});
}

void grant(Request& request) {
    request.player().give(goodsFrom(request.body));
    if (const int charge = request.number("charged_diamonds")) request.player().addCharge(charge);
    request.replyAward();
}

// Reaches the total through an ordinary gain or expense: going from 800 to 500 spends 300, and an
// unchanged balance gives 0.
void setBalance(Player& player, Balance which, std::int64_t total) {
    const auto change = total - player.balance(which);
    change >= 0 ? player.give(which, change) : player.spend(which, -change);
}

// Changes what it is told to, and always shows the result.
void editPlayer(Request& request) {
    auto& player = request.player();
    // The patch comes first because load sets the player from the saved form; the separate fields
    // that follow then win over it.
    if (json::has(request.body, "patch")) {
        auto saved = player.save();
        merge(saved, request["patch"]);
        player.load(saved);
    }
    if (json::has(request.body, "level")) player.setLevel(request.number("level"));
    for (const auto& [balance, key, asText] : balanceFields) {
        if (json::has(request.body, key)) setBalance(player, balance, json::getInt64(request.body, key));
    }
    for (const int guide : json::getInts(request.body, "finish_guides")) player.finishedGuides.insert(guide);
    // Runs after the guides are finished, so one named in both lists ends up open.
    for (const int guide : json::getInts(request.body, "reopen_guides")) player.finishedGuides.erase(guide);

    // This assignment replaces the whole answer, so the id and the balances have to be added
    // afterwards.
    request.answer = player.save();
    request.answer["user_id"] = json::decimal(player.id);
    for (const auto& field : balanceFields) request.answer[field.key] = player.balance(field.balance);
}

void listPlayers(Request& request) {
    request.answer["players"] = arrayOf(request.world.players(), [](const Player* player) {
        auto figure = figureJson(*player);
        figure["simulated"] = player->simulated;
        return figure;
    });
}

void push(Request& request) {
    // Without an object as "body" the client is sent an empty one.
    request.player().push(Command{request.number("command")},
                          request["body"].isObject() ? request["body"] : json::object());
}

const Registration registration("controls", [](Rules& rules) {
    rules.control("clock", moveClock);
    rules.control("grant", grant);
    rules.control("player", editPlayer);
    rules.control("players", listPlayers);
    rules.control("push", push);
});

}  // namespace
}  // namespace sandbox
