#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sandbox/core/Award.h"
#include "sandbox/core/World.h"

namespace sandbox {

// One command or test control being handled: who asks, what for, and the answer so far.
class Request {
public:
    Request(World& world, Player* player, const json::Value& body);

    // The player of the session, whatever "user_id" the body claims.
    Player& player() const { return found(m_player, RetCode::E_INVALID_PLAYER); }
    Seconds now() const { return world.now(); }
    Random& random() const { return world.random(); }

    // Members of the body. A missing one reads as 0, false or empty.
    const json::Value& operator[](std::string_view key) const { return json::member(body, key); }
    int number(std::string_view key) const { return json::getInt(body, key); }
    bool flag(std::string_view key) const { return json::getBool(body, key); }
    std::uint64_t id(std::string_view key) const { return json::getUInt64(body, key); }  // decimal text or a number
    std::string text(std::string_view key) const { return json::getString(body, key); }
    std::string escapedText(std::string_view key) const;  // of a member that arrives URL-escaped; the result is plain
    // Refuses a number outside 0 to count - 1.
    int index(std::string_view key, std::size_t count) const;

    // Adds members to the answer: reply({{"score", score}, {"ranking", rank}}).
    void reply(std::initializer_list<json::Field> fields);
    // Adds "award": all that the player gained and paid in this command so far.
    void replyAward() { answer["award"] = award().json(); }
    // Adds "currency" and, under `totalKey`, what is left of it as decimal text.
    void replyCurrency(Balance paidWith, const char* totalKey = "cur_val");
    const Award& award() const;

    World& world;
    const json::Value& body;
    json::Value answer{Json::objectValue};
    // For a failure whose effects stand, like a power-up that used its stones. Otherwise call refuse().
    RetCode result = RetCode::OK;

private:
    Player* m_player;
    std::optional<Award> m_award;
};

}  // namespace sandbox
