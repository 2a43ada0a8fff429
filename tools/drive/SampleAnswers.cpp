#include "tools/drive/SampleAnswers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/drive/Session.h"

namespace drive {
namespace {

// A fighter of a duel: its place, its id in the game's tables (a hero's or a monster's), its figures, and the one
// plain blow that it strikes. Every figure that the answer does not name is 0.
struct Fighter {
    int pos;
    int id;
    bool human;
    int hp;
    int ad;
    int def;
    int skillSpeed;
    int critProb = 0;
    int critProp = 0;
};

json::Value fighterJson(const Fighter& fighter) {
    json::Value figures = json::object({{"hp", fighter.hp},
                                        {"ad", fighter.ad},
                                        {"def", fighter.def},
                                        {"skill_speed", fighter.skillSpeed},
                                        {"crit_prob", fighter.critProb},
                                        {"crit_prop", fighter.critProp}});
    for (const char* unnamed : {"def_pen", "dod_prob", "suck_prob", "suck_prop", "stun_res_prob", "blind_res_prob",
                                "curse_res_prob", "silent_res_prob", "all_res_prob", "dec_physi_prob", "dec_physi_prop",
                                "dec_physi_dam", "hit_rate", "tenacity"}) {
        figures[unnamed] = 0;
    }
    const json::Value blow = json::parse(R"json({"skill_id": 110001, "spec_skill_type": 0, "active_type": 1,
        "skill_type": 1, "skill_prob": 0, "skill_time": 0, "spec_arg": 0, "target": 1, "num_targets": 1, "level": 1,
        "max_buff_overlap": 0, "show_limit_times": 0, "hit_effect": 0, "resistance": 0,
        "base_attri": {"ad_prop_ex": 10000}})json")
                                 .value();
    return json::object({{"pos", fighter.pos},
                         {"id", fighter.id},
                         {"human", fighter.human},
                         {"level", 10},
                         {"ev_level", 0},
                         {"battle_index", 100},
                         {"base_attri", figures},
                         {"skill_item", json::Value(Json::arrayValue)},
                         {"skill_attri", json::array(std::array{blow})}});
}

// One hero against one monster, both of the game's own tables, and the record of the hero's win. An answer that says
// "duel" carries the two, with any fields of its own added to them.
json::Value duel() {
    json::Value both = json::parse(R"json({
"battle_info": {"ret": 0, "random_factor": 3000000003},
"battle_record": {"winner": 0, "timeout": false, "attack_record": [
  {"attacker_id": 0, "skill_id": 110001, "dam_result": [
    {"normal_dam": 450, "player_id": 3, "cur_hp": 0, "status": 0, "buff_effect": 0}]}]}
})json")
                           .value();
    both["battle_info"]["att_player_attri"] = json::array(std::array{fighterJson({.pos = 0,
                                                                                  .id = 9100001,
                                                                                  .human = true,
                                                                                  .hp = 500,
                                                                                  .ad = 150,
                                                                                  .def = 1000,
                                                                                  .skillSpeed = 10000,
                                                                                  .critProb = 2500,
                                                                                  .critProp = 5000})});
    both["battle_info"]["def_player_attri"] = json::array(std::array{
        fighterJson({.pos = 3, .id = 1141, .human = false, .hp = 450, .ad = 120, .def = 2000, .skillSpeed = 8000})});
    return both;
}

// By command number: each with the fields that the game reads of it, filled and typed as a server would fill them.
// The pushes of chat lines and bounties carry no "ret".
constexpr const char* kAnswers = R"json({
"16": {"ret": 0, "store_type": 1, "del_pos": 0, "latest_price": 100, "next_buy_vip_level": 0, "currency_type": 2,
  "cur_val": "4900", "award": {"item": [{"pos": 0, "id": 1000001, "overlap_count": 1}]}},
"25": {"msg_type": 1, "data": "well met", "user_id": "4001", "nick_name": "Wren"},
"76": {"ret": 0, "encrypt_key": "bm90IGEga2V5IHRoYXQgb3BlbnM="},
"77": {"ret": 0, "remain_stamina": 40, "last_calc_stamina_time": 1781085600, "stage_slot": [
  {"id": 1, "monster_id": 1141, "quality": 1, "done": false},
  {"id": 2, "quality": 2, "gold": 300, "done": false},
  {"id": 3, "quality": 1, "item": {"pos": 0, "id": 1000001, "overlap_count": 1}, "done": false}]},
