/*
 * Builds frames from requests and answers and reads them back. On the way out, keyed values go
 * into a package, sealContent enciphers it where needed, and the result becomes the content of a
 * TarvelPacket. On the way in, openContent recovers the package and a reader looks the values up.
 * Both ends must agree on the text's key and on its escaping, which depend on the command.
 */
#include "net/wire/Messages.h"

#include "net/wire/BaseProtocolPack.h"
#include "net/wire/BaseProtocolUnpack.h"
#include "net/wire/PacketCipher.h"
#include "net/wire/UrlEscape.h"

namespace tarvel {
namespace {

// Packing and unpacking both ask here, so they cannot disagree: ChatPush uses RequestText, while
// AccountLogin uses AnswerText.
std::uint16_t answerTextKey(Command command) {
    return isServerForward(command) ? PackageKey::RequestText : PackageKey::AnswerText;
}

TarvelPacket makePacket(Command command, std::string content) {
    TarvelPacket packet;
    packet.set_version(kProtocolVersion);
    packet.set_cmd(static_cast<std::uint32_t>(command));
    *packet.mutable_content() = std::move(content);
    return packet;
}

// An empty session key yields nothing except for the key exchange. packRequest treats that as
// failure; packAnswer falls back to the bare package.
std::optional<std::string> sealContent(Command command, std::string_view package, std::string_view sessionKey) {
    return command == Command::KeyExchange ? std::string(package) : EncryptPacket(sessionKey, package);
}

std::string frameOf(const TarvelPacket& packet) {
    std::string frame;
    packet.Pack(frame);
    return frame;
}

bool unpack(BaseProtocolUnpack& reader, const std::optional<std::string>& package) {
    if (!package) return false;
    reader.Init();
    reader.AttachPackage(*package);
    return reader.Unpack();
}

}  // namespace

bool isServerForward(Command command) {
    return command == Command::ChatPush || command == Command::TodoStatusPush || command == Command::BeingBattledPush ||
           command == Command::BountyPush || command == Command::TavernFloorPush;
}

bool isPreLogin(Command command) {
    return command == Command::GuestAccount || command == Command::AccountLogin || command == Command::Register ||
           command == Command::ServerList;
}

std::optional<std::string> packRequest(const RequestMessage& request, std::string_view sessionKey) {
    BaseProtocolPack writer;
    writer.Init();
    writer.SetSequence(request.sequence);
    writer.SetKey(PackageKey::Command, static_cast<int>(request.command));
    // A request's text goes in as it is, unlike an answer's, which is escaped; unpackRequest
    // accordingly does not unescape.
    writer.SetKey(PackageKey::RequestText, request.text);

    auto content = sealContent(request.command, writer.GetPackage(), sessionKey);
    if (!content) return std::nullopt;

    auto packet = makePacket(request.command, std::move(*content));
    packet.set_check_code(request.checkCode);
    packet.set_uid(request.userId);
    return frameOf(packet);
}

std::string packAnswer(const AnswerMessage& answer, std::string_view sessionKey) {
    BaseProtocolPack writer;
    writer.Init();
    writer.SetKey(PackageKey::ResultCode, static_cast<int>(answer.result));
    if (answer.serverTime) writer.SetKey(PackageKey::ServerTime, *answer.serverTime);
    writer.SetKey(answerTextKey(answer.command),
                  answer.command == Command::KeyExchange ? answer.text : urlEscape(answer.text));

    const auto package = writer.GetPackage();
    auto content = sealContent(answer.command, package, sessionKey);
    // The check code and user id are left at their defaults, as only requests carry them.
    return frameOf(makePacket(answer.command, content ? std::move(*content) : std::string(package)));
}

std::optional<RequestMessage> unpackRequest(const TarvelPacket& packet, std::string_view sessionKey) {
    const auto package = openContent(sessionKey, packet.content());
    BaseProtocolUnpack reader;
    std::string_view text;
    // A request without text is refused, whereas unpackAnswer accepts an answer that lacks it.
    if (!unpack(reader, package) || !reader.GetVal(PackageKey::RequestText, &text)) return std::nullopt;
    // The command comes from the frame's header, not from the copy that packRequest puts in the
    // package. The text is copied so that the message does not depend on the local package and
    // reader.
    return RequestMessage{static_cast<Command>(packet.cmd()), packet.check_code(), packet.uid(), std::string(text),
                          reader.GetSequence()};
}

std::optional<AnswerMessage> unpackAnswer(const TarvelPacket& packet, std::string_view sessionKey) {
    const auto package = openContent(sessionKey, packet.content());
    BaseProtocolUnpack reader;
    if (!unpack(reader, package)) return std::nullopt;

    AnswerMessage answer{static_cast<Command>(packet.cmd())};
    // Without a result code the answer keeps its default, RetCode::OK.
    if (int result = 0; reader.GetVal(PackageKey::ResultCode, &result)) answer.result = static_cast<RetCode>(result);
    // A missing time is no error: when neither width is found, serverTime stays empty.
    if (std::int64_t time = 0; reader.GetVal(PackageKey::ServerTime, &time)) {
        answer.serverTime = time;
    } else if (std::uint32_t time32 = 0; reader.GetVal(PackageKey::ServerTime, &time32)) {
        answer.serverTime = time32;
    }
    if (std::string_view text; reader.GetVal(answerTextKey(answer.command), &text)) {
        // The key exchange's text stays as it is: only the key inside it is escaped.
        answer.text = answer.command == Command::KeyExchange ? std::string(text) : urlUnescape(text);
    }
    return answer;
}

}  // namespace tarvel
