#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Command.h"
#include "base/Json.h"

// The server's side of the frame and package formats (docs/protocol.md).
namespace sandbox {

struct Answer {
    Command command;
    json::Value body;  // with "ret"
    std::int64_t time = 0;
    std::optional<std::string> text;  // sent in place of the body
    bool damaged = false;             // gets a wrong check byte
};

struct IncomingRequest {
    json::Value body;            // an object
    std::uint32_t sequence = 0;  // the same when a client sends a request again
};

// The JSON object in a request's content; nothing when any layer of it is malformed.
std::optional<IncomingRequest> readRequest(std::string_view content, std::string_view key);

// The whole frame. With no key the package travels bare. Nothing when a game would refuse it: a package or a frame
// larger than the game takes (net/wire/TarvelPacket.h).
std::optional<std::string> writeAnswer(const Answer& answer, std::string_view key);

}  // namespace sandbox