"78": {"ret": 0, "duel": true, "award": {"gold": "300", "exp": "20"}, "unexpected_award": {"diamond": 5},
  "remain_stamina": 34, "last_calc_stamina_time": 1781085600, "campaign_award_step": true,
  "stage_slot": [{"id": 1, "monster_id": 1141, "quality": 1, "done": true}],
  "finish_award": {"gold": "1000"}},
"79": {"ret": 0, "award": {"gold": "300"}, "main_progress": 3, "campaign_award_step": false,
  "finish_award": {"gold": "1000"}},
"80": {"ret": 0},
"102": {"ret": 0, "todo_pub_tasks": 1, "todo_campaigns": 2, "unread_mails": 3, "has_fishing_award": true,
  "unconfirmed_buddies": 1},
"103": {"ret": 0, "campaign_dungeon": [
  {"dungeon_id": 101, "enter_level_limit": 1, "remain_times": 3, "enable": true, "enable_remain_time": 3600,
   "disable_remain_time": 0, "stamina_cost": 6}]},
"124": {"ret": 0, "award": {"pos": 0, "id": 1000001, "overlap_count": 1},
  "item": [{"pos": 0, "id": 1000001, "overlap_count": 1}]},
"151": {"ret": 0, "award": {"gold": "300", "diamond": 5}, "main_progress": 3, "total_stars": 9},
"154": {"ret": 0, "duel": true, "user_id": "4001", "battle_info": {"player_info": [{"cur_avatar":
  {"nick_name": "Wren", "sex": 1, "head_decoration": 0, "clothes": 0, "trousers": 0, "shoes": 0}}]}},
"155": {"updated_task": {"task_id": 1, "start_time": 1781085600, "remain_time": 3600, "finished": false,
  "sub_task": [{"sub_task_id": 1, "cur_step": 1, "total_steps": 3, "finished": false}], "seq_id": "1"}},
"157": {"ret": 0, "cur_diamond": 4900},
"160": {"ret": 0, "duel": true, "award": {"gold": "300", "exp": "20"}, "unexpected_award": {"diamond": 5},
  "main_progress": 3, "stage_slot": [{"id": 2, "quality": 2, "gold": 300, "done": true}]},
"172": {"ret": 0, "floor": 1, "brawl_state": 0, "avatar": [
  {"user_id": "4001", "nick_name": "Wren", "level": 10, "vip_level": 0, "pub_con_win": 2, "sex": 1,
   "head_decoration": 0, "clothes": 0, "trousers": 0, "shoes": 0}]}
})json";

// By command number: a request that the local server answers whole, for a command whose empty request it refuses and
// that the game may not have sent yet; "after" names the command whose own request goes first, as a battle goes before
// its result. A text "$KIND" in a body stands for a record of what the role holds (see `holdings`): the request is
// tried with the first record of each kind, then the second, and so on, until the server answers it whole. The
// server's answer is pushed, and what they changed is not kept.
constexpr const char* kAsks = R"json({
"7": {"body": {"move_item_desc": {"src_item": "$item", "dest_item": "$item"}}},
"9": {"body": {"src_item": "$worn"}},
"10": {"body": {"src_item": "$worn"}},
"14": {"body": {"store_type": 1}},
"17": {"body": {"dest_user_id": "$stranger"}},
"18": {"body": {"dest_user_id": "$suitor", "confirm_op": 0}},
"19": {"body": {"dest_user_id": "$friend"}},
"5": {"body": {"enemy_player": [{"id": "$friend"}]}},
"24": {"body": {"msg_type": 1, "data": "well%20met", "dest_user_id": ["$friend"]}},
"35": {"body": {"mail_id": "$mail", "op": 1}},
"36": {"body": {}},
"37": {"after": 36, "body": {}},
"40": {"body": {"pos": 2, "new_hero": "$hero"}},
"45": {"body": {"new_avatar": "$outfit"}},
"46": {"body": {"item": ["$item"]}},
"57": {"body": {"item": "$item"}},
"58": {"body": {"item": "$item"}},
"61": {"body": {"unlock_backpack_idx": "$pages"}},
"64": {"body": {"dest_user_id": "$friend"}},
"65": {"body": {"task_id": 1}},
"87": {"body": {"target_item": "$worn"}},
"92": {"body": {"target_skill": "$skill", "consumed_exp": 10}},
"94": {"body": {"target_hero": "$hero"}},
"97": {"body": {"hero": ["$hero"]}},
"101": {"body": {"nick_name": "Wanderer"}},
"107": {"body": {"user_name": "wanderer", "password": "by%20the%20sea"}},
"110": {"body": {"dungeon_id": 1, "chest_id": 0}},
"112": {"body": {"ev_hero": "$hero"}},
"116": {"body": {"hero": "$hero"}},
"117": {"body": {"hero": "$hero"}},
"122": {"body": {"pos": 0}},
"130": {"body": {"chip": "$chip"}},
"134": {"body": {"guild_name": "Hearth", "hire_content": "All%20welcome"}},
"137": {"after": 134, "body": {"donate_pos": 0}},
"143": {"after": 134, "body": {"guild_notice": "Meet%20at%20dusk"}},
"144": {"after": 134, "body": {"hire_content": "All%20welcome"}},
"147": {"after": 134, "body": {}},
"148": {"after": 134, "body": {}},
"153": {"body": {"mail_id": "$mail", "op": 1}},
"158": {"body": {"target_hero": "$hero"}},
"159": {"body": {"hero": "$hero"}},
"168": {"body": {"level": 10}},
"171": {"body": {"day": 1}},
"175": {"body": {"hero_pos": 0, "consumed_exp": 10}},
"200": {"body": {"seq_id": 1}},
"201": {"body": {"target_hero": "$hero"}},
"202": {"body": {"dungeon_id": 1, "stage_id": 1, "difficulty": 1}},
"203": {"after": 202, "body": {"dungeon_id": 1, "stage_id": 1, "difficulty": 1, "win": true, "drop_treasure": true}},
"205": {"body": {"pos": 0}},
"210": {"body": {"dest_user_id": "$friend"}},
"216": {"body": {"dest_user_id": "$friend"}},
"220": {"body": {"dungeon_id": 1, "stage_id": 1, "difficulty": 1, "clean_times": 1}},
"221": {"body": {"new_name": "Wanderer"}},
"222": {"body": {"user_name": "wanderer", "password": "by%20the%20sea"}},
"238": {"body": {"pos": 0}},
"241": {"after": 134, "body": {}}
})json";

