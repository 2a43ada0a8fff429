// Friendships and gifts of stamina. Simulated players accept everyone, ask now and then, and give every day.

#include <algorithm>

#include "data/tables/PlayerTables.h"
#include "features/social/model/ConfirmOP.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Chat.h"
#include "sandbox/rules/Mailbox.h"
#include "sandbox/rules/Search.h"

namespace sandbox {
namespace {

// A friendship is stored with both players and changed on both sides together, while a request
// lies only with the player asked and a gift only with its receiver. Real players answer requests
// through confirm(); for simulated ones the timed letSimulatedReply() does it. Stamina passes
// through giveStamina(), which allows one gift a day from a giver to the same receiver, and
// reaches the balance in claimGift() under a daily limit. The timed letSimulatedCall() makes
// simulated players give and ask.
constexpr int baseFriendLimit = 20;  // and one more for every other level
constexpr std::size_t mostRequests = 20;
constexpr std::size_t recommendationCount = 6;
constexpr std::size_t mostSearchResults = 20;

constexpr Seconds replyPeriod = 10;
constexpr Seconds callingPeriod = 4 * minute;
constexpr int lowestLevelCalledOn = 3;
// Simulated players stop asking once this many requests wait, whoever sent them.
constexpr std::size_t mostSimulatedRequests = 2;

struct Friendships {
    struct Gift {
        PlayerId from = 0;
        int count = 0;
        STORED(from, count)
    };

