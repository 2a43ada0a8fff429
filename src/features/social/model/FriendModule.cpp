/*
 * Keeps the player's social lists in step with the server. Requests change nothing in the lists by
 * themselves; the handlers registered in the constructor do so when an answer arrives, and then
 * post an event for the screens. Friends, requests and recommendations each carry a loaded flag,
 * and together these decide when the lists are announced as complete. Search results and gift
 * givers are kept apart and have events of their own.
 */
#include "features/social/model/FriendModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "net/Net.h"

namespace {

// Posted with Event::StaminaGiftClaimed when the answer names no position; no real list position
// can be negative.
constexpr int kNoPosition = -1;

// Returns an iterator into the list that was passed, or its end() when the player is absent, so
// callers must compare before using it. The list has to outlive the iterator.
auto findPlayer(auto& players, UserId userId) {
    return std::ranges::find(players, userId, &FriendCellMes::userId);
}

void removePlayer(Friends& players, UserId userId) {
    std::erase_if(players, [&](const FriendCellMes& player) { return player.userId == userId; });
}

// A player who is listed twice counts once.
Friends readPlayers(const json::Value& answer, const char* key = "buddy") {
    Friends players;
    for (const auto& entry : json::elements(answer, key)) {
        auto player = FriendCellMes::create(entry);
        // The first record of a player wins, and later ones with the same id are dropped, so the
        // server's order is kept.
        if (findPlayer(players, player.userId) == players.end()) players.push_back(std::move(player));
    }
    return players;
}

// Like acceptAnswer(), and a refusal is also told to the friends screen.
std::optional<json::Value> acceptFriendAnswer(const engine::Object* payload) {
    auto answer = readAnswer(payload, MissingRet::Fails);
    // An answer that cannot be read ends here without Event::FriendRequestFailed, since there is
    // no code to pass on.
    if (!answer) return std::nullopt;
    if (answer->ok()) return std::move(answer->body);

    // The code is posted as text, so listeners receive a string and not a number.
    post(Event::FriendRequestFailed, num_to_str(static_cast<int>(answer->ret)));
    showErrorTip(answer->ret);
    return std::nullopt;
}

UserId otherPlayerOf(const json::Value& answer) {
    return json::getUInt64(answer, "dest_user_id");
}

}  // namespace

FriendModule::FriendModule() {
    observe(Command::FriendList, [this](auto* payload) { onFriendList(payload); });
    observe(Command::FriendRequests, [this](auto* payload) { onList(m_requests, payload); });
    observe(Command::RecommendedFriends, [this](auto* payload) { onList(m_recommended, payload); });
    observeOwnAnswers(*this, Command::RequestFriend, [this](auto* payload) { onRequestSent(payload); });
    observeOwnAnswers(*this, Command::DeleteFriend, [this](auto* payload) { onFriendDeleted(payload); });
    observe(Command::SearchPlayers, [this](auto* payload) { onSearchResult(payload); });
    observeOwnAnswers(*this, Command::ConfirmFriend, [this](auto* payload) { onRequestConfirmed(payload); });
    observeOwnAnswers(*this, Command::SendStaminaGift, [this](auto* payload) { onGiftSent(payload); });
    observe(Command::StaminaGifts, [this](auto* payload) { onGiftList(payload); });
    observeOwnAnswers(*this, Command::ClaimStaminaGift, [this](auto* payload) { onGiftClaimed(payload); });
}

bool FriendModule::isMyFriend(UserId userId) const {
    return findPlayer(m_friends.players, userId) != m_friends.players.end();
}

void FriendModule::countStaminaGift(UserId friendId) {
    const auto receiver = findPlayer(m_friends.players, friendId);
    // Only the copy kept here is raised, and an id that is not among the friends is ignored.
    if (receiver != m_friends.players.end()) ++receiver->donatedStaminaTimes;
}

void FriendModule::forgetRole() {
    m_receivingDisabled = false;
    m_givers.clear();
    m_friendLimit = 0;
    m_searchId.clear();
    // Assigning an empty List also clears its loaded flag, so the next role's lists are not
    // announced until all three have arrived.
    m_friends = {};
    m_requests = {};
    m_recommended = {};
    m_found.clear();
}

void FriendModule::sendMesInFriend() {
    // The flags are cleared before anything is sent. If the other two were still true from an
    // earlier load, the first answer would already announce the set as complete. The old players
    // stay readable until their list is replaced.
    m_friends.loaded = m_requests.loaded = m_recommended.loaded = false;
    sendMesGetFriend();
    sendMesGetAddNewFriend();
    sendMesGetSystemRecommendFriend();
}

void FriendModule::sendMesGetFriend() {
    sendRequest(Command::FriendList);
}

void FriendModule::sendMesGetAddNewFriend() {
    sendRequest(Command::FriendRequests);
}

void FriendModule::sendMesGetSystemRecommendFriend() {
    sendRequest(Command::RecommendedFriends);
}

void FriendModule::searchMesFriend(const std::string& text) {
    sendRequest(Command::SearchPlayers, json::object({{"query", stringEscape(text)}}));
}

// This request and the next are the only ones that send the id as a number.
void FriendModule::applyBuddyRequest(UserId destUserId, ActionSrc source, bool arenaWin) {
    // The given source is only a fallback: in the tavern, actionSourceOr() sends ACTION_SRC_PUB
    // instead, so ACTION_SRC_FISHING would go out as 2 and not 3.
    sendRequest(
        Command::RequestFriend,
        json::object({{"dest_user_id", destUserId}, {"arena_win", arenaWin}, {"action_src", actionSourceOr(source)}}));
}