// How many records of a kind a request is tried with, at most: enough to pass the heroes on stage or the items that a
// command refuses, few enough that a push stays cheap.
constexpr std::size_t kTriesOfAKind = 16;

// The records that a request may name, by kind, as the game names them, from the role as the server holds it: its
// heroes ("$hero"), the items that it carries and wears ("$item", "$worn"), its skills waiting in the bag ("$skill"),
// its item fragments ("$chip"), its outfit, the count of its bag's pages, its mails, its friends, the players asking
// to be and those who are neither ("$friend", "$suitor", "$stranger").
using Holdings = std::map<std::string, std::vector<json::Value>, std::less<>>;

Holdings holdings(Session& session) {
    const json::Value player = session.control("player");
    Holdings held;
    const json::Value& heroes = json::elements(json::member(player, "roster"), "heroes");
    for (Json::ArrayIndex position = 0; position < heroes.size(); ++position) {
        held["$hero"].push_back(
            json::object({{"bp_pos", static_cast<int>(position)}, {"pro_id", json::getInt(heroes[position], "id")}}));
    }
    // Worn below the first cell of the bag, carried from it on.
    constexpr int firstCell = 1000;
    const json::Value& items = json::member(json::member(player, "bag"), "items");
    for (const std::string& place : json::keys(items)) {
        const int pos = std::stoi(place);
        held[pos < firstCell ? "$worn" : "$item"].push_back(
            json::object({{"pos", pos}, {"id", json::getInt(items[place], "id")}}));
    }
    held["$pages"].push_back(json::member(json::member(player, "bag"), "pages"));
    const json::Value& outfit = json::member(player, "outfit");
    held["$outfit"].push_back(json::object({{"head_decoration", json::member(outfit, "head")},
                                            {"clothes", json::member(outfit, "clothes")},
                                            {"trousers", json::member(outfit, "trousers")},
                                            {"shoes", json::member(outfit, "shoes")}}));
    for (const json::Value& skill :
         json::elements(json::member(json::member(player, "state"), "skillBackpack"), "skills")) {
        held["$skill"].push_back(
            json::object({{"bp_pos", json::member(skill, "bagPos")}, {"skill_id", json::member(skill, "id")}}));
    }
    const json::Value& chips = json::elements(json::member(player, "fragments"), "ofItems");
    for (Json::ArrayIndex pos = 0; pos < chips.size(); ++pos) {
        held["$chip"].push_back(json::object({{"pos", static_cast<int>(pos)}, {"id", json::member(chips[pos], "id")}}));
    }
    const json::Value& friendships = json::member(json::member(player, "state"), "friendships");
    for (const json::Value& id : json::elements(friendships, "friends")) {
        held["$friend"].push_back(json::decimal(id.asUInt64()));
    }
    for (const json::Value& id : json::elements(friendships, "requests")) {
        held["$suitor"].push_back(json::decimal(id.asUInt64()));
    }
    // Players who are neither friends nor asking to be, from the world's list.
    for (const json::Value& other : json::elements(session.control("players"), "players")) {
        const std::uint64_t id = json::getUInt64(other, "user_id");
        const auto known = [&held, id](const char* kind) {
            return std::ranges::find(held[kind], json::decimal(id)) != held[kind].end();
        };
        if (id != json::getUInt64(player, "user_id") && !known("$friend") && !known("$suitor")) {
            held["$stranger"].push_back(json::decimal(id));
        }
    }
    for (const json::Value& mail : json::elements(json::member(json::member(player, "state"), "mailbox"), "mails")) {
        held["$mail"].push_back(json::decimal(json::getUInt64(mail, "id")));
    }
    return held;
}

