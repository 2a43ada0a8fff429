#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Command.h"
#include "base/RetCode.h"
#include "net/wire/TarvelPacket.h"

// Whole requests and answers to frames and back, for both ends of the connection.
namespace tarvel {

constexpr std::uint32_t kProtocolVersion = 0x02000000;

// Pushes that carry their text under PackageKey::RequestText.
bool isServerForward(Command command);
// Commands whose header carries the pre-login check code instead of a session's.
bool isPreLogin(Command command);

struct RequestMessage {
    Command command{};
    std::uint64_t checkCode = 0;
    std::uint64_t userId = 0;
    std::string text;
    // In the package's header. A request sent again keeps the number of its first sending, so that a server can
    // answer the repeat without doing it twice.
    std::uint32_t sequence = 0;
};

struct AnswerMessage {
    Command command{};
    RetCode result = RetCode::OK;
    std::optional<std::int64_t> serverTime;  // seconds; 64-bit on the wire, or 32-bit from an older server
    std::string text;                        // plain: it is escaped only on the wire
};

// The key exchange travels bare. Any other request needs a session key and gives nothing without one.
std::optional<std::string> packRequest(const RequestMessage& request, std::string_view sessionKey);
// Without a session key the answer travels bare.
std::string packAnswer(const AnswerMessage& answer, std::string_view sessionKey);

// Nothing when the content cannot be deciphered or its package is damaged.
std::optional<RequestMessage> unpackRequest(const TarvelPacket& packet, std::string_view sessionKey);
std::optional<AnswerMessage> unpackAnswer(const TarvelPacket& packet, std::string_view sessionKey);

}  // namespace tarvel
