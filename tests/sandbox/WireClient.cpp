/*
 * Speaks the game's wire protocol to a sandbox server on this machine. A request is packed,
 * enciphered with the session key unless it is the key exchange itself, and framed; an answer goes
 * the opposite way from the received bytes to JSON. The key, check code and user id gathered by
 * `exchangeKeys` and `login` go into later frames and outlast a reconnect, whereas buffered bytes
 * do not. Keys must therefore be exchanged before any other command is sent.
 */
#include "tests/sandbox/WireClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/wire/BaseProtocolPack.h"
#include "net/wire/BaseProtocolUnpack.h"
#include "net/wire/KeyExchange.h"
#include "net/wire/PacketCipher.h"
#include "net/wire/TarvelPacket.h"
#include "net/wire/UrlEscape.h"

namespace sandbox {

WireClient::~WireClient() {
    close(m_socket);
}

void WireClient::reconnect() {
    if (m_socket >= 0) close(m_socket);
    // Part of a frame left from the old connection would otherwise be read as the start of the
    // first answer on the new one.
    m_received.clear();
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(m_port), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

void WireClient::exchangeKeys() {
    const tarvel::RsaKeyPair pair;
    const auto answer = ask(Command::KeyExchange, json::object({{"pub_key", pair.publicKeyText()}})).value();
    EXPECT_TRUE(answer.bare);
    // The server's answer holds the session key sealed for the public half of `pair`, so the same
    // pair must open it.
    key = pair.openSessionKey(json::getString(answer.body, "encrypt_key"));
    ASSERT_FALSE(key.empty());
}

void WireClient::login(const std::string& account) {
    // The order matters: the login is enciphered and so needs the key first, and the final
    // reconnect comes after the check code and user id are stored, so the frames on the new
    // connection carry them.
    reconnect();
    exchangeKeys();
    const auto answer = ask(Command::GameLogin, json::object({{"uid", account}, {"server_id", 1}})).value().body;
    EXPECT_EQ(answer["server_addr"], "127.0.0.1:" + std::to_string(m_port));
    checkCode = json::getUInt64(answer, "check_code");
    userId = json::getUInt64(answer, "user_id");
    reconnect();
}

std::string WireClient::frameOf(Command command, const std::string& text) const {
    BaseProtocolPack pack;
    pack.Init();
    pack.SetSequence(sequence);
    // The command is written twice, here inside the package and again in the outer packet.
    pack.SetKey(PackageKey::Command, static_cast<int>(command));
    pack.SetKey(PackageKey::RequestText, std::string_view(text));

    tarvel::TarvelPacket packet;
    packet.set_cmd(static_cast<std::uint32_t>(command));
    packet.set_check_code(checkCode);
    packet.set_uid(userId);
    *packet.mutable_content() = command == Command::KeyExchange ? std::string(pack.GetPackage())
                                                                : tarvel::EncryptPacket(key, pack.GetPackage()).value();
    std::string frame;
    packet.Pack(frame);
    return frame;
}

void WireClient::sendBytes(const std::string& bytes) {
    send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<WireClient::Frame> WireClient::receive() {
    int size;
    // A size of 0 means that too little has come to tell the length. With 120 bytes of a 300-byte
    // frame the loop reads on, and a length beyond the maximum ends it without waiting for the
    // rest.
    while ((size = tarvel::frameSize(m_received)) == 0 || size > std::ssize(m_received)) {
        if (size > tarvel::kMaxFrameSize) return std::nullopt;
        char chunk[4096];
        const auto count = read(m_socket, chunk, sizeof chunk);
        if (count <= 0) return std::nullopt;
        m_received.append(chunk, count);
    }
    tarvel::TarvelPacket packet;
    packet.Unpack(m_received);
    // Only this frame is removed; bytes of a following one may have come in the same read and wait
    // for the next call.
    m_received.erase(0, size);

    Frame frame{.command = static_cast<Command>(packet.cmd()), .bare = !tarvel::isEnciphered(packet.content())};
    const auto package = tarvel::openContent(key, packet.content()).value_or("");
    BaseProtocolUnpack unpack;
    unpack.Init();
    unpack.AttachPackage(package);
    frame.damaged = !unpack.Unpack();
    unpack.GetVal(PackageKey::ResultCode, &frame.result);
    unpack.GetVal(PackageKey::ServerTime, &frame.time);
    std::string_view text;
    // The text is looked for under the answer's key first and then under the request's; `textKey`
    // records which was used, and the text stays empty if neither is there.
    frame.textKey = unpack.GetVal(PackageKey::AnswerText, &text) ? PackageKey::AnswerText : PackageKey::RequestText;
    unpack.GetVal(frame.textKey, &text);
    // The key exchange's text is taken as it is, whereas other texts are URL-escaped and must be
    // undone before they are parsed.
    const auto plain = frame.command == Command::KeyExchange ? std::string(text) : tarvel::urlUnescape(text);
    frame.body = json::parse(plain).value_or(json::Value());
    return frame;
}

// Returns the next frame in line without comparing commands, so an earlier answer left unread
// would be returned instead.
std::optional<WireClient::Frame> WireClient::ask(Command command, const json::Value& body) {
    sendBytes(frameOf(command, json::write(body)));
    return receive();
}

}  // namespace sandbox