// The body with each "$KIND" replaced by the record of that kind at `index`, or its last; false when the role holds
// none of a kind that it names.
bool fill(json::Value& body, const Holdings& held, std::size_t index, bool& named) {
    if (body.isString() && body.asString().starts_with('$')) {
        const auto kind = held.find(body.asString());
        if (kind == held.end() || kind->second.empty()) return false;
        named = true;
        body = kind->second[std::min(index, kind->second.size() - 1)];
        return true;
    }
    if (body.isObject()) {
        for (const std::string& key : json::keys(body)) {
            if (!fill(body[key], held, index, named)) return false;
        }
    } else if (body.isArray()) {
        for (json::Value& element : body) {
            if (!fill(element, held, index, named)) return false;
        }
    }
    return true;
}

const json::Value& asks() {
    static const json::Value table = json::parse(kAsks).value();
    return table;
}

const json::Value& answers() {
    static const json::Value table = [] {
        json::Value read = json::parse(kAnswers).value();
        const json::Value both = duel();
        for (const std::string& number : json::keys(read)) {
            json::Value& answer = read[number];
            if (!json::getBool(answer, "duel")) continue;
            answer.removeMember("duel");
            for (const std::string& key : json::keys(both)) {
                json::Value part = both[key];
                for (const std::string& field : json::keys(answer[key])) part[field] = answer[key][field];
                answer[key] = part;
            }
        }
        return read;
    }();
    return table;
}

}  // namespace

json::Value sampleAnswer(Command command) {
    return json::member(answers(), std::to_string(static_cast<int>(command)));
}

json::Value wholeAnswer(Session& session, Command command) {
    if (json::Value sample = sampleAnswer(command); sample.isObject()) return sample;
    const auto isWhole = [](const json::Value& answer) {
        return answer.isObject() && json::getInt(answer, "ret", -1) == 0 && answer.size() > 1;
    };
    // The server's own answer, made now and undone: to what the game last asked under the command, to a request that
    // it answers whole, or to a request with nothing in it.
    const auto askOf = [](int number) { return json::member(asks(), std::to_string(number)); };
    const json::Value& ask = askOf(static_cast<int>(command));
    const auto attempt = [&session, command](json::Value tried) {
        tried["command"] = static_cast<int>(command);
        return session.control("try", tried);
    };
    if (const json::Value asked = session.request(command); asked.isObject()) {
        if (json::Value answer = attempt(json::object({{"body", asked}})); isWhole(answer)) return answer;
    }
    if (ask.isObject()) {
        const Holdings held = holdings(session);
        for (std::size_t index = 0; index < kTriesOfAKind; ++index) {
            json::Value tried = json::object({{"body", ask["body"]}});
            bool named = false;
            if (!fill(tried["body"], held, index, named)) break;
            if (const int first = json::getInt(ask, "after")) {
                tried["first"] = json::object({{"command", first}, {"body", askOf(first)["body"]}});
                if (!fill(tried["first"]["body"], held, index, named)) break;
            }
            json::Value answer = attempt(tried);
            if (isWhole(answer)) return answer;
            if (!named) break;
        }
    }
    if (json::Value answer = attempt(json::object({{"body", json::object()}})); isWhole(answer)) return answer;
    json::Value heard = session.answer(command);
    return isWhole(heard) ? heard : json::object({{"ret", 0}});
}

}  // namespace drive