void FriendModule::sendMesConfirmBuddyRequest(UserId destUserId, ConfirmOP confirmOp) {
    sendRequest(Command::ConfirmFriend,
                json::object({{"dest_user_id", destUserId}, {"confirm_op", static_cast<int>(confirmOp)}}));
}

void FriendModule::deleteBuddyRequest(UserId destUserId) {
    // Here the id is sent as a decimal string, as in the stamina gift request.
    sendRequest(Command::DeleteFriend, json::object({{"dest_user_id", json::decimal(destUserId)}}));
}

void FriendModule::giftStaminaRequest(UserId destUserId) {
    sendRequest(Command::SendStaminaGift, json::object({{"dest_user_id", json::decimal(destUserId)}}));
}

void FriendModule::getReceivedStaminaList() {
    sendRequest(Command::StaminaGifts);
}

void FriendModule::receivedStamina(int pos) {
    sendRequest(Command::ClaimStaminaGift, json::object({{"pos", pos}}));
}

// Even a refusal sets the limit and the search id.
void FriendModule::onFriendList(engine::Object* payload) {
    if (const auto body = payloadJson(payload)) {
        m_friendLimit = json::getInt(*body, "max_num_buddies");
        m_searchId = json::getString(*body, "search_id");
    }
    // The same payload is read a second time, and this time the return code decides whether the
    // list of friends is replaced.
    onList(m_friends, payload);
}

void FriendModule::onList(List& list, engine::Object* payload) {
    const auto answer = acceptFriendAnswer(payload);
    // A failed answer leaves both the old players and the flag as they were. After
    // sendMesInFriend() that means the announcement waits until this list is loaded successfully.
    if (!answer) return;

    // The whole list is replaced, not merged, and marked as loaded in the same step.
    list = {readPlayers(*answer), true};
    announceIfLoaded();
}

void FriendModule::announceIfLoaded() const {
    // The flags stay true afterwards, so reloading a single list later posts the event again.
    if (m_friends.loaded && m_requests.loaded && m_recommended.loaded) post(Event::FriendListsLoaded);
}

void FriendModule::onSearchResult(engine::Object* payload) {
    const auto answer = acceptFriendAnswer(payload);
    if (!answer) return;

    m_found = readPlayers(*answer);
    post(Event::PlayerSearchFinished);
}

void FriendModule::onRequestSent(engine::Object* payload) {
    const auto answer = acceptFriendAnswer(payload);
    if (!answer) return;

    const UserId asked = otherPlayerOf(*answer);
    // The player asked disappears from the recommendations only; they become a friend here no
    // sooner than a loaded list or a confirmed request says so.
    removePlayer(m_recommended.players, asked);
    post(Event::FriendRequestHandled, covertInt64ToString(asked));
    post(Event::TextTip, localized("Friend_addSuccessCall"));
}

void FriendModule::onRequestConfirmed(engine::Object* payload) {
    const auto answer = acceptFriendAnswer(payload);
    if (!answer) return;

    const UserId asker = otherPlayerOf(*answer);
    // The decision is taken from the answer, so nothing about the request has to be remembered in
    // between.
    const bool accepted = static_cast<ConfirmOP>(json::getInt(*answer, "confirm_op")) == ConfirmOP::Accept;
    auto& requests = m_requests.players;
    if (const auto request = findPlayer(requests, asker); request != requests.end()) {
        // The copy into the friends must come before the erase, which destroys the entry that the
        // iterator points to. The check avoids a double entry when a reloaded list already holds
        // the new friend.
        if (accepted && !isMyFriend(asker)) m_friends.players.push_back(*request);
        requests.erase(request);
    }
    // Posted for acceptance and refusal alike, even if the asker was no longer in the list.
    post(Event::FriendRequestHandled, covertInt64ToString(asker));
}

void FriendModule::onFriendDeleted(engine::Object* payload) {
    const auto answer = acceptFriendAnswer(payload);
    if (!answer) return;

    // Removing someone who is not in the list does nothing, so a repeated answer does no harm to
    // it.
    removePlayer(m_friends.players, otherPlayerOf(*answer));
    post(Event::ProfileReady);
    // Lets the screens rebuild from the shortened list, provided all three lists are loaded.
    announceIfLoaded();
}

void FriendModule::onGiftSent(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    // No count changes here; donatedStaminaTimes is raised through countStaminaGift().
    if (answer) post(Event::StaminaGiftSent, covertInt64ToString(otherPlayerOf(*answer)));
}

void FriendModule::onGiftList(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    m_receivingDisabled = json::getBool(*answer, "disable_recv");
    // The givers come under their own key but are read like any other player list, so each giver
    // appears once.
    m_givers = readPlayers(*answer, "donated_info");
    post(Event::StaminaGiftsLoaded);
}

// The giver stays in the list until it is loaded again; the screen takes the row away.
void FriendModule::onGiftClaimed(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    if (json::has(*answer, "got_stamina")) {
        auto* user = UserInfo::getInstance();
        // The total and the gain are separate fields: with cur_stamina 45 and got_stamina 5, the
        // player's stamina is set to 45 and the tip speaks of 5.
        user->setCurStamina(json::getInt(*answer, "cur_stamina"));
        user->setLastCalcStaminaTime(json::getInt64(*answer, "last_calc_stamina_time"));
        const auto gain = formatText("%d%s", json::getInt(*answer, "got_stamina"), localized("common_stamina"));
        post(Event::TextTip, localized("shop_buyAward", gain));
    }
    m_receivingDisabled = json::getBool(*answer, "disable_recv");
    // Runs even when no stamina was credited, so the screen still hears the outcome and which row
    // to take away.
    post(Event::StaminaGiftClaimed, json::getInt(*answer, "del_pos", kNoPosition));
}
