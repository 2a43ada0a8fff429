/*
 * Turns the content of a client's frame into a JSON request, and an answer into a frame ready to
 * send. On the way out the text is escaped, packed with its result code and time, encrypted and
 * framed; on the way in the steps run backwards. Both directions return nothing on failure, which
 * the caller has to handle.
 */
#include "sandbox/transport/Frames.h"

#include "net/wire/BaseProtocolPack.h"
#include "net/wire/BaseProtocolUnpack.h"
#include "net/wire/PacketCipher.h"
#include "net/wire/TarvelPacket.h"
#include "sandbox/core/JsonText.h"

namespace sandbox {
namespace {

constexpr std::size_t checkByteOffset = 6;

// Pushes carry their text under the request's key instead of the answer's. A new push command has
// to be added here, or its text goes out under the wrong key.
bool isPush(Command command) {
    return command == Command::ChatPush || command == Command::TodoStatusPush || command == Command::BeingBattledPush ||
           command == Command::BountyPush || command == Command::TavernFloorPush;
}

// The client unescapes the whole text, so a player's "%22" would otherwise arrive as a quotation mark.
std::string escapePercents(std::string_view text) {
    // "50%" leaves as "50%25" and "%22" as "%2522"; one unescaping restores each.
    std::string escaped;
    for (const char letter : text) {
        escaped += letter;
        if (letter == '%') escaped += "25";
    }
    return escaped;
}

std::string packageOf(const Answer& answer) {
    // A text ordered in place of the body changes only the text: the result code below still comes
    // from the body.
    auto text = answer.text ? *answer.text : compactText(answer.body);
    if (answer.command != Command::KeyExchange) text = escapePercents(text);

    BaseProtocolPack pack;
    pack.Init();
    pack.SetKey(PackageKey::ResultCode, json::getInt(answer.body, "ret"));
    pack.SetKey(PackageKey::ServerTime, static_cast<std::int64_t>(answer.time));  // 64-bit: times pass 2^31 in 2038
    pack.SetKey(isPush(answer.command) ? PackageKey::RequestText : PackageKey::AnswerText, std::string_view(text));
    std::string package(pack.GetPackage());
    // Flips one bit after packing but before encryption, so the frame still decrypts and the
    // damage shows only inside the package.
    if (answer.damaged) package[checkByteOffset] ^= 1;
    return package;
}

}  // namespace

std::optional<IncomingRequest> readRequest(std::string_view content, std::string_view key) {
    const auto package = tarvel::openContent(key, content);
    if (!package) return std::nullopt;

    BaseProtocolUnpack unpack;
    unpack.Init();
    unpack.AttachPackage(*package);
    // Only a view, so `package` and `unpack` must outlive the parsing below.
    std::string_view text;
    if (!unpack.Unpack() || !unpack.GetVal(PackageKey::RequestText, &text)) return std::nullopt;

    auto body = json::parse(text);
    // A null body counts as a request without arguments. Lists, numbers and other plain values are
    // refused.
    if (body && body->isNull()) body = json::object();
    if (!body || !body->isObject()) return std::nullopt;
    return IncomingRequest{std::move(*body), unpack.GetSequence()};
}

std::optional<std::string> writeAnswer(const Answer& answer, std::string_view key) {
    const auto package = packageOf(answer);
    // The package is measured before encryption and the frame again at the end, as each has a
    // limit of its own.
    if (package.size() > tarvel::kMaxPackageSize) return std::nullopt;
    tarvel::TarvelPacket packet;
    packet.set_cmd(static_cast<std::uint32_t>(answer.command));
    *packet.mutable_content() = tarvel::EncryptPacket(key, package).value_or(package);
    std::string frame;
    packet.Pack(frame);
    if (frame.size() > tarvel::kMaxFrameSize) return std::nullopt;
    return frame;
}

}  // namespace sandbox