    std::set<PlayerId> friends;
    std::set<PlayerId> requests;  // those who ask
    std::vector<Gift> gifts;      // unclaimed; one entry for each giver
    STORED_AS("friendships", friends, requests, gifts)
};

struct GiftsToday {
    std::set<PlayerId> sentTo;
    int claimed = 0;
    STORED_AS("staminaGifts", sentTo, claimed)
};

const Friendships& tiesOf(const Player& player) {
    return player.state<Friendships>();
}

int friendLimit(const Player& player) {
    return baseFriendLimit + player.level() / 2;
}

bool hasRoom(const Player& player) {
    return std::ssize(tiesOf(player).friends) < friendLimit(player);
}

bool areStrangers(const Player& one, const Player& other) {
    // One friends set is enough, since friendships are stored on both sides. Requests lie with one
    // side only, so both players' sets are searched.
    return one.id != other.id && !tiesOf(one).friends.contains(other.id) && !tiesOf(one).requests.contains(other.id) &&
           !tiesOf(other).requests.contains(one.id);
}

// Nearest in level first.
std::vector<const Player*> strangersTo(const Player& player) {
    // The distance is negated so that the nearest ranks highest: seen from level 10, a level 12
    // scores -2 and a level 5 scores -5. The player scores 0 and is dropped by areStrangers().
    auto others =
        player.world().ranking([&](const Player& other) { return -std::abs(other.level() - player.level()); });
    std::erase_if(others, [&](const Player* other) { return !areStrangers(player, *other); });
    return others;
}

// Handles both directions in one pass. Erasing on both sides matters when each had asked the
// other, as neither request is left behind. Callers check for room first.
void befriend(Player& one, Player& other) {
    for (auto [side, partner] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        side->state<Friendships>().requests.erase(partner->id);
        side->state<Friendships>().friends.insert(partner->id);
        side->announce(Deed::FriendAdded, static_cast<std::int64_t>(partner->id));
    }
}

void askToBeFriends(const Player& asker, Player& asked) {
    asked.state<Friendships>().requests.insert(asker.id);
    pushTodo(asked);
}

void giveStamina(Player& giver, Player& receiver) {
    // insert() reports false if the receiver is already in today's set, so a second gift stops
    // here before anything is stored. Gifts to simulated players are recorded as sent too, though
    // nothing is kept for them to claim.
    require(giver.today<GiftsToday>().sentTo.insert(receiver.id).second, RetCode::E_TIMES_EXHAUSTED);
    if (receiver.simulated) return;

    auto& gifts = receiver.state<Friendships>().gifts;
    auto gift = std::ranges::find(gifts, giver.id, &Friendships::Gift::from);
    // The iterator is replaced because growing the vector can invalidate the old one. Later gifts
    // add to the same entry: three days unclaimed make one entry with a count of 3.
    if (gift == gifts.end()) gift = gifts.insert(gift, {.from = giver.id});
    ++gift->count;
    pushTodo(receiver);
}

bool hasClaimedEnough(const Player& player) {
    // Gifts are counted, not claims, and the test comes before a claim is added: with a limit of
    // 10, a player at 9 could still claim an entry of 3 and end at 12.
    return player.today<GiftsToday>().claimed >= BaseCostConfigManager::getInstance()->maxgiftnum;
}

json::Value buddyJson(const Player& viewer, const Player& other) {
    return json::object({
        {"user_id", json::decimal(other.id)},
        {"nick_name", other.name},
        {"level", other.level()},
        {"vip_level", other.vipLevel()},
        {"signature", other.signature},
        {"online", other.world().isOnline(other.id)},
        {"cur_avatar", figureJson(other)},
        {"donated_stamina_times", viewer.today<GiftsToday>().sentTo.contains(other.id) ? 1 : 0},
    });
}

void replyBuddies(Request& request, std::vector<const Player*> players, std::size_t most) {
    // min() lets the list only shrink; growing it would append null pointers, which are
    // dereferenced below.
    players.resize(std::min(players.size(), most));
    request.reply(
        {{"buddy", arrayOf(players, [&](const Player* other) { return buddyJson(request.player(), *other); })}});
}

void replyBuddies(Request& request, const std::set<PlayerId>& ids) {
    std::vector<const Player*> players;
    for (const PlayerId id : ids) players.push_back(&found(request.world.find(id)));
    replyBuddies(request, players, players.size());
}

// The player that the request names, who is also named in the answer.
Player& otherPlayer(Request& request) {
    const PlayerId id = found(request.world.find(request.id("dest_user_id")), RetCode::E_INVALID_PLAYER).id;
    request.reply({{"dest_user_id", json::decimal(id)}});
    return request.world.edit(id);
}

void listFriends(Request& request) {
    const auto& player = request.player();
    replyBuddies(request, tiesOf(player).friends);
    request.reply({{"max_num_buddies", friendLimit(player)}, {"search_id", json::decimal(player.id)}});
}

void search(Request& request) {
    const auto query = request.escapedText("query");
    auto players = request.world.players();
    std::erase_if(players, [&](const Player* other) {
        return other == &request.player() || !(std::to_string(other->id) == query || nameMatches(other->name, query));
    });
    replyBuddies(request, players, mostSearchResults);
}

void requestFriend(Request& request) {
    auto& player = request.player();
    auto& other = otherPlayer(request);
    require(other.id != player.id, RetCode::E_APPLY_MYSELF);
    require(!tiesOf(player).friends.contains(other.id), RetCode::E_BUDDIES_ALREADY);
    // Room is tested here and again in confirm(), because either list can fill up while the
    // request waits.
    require(hasRoom(player), RetCode::E_TOO_MANY_BUDDIES);
    require(hasRoom(other), RetCode::E_DEST_TOO_MANY_BUDDIES);
    require(tiesOf(other).requests.size() < mostRequests, RetCode::E_TOO_MANY_UNCOMFIRMED);
    askToBeFriends(player, other);
}

void confirm(Request& request) {
    auto& player = request.player();
    auto& asker = otherPlayer(request);
    request.reply({{"confirm_op", request.number("confirm_op")}});
    // erase() returns 0 when that player never asked, so nobody can be confirmed without a
    // request. Any answer but Accept ends after this step and so counts as a refusal.
    require(player.state<Friendships>().requests.erase(asker.id), RetCode::E_NOTFOUND);
    if (static_cast<ConfirmOP>(request.number("confirm_op")) != ConfirmOP::Accept) return;

    require(hasRoom(player), RetCode::E_TOO_MANY_BUDDIES);
    require(hasRoom(asker), RetCode::E_DEST_TOO_MANY_BUDDIES);
    befriend(player, asker);
    notify(asker, player.name + " is now your friend.");
}

void deleteFriend(Request& request) {
    auto& other = otherPlayer(request);
    require(request.player().state<Friendships>().friends.erase(other.id), RetCode::E_NOTFOUND);
    // Gifts still waiting from the former friend stay, and claimGift() does not ask for a
    // friendship.
    other.state<Friendships>().friends.erase(request.player().id);
}

void sendGift(Request& request) {
    auto& player = request.player();
    auto& other = otherPlayer(request);
    require(tiesOf(player).friends.contains(other.id), RetCode::E_NOTFOUND);
    // Fails if today's gift was already sent, so the deed below is announced once for each gift.
    giveStamina(player, other);
    player.announce(Deed::StaminaGiftSent, static_cast<std::int64_t>(other.id));
}

void listGifts(Request& request) {
    const auto& player = request.player();
    const auto giftJson = [&](const Friendships::Gift& gift) {
        auto entry = buddyJson(player, found(request.world.find(gift.from)));
        entry["donated_count"] = gift.count;
        return entry;
    };
    // Listed in stored order, because claimGift() takes a position in this same vector.
    request.reply(
        {{"donated_info", arrayOf(tiesOf(player).gifts, giftJson)}, {"disable_recv", hasClaimedEnough(player)}});
}

void claimGift(Request& request) {
    auto& player = request.player();
    auto& gifts = player.state<Friendships>().gifts;
    const int position = request.index("pos", gifts.size());
    require(!hasClaimedEnough(player), RetCode::E_TIMES_EXHAUSTED);

    // Read before the erase, after which this position belongs to the next gift. Later gifts all
    // move down by one, which is why the answer names the deleted position.
    const int count = gifts[position].count;
    const int stamina = count * BaseCostConfigManager::getInstance()->giftstamina;
    gifts.erase(gifts.begin() + position);
    player.today<GiftsToday>().claimed += count;
    player.give(Balance::Stamina, stamina);
    request.reply({
        {"del_pos", position},
        {"got_stamina", stamina},
        {"cur_stamina", player.balance(Balance::Stamina)},
        {"last_calc_stamina_time", player.lastCredited(Balance::Stamina)},
        {"disable_recv", hasClaimedEnough(player)},
    });
}

void welcomeAsFriend(Player& simulated, Player& asker) {
    // Removed before the test for room, so that a request which cannot be granted is dropped
    // instead of coming up again every period.
    simulated.state<Friendships>().requests.erase(asker.id);
    if (!hasRoom(simulated) || !hasRoom(asker)) return;

    const auto& company = serverData("Company.json");
    // Must be worked out before befriend() fills the set. Today's gifts are included so that
    // someone who gave to a friend today and then deleted them is not taken for a newcomer.
    const bool isFirstFriend = tiesOf(asker).friends.empty() && asker.today<GiftsToday>().sentTo.empty();
    befriend(simulated, asker);
    whisper(simulated, asker, companyDice(asker.world(), simulated.id).pick(json::getStrings(company, "greetings")));
    if (isFirstFriend) {
        sendMail(asker, {"A note from " + simulated.name, json::getString(company, "first_friend_note")});
    }
}

void letSimulatedReply(World& world) {
    for (const Player* simulated : world.simulatedPlayers()) {
        // Loops over a copy, because welcomeAsFriend() erases from the stored set.
        for (const PlayerId asker : std::set(tiesOf(*simulated).requests)) {
            welcomeAsFriend(world.edit(simulated->id), world.edit(asker));
        }
    }
}

void letSimulatedFriendsGive(const Player& player) {
    World& world = player.world();
    for (const PlayerId id : tiesOf(player).friends) {
        const Player& giver = found(world.find(id));
        // Skipping those who already gave today keeps giveStamina() from failing and lets another
        // friend take the next turn.
        if (!giver.simulated || giver.today<GiftsToday>().sentTo.contains(player.id)) continue;
        giveStamina(world.edit(id), world.edit(player.id));
        return;  // one at a time, as people would
    }
}

void letSimulatedCall(World& world) {
    for (const Player* player : world.onlinePlayers()) {
        // Gifts come before the tests below, so players under level 3 or with a full list of
        // friends still receive them.
        letSimulatedFriendsGive(*player);
        if (player->level() < lowestLevelCalledOn || !hasRoom(*player)) continue;
        if (tiesOf(*player).requests.size() >= mostSimulatedRequests) continue;

        auto callers = strangersTo(*player);
        std::erase_if(callers, [](const Player* caller) { return !caller->simulated; });
        // Keeps the 12 callers nearest in level, from whom one is then picked.
        callers.resize(std::min(callers.size(), 2 * recommendationCount));
        if (!callers.empty()) askToBeFriends(*companyDice(world, player->id).pick(callers), world.edit(player->id));
    }
}

void surroundWithFriends(Player& veteran) {
    constexpr std::size_t friendCount = 6;
    constexpr std::size_t giverCount = 3;

    std::size_t met = 0;
    for (const Player* stranger : strangersTo(veteran)) {
        // The first six simulated strangers become friends and the next two send requests; after
        // these eight the loop only skips. The first three of the friends also give stamina.
        if (!stranger->simulated || met == friendCount + mostSimulatedRequests) continue;
        auto& other = veteran.world().edit(stranger->id);
        if (met < friendCount) {
            // Written directly instead of through befriend(), so no FriendAdded deed is announced
            // for these friends.
            veteran.state<Friendships>().friends.insert(other.id);
            other.state<Friendships>().friends.insert(veteran.id);
        } else {
            askToBeFriends(other, veteran);
        }
        if (met++ < giverCount) giveStamina(other, veteran);
    }
}

const Registration registration("friends", [](Rules& rules) {
    rules.on(Command::FriendList, listFriends);
    rules.on(Command::FriendRequests,
             [](Request& request) { replyBuddies(request, tiesOf(request.player()).requests); });
    rules.on(Command::RecommendedFriends,
             [](Request& request) { replyBuddies(request, strangersTo(request.player()), recommendationCount); });
    rules.on(Command::SearchPlayers, search);
    rules.on(Command::RequestFriend, requestFriend);
    rules.on(Command::ConfirmFriend, confirm);
    rules.on(Command::DeleteFriend, deleteFriend);
    rules.on(Command::SendStaminaGift, sendGift);
    rules.on(Command::StaminaGifts, listGifts);
    rules.on(Command::ClaimStaminaGift, claimGift);

    rules.onTodo([](const Player& player, json::Value& todo) {
        todo["unconfirmed_buddies"] = tiesOf(player).requests.size();
        // Shows 0 once the daily limit is reached, since the waiting gifts cannot be claimed then.
        todo["donated_staminas"] = hasClaimedEnough(player) ? 0 : tiesOf(player).gifts.size();
    });
    rules.onVeteran(surroundWithFriends);
    rules.every(replyPeriod, letSimulatedReply);
    rules.every(callingPeriod, letSimulatedCall);
});

}  // namespace
}  // namespace sandbox
