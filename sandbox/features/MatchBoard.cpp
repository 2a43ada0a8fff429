// The match board: six rivals a day from the campaign's foes, a few battles a day, and a spin of the reward wheel for
// each win. The board is renewed every few hours, or at once for a refresh stone or diamonds.

#include <algorithm>
#include <cstdlib>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/ItemKinds.h"
#include "sandbox/Handlers.h"
#include "sandbox/battle/Battles.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Smithing.h"

namespace sandbox {
namespace {

constexpr int boardSize = 6;
constexpr int battlesPerDay = 5;
constexpr int refreshPrice = 20;  // diamonds
constexpr Seconds boardLife = 4 * hour;
constexpr int fewestPotions = 2000;
constexpr int mostPotions = 21999;
constexpr int goldPerRivalLevel = 20;

// One rival on the board. beatFlag is 0 until the battle is finished, then 1 for a win or 2 for a
// loss; either result closes the place. The rival is stored as an index, so reordering the list in
// MatchBoard.json changes who stands on boards already drawn.
struct Place {
    int rival = 0;  // index in the rivals of MatchBoard.json
    int beatFlag = 0;
    STORED(rival, beatFlag)
};

// Spins are kept beside the places, but drawBoard() leaves them alone, so spins already won
// outlive a renewal.
struct Board {
    std::vector<Place> places;
    Seconds renewAt = 0;
    int spins = 0;
    STORED_AS("matchBoard", places, renewAt, spins)
};

// Kept apart from Board, so paying for a new board does not bring back battles already fought.
struct BoardToday {
    int battles = 0;
    STORED_AS("matchBoardToday", battles)
};

const json::Value& rivals() {
    return json::member(serverData("MatchBoard.json"), "rivals");
}

// Six rivals whose level is nearest the player's, in random order.
void drawBoard(Request& request, Board& board) {
    const int level = request.player().level();
    std::vector<int> order(static_cast<std::size_t>(json::size(rivals())));
    for (int i = 0; i < std::ssize(order); ++i) order[static_cast<std::size_t>(i)] = i;
    // Sorts by distance in level, and ties keep the order of the file. For a player of level 30,
    // rivals of 28, 33 and 30 have distances 2, 3 and 0 and come out as 30, 28, 33.
    std::ranges::stable_sort(order, {},
                             [&](int i) { return std::abs(json::getInt(json::at(rivals(), i), "level") - level); });
    // The twelve nearest are kept, shuffled and then cut to six, so two boards drawn at the same
    // level can differ. Both cuts take the smaller size, so a short list of rivals gives a smaller
    // board.
    order.resize(std::min<std::size_t>(order.size(), 2 * boardSize));
    request.random().shuffle(order);
    order.resize(std::min<std::size_t>(order.size(), boardSize));

    board.places.clear();
    for (const int rival : order) board.places.push_back({rival, 0});
    board.renewAt = request.now() + boardLife;
}

// The board is renewed when somebody asks for it, not by a timer. An empty board, as a new player
// has, is drawn here too, and one whose renewAt is exactly now counts as expired.
Board& currentBoard(Request& request) {
    auto& board = request.player().state<Board>();
    if (board.places.empty() || request.now() >= board.renewAt) drawBoard(request, board);
    return board;
}

json::Value placeJson(const Place& place, int pos) {
    const auto& rival = json::at(rivals(), place.rival);
    // The rival's strength is the plain sum of its attributes, sent as a list with one number.
    int total = 0;
    for (const auto& name : json::keys(json::member(rival, "attributes"))) {
        total += json::getInt(json::member(rival, "attributes"), name);
    }
    return json::object({{"pos", pos},
                         {"user_id", std::to_string(json::getInt(rival, "id"))},
                         {"level", json::getInt(rival, "level")},
                         {"battle_index", json::array(std::vector{total})},
                         {"beat_flag", place.beatFlag}});
}

void replyBoard(Request& request, const Board& board) {
    auto& list = request.answer["match_pvp_user"] = Json::arrayValue;
    for (int pos = 0; pos < std::ssize(board.places); ++pos) list.append(placeJson(board.places[pos], pos));
    request.reply({{"remain_time", std::max<Seconds>(1, board.renewAt - request.now())}});
}

void sendBoard(Request& request) {
    const auto& board = currentBoard(request);
    replyBoard(request, board);
    request.reply({{"valid_award_times", board.spins},
                   {"recv_ranking_award", false},
                   {"vaild_beat_times", battlesPerDay - request.player().today<BoardToday>().battles},
                   {"total_beat_times", battlesPerDay}});
}

void refresh(Request& request) {
    auto& player = request.player();
    auto& board = currentBoard(request);
    if (json::has(request.body, "refresh_item")) {
        const int place = player.bag.placeOf(request["refresh_item"]);
        require(rowOf(*player.bag.find(place)).abylityType == AbilityType::RefreshStone, RetCode::E_INVALID_OP);
        player.bag.take(place, 1);
        // Written after the stone is taken, so it describes the place as it is now.
        request.answer["del_item"] = itemJson(player, place);
    } else {
        player.spend(Balance::Diamond, refreshPrice);
        request.replyCurrency(Balance::Diamond);
    }
    // Gives new places with cleared flags and starts the four hours again.
    drawBoard(request, board);
    replyBoard(request, board);
}

void spin(Request& request) {
    auto& player = request.player();
    // Reads the stored board without renewing it, since spins do not depend on which rivals are
    // shown.
    auto& board = player.state<Board>();
    require(board.spins > 0, RetCode::E_INVALID_OP);
    --board.spins;
    player.give(Balance::SkillPotion, request.random().between(fewestPotions, mostPotions));
    request.reply({{"remain_times", board.spins}, {"skill_potion", player.balance(Balance::SkillPotion)}});
}

// Only checks and starts the battle. The day's count and the place's flag change in finish(), so a
// battle that is never finished uses up neither.
void challenge(Request& request) {
    auto& board = currentBoard(request);
    const int pos = request.index("pos", board.places.size());
    require(board.places[pos].beatFlag == 0, RetCode::E_INVALID_OP);
    require(request.player().today<BoardToday>().battles < battlesPerDay, RetCode::E_INVALID_OP);
    json::Value foes(Json::arrayValue);
    foes.append(json::at(rivals(), board.places[pos].rival));
    // The position travels with the battle as its subject, and finish() reads it back to know
    // which place was fought for.
    startBattle(request, monsterTeam(foes), Command::MatchBattleResult, static_cast<std::uint64_t>(pos));
}

void finish(Request& request) {
    const auto result = finishBattle(request, Command::MatchBattleResult);
    auto& player = request.player();
    // Taken as stored and not through currentBoard(). If the board expired during the battle, a
    // renewal here would put another rival at this position and credit the result to the wrong
    // one.
    auto& board = player.state<Board>();
    const auto pos = static_cast<std::size_t>(result.subject);
    require(pos < board.places.size(), RetCode::E_INVALID_OP);

    ++player.today<BoardToday>().battles;
    board.places[pos].beatFlag = result.won ? 1 : 2;
    player.announce(Deed::MatchFought);
    if (result.won) {
        ++board.spins;
        // A rival of level 30 pays 600 gold.
        player.give(Balance::Gold,
                    goldPerRivalLevel * json::getInt(json::at(rivals(), board.places[pos].rival), "level"));
        const auto& missed = json::getInts(serverData("MatchBoard.json"), "missed");
        // These two cards are only shown as what the player missed; nothing is given for them. The
        // same item may be picked twice.
        for (int card = 0; card < 2; ++card) {
            request.answer["miss_item"].append(itemJson({.id = request.random().pick(missed), .count = 1}, 0));
        }
        player.announce(Deed::MatchWon);
    }
    // Comes after the gold is given, so that the reward is part of the answer. A lost battle gets
    // this reply and its spin count as well.
    request.replyAward();
    request.reply({{"recv_award_times", board.spins}});
}

const Registration registration("matchBoard", [](Rules& rules) {
    rules.on(Command::MatchBoard, sendBoard);
    rules.on(Command::RefreshMatchBoard, refresh);
    rules.on(Command::SpinRewardWheel, spin);
    rules.on(Command::MatchBattle, challenge);
    rules.on(Command::MatchBattleResult, finish);
    rules.onTodo(
        [](const Player& player, json::Value& todo) { todo["arena_skill_potions"] = player.state<Board>().spins; });
});

}  // namespace
}  // namespace sandbox
