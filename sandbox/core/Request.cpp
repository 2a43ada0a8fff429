/*
 * Holds the longer parts of a command's context: it reads and checks members of the body, refusing
 * bad ones by throwing, and gathers the answer.
 */
#include "sandbox/core/Request.h"

#include "net/wire/UrlEscape.h"

namespace sandbox {

Request::Request(World& world, Player* player, const json::Value& body) : world(world), body(body), m_player(player) {
    // Without a player there is no award, and award() then refuses instead of reading an empty
    // optional.
    if (player) m_award.emplace(*player);
}

std::string Request::escapedText(std::string_view key) const {
    return tarvel::urlUnescape(text(key));
}

int Request::index(std::string_view key, std::size_t count) const {
    const int value = number(key);
    require(value >= 0 && static_cast<std::size_t>(value) < count, RetCode::E_INVALID_OP);
    return value;
}

void Request::reply(std::initializer_list<json::Field> fields) {
    // A member that the answer already has is overwritten.
    for (const auto& field : fields) answer[std::string(field.key)] = field.value;
}

void Request::replyCurrency(Balance paidWith, const char* totalKey) {
    reply({{"currency", static_cast<int>(paidWith)}, {totalKey, json::decimal(player().balance(paidWith))}});
}

const Award& Request::award() const {
    require(m_award.has_value(), RetCode::E_INVALID_PLAYER);
    return *m_award;
}

}  // namespace sandbox
