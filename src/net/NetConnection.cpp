#include "base/Deployment.h"
#include "base/Json.h"
#include "base/TarvelTime.h"
#include "base/ValueCommands.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/Net.h"
#include "net/NetHooks.h"
#include "net/RequestQueue.h"
#include "net/TarvelNotificationQueue.h"
#include "net/socket/StreamSocketDriver.h"
#include "net/wire/Messages.h"

namespace {

constexpr int kConnectTimeoutMilliseconds = 5000;

constexpr std::size_t kRuntFrameSize = 20;
constexpr std::uint32_t kCommandLimit = 1000;
// From here up the numbers are the client's own events, which a server must not be able to post.
constexpr std::uint32_t kFirstEventNumber = 10000;

}  // namespace

void Net::reportConnectionFailure() {
    postToMainThread(Event::ConnectionFailed);
    postToMainThread(Event::HideCover);
}

void Net::start() {
    stop();
    m_gaveUp = false;
    const auto address = getIP();
    if (!address) {
        // A name that does not resolve now will not a moment later, so the player is asked at once. It still counts
        // as a failed attempt: an address that never resolves, which a server may send, ends in the login scene
        // instead of bringing the alert back for ever.
        engine::log::info("Cannot resolve the server {}", m_connectServer);
        if (m_requestQueue->countFailure(kLastAskedRetry) <= kLastAskedRetry) {
            post(Event::ConnectionFailed);
            postToMainThread(Event::HideCover);
        } else {
            giveUp();
        }
        return;
    }
    m_socket_driver = std::make_unique<tarvel::StreamSocketDriver>();
    m_socket_driver->Init(NewPermanentClosure(this, &Net::detectPacketSize),
                          NewPermanentClosure(this, &Net::onReceived), NewPermanentClosure(this, &Net::onError));
    // A server that sends faster than the game reads waits on the connection, instead of filling the memory.
    m_socket_driver->SetReceiveBudget(&TarvelNotificationQueue::sharedNotificationQueue()->handOverBudget());
    onConnected(m_socket_driver->Connect(*address, kConnectTimeoutMilliseconds));
}

void Net::stop() {
    m_socket_driver.reset();
    m_requestQueue->loseFlight();
    m_connectionLost = false;
}

void Net::reconnectServer() {
    bShowingAlert = false;
    start();
}

void Net::checkReconnect() {
    if (!m_socket_driver) m_requestQueue->stopPump();  // nothing is in flight, so the entries below must restart it

    if (netHooks().homeInitModule() == ModuleName::SCENE_LOGIN) {
        startConnect(SERVER_HOST);
        GetEncryptKey();
    } else {
        sendMessage(Command::Resume, json::Value(), true, true);
        startConnect();
    }
}

std::optional<std::string> Net::getIP() const {
    const auto colon = m_connectServer.find(':');
    const std::string port = colon == std::string::npos ? "" : m_connectServer.substr(colon + 1);
    std::string host = m_connectServer.substr(0, colon);
    if (!IPAddress().Assign(host)) host = tarvel::GetHostByName(host);
    return host == tarvel::kInvalidIp ? std::nullopt : std::optional(host + ':' + port);
}

void Net::onConnected(bool connected) {
    if (connected) {
        m_requestQueue->connected(m_connectServer);
        m_socket_driver->Run();
        postToMainThread(Event::SendNextRequest);
        return;
    }
    engine::log::info("Cannot connect to {}", m_connectServer);
    const int earlierFailures = m_requestQueue->countFailure(kLastAskedRetry);
    if (earlierFailures <= kLastSilentRetry) {
        reStart();
    } else if (earlierFailures <= kLastAskedRetry) {
        reportConnectionFailure();
    } else {
        giveUp();
    }
}

void Net::giveUp() {
    m_gaveUp = true;
    // Until the player logs in, when the login page asks for its own exchange.
    cancelExchangeRetry();
    m_failedExchanges = 0;
    m_requestQueue->abandon();
    stopNetRequest();
    // The alert that may be up goes with the scene, unanswered: the login page's own failures must show theirs. On the
    // login scene, role creation included, nothing is replaced, so the alert stays up and still stands for them.
    if (!netHooks().onLoginScene()) bShowingAlert = false;
    netHooks().goToLoginScene();
}

int Net::detectPacketSize(const char* data, unsigned length) {
    return tarvel::frameSize({data, length});
}

void Net::onReceived(const char* frame, unsigned length) {
    m_handlingFrame = true;
    handleFrame({frame, length});
    m_handlingFrame = false;
}

void Net::onError(int code) {
    engine::log::info("The connection ended with code {}", code);
    if (code != 0 && m_requestQueue->countFailure(kLastSilentRetry) <= kLastSilentRetry) {
        postToMainThread(Event::RestartConnection);
    } else {
        m_requestQueue->resetFailures();
        reportConnectionFailure();
    }
    m_connectionLost = true;
}

void Net::handleFrame(std::string_view frame) {
    if (frame.size() <= kRuntFrameSize) {
        postToMainThread(Event::TextTip, netHooks().localizedText("net_errorPackage"));
        stopNetRequest();
        return;
    }
    tarvel::TarvelPacket packet;
    if (!packet.Unpack(frame) || packet.cmd() >= kFirstEventNumber) {
        engine::log::info("Dropped a frame numbered {}", packet.cmd());
        return;
    }

    const auto command = static_cast<Command>(packet.cmd());
    // The request in flight is recorded before it is written, so its answer can never be taken for a push.
    const auto origin = m_requestQueue->inFlight() == command ? TarvelNotificationQueue::Origin::Game
                                                              : TarvelNotificationQueue::Origin::Push;
    auto answer = tarvel::unpackAnswer(packet, m_requestQueue->sessionKey());
    if (answer && !json::holdsAtMost(answer->text, kMostAnswerValues)) answer.reset();
    if (answer) {
        if (interceptResult(*answer)) return;
        if (answer->serverTime) TarvelTime::getInstance()->updateTime(*answer->serverTime);
        // Observers get a C string: it ends at the first NUL.
        postToMainThread(
            command, answer->text.empty() ? std::nullopt : std::optional<std::string>(answer->text.c_str()), origin);
    } else {
        engine::log::info("Answer {} is damaged", packet.cmd());
        if (packet.cmd() < kCommandLimit) postToMainThread(command, kUnreadableAnswer, origin);
    }
    completeRequest(command);
}

bool Net::interceptResult(const tarvel::AnswerMessage& answer) {
    switch (answer.result) {
        case RetCode::E_INVALID_SESSION:
        case RetCode::E_GRAB_LOGIN:
            // The session has ended, so every request still queued for it would only be turned away again, each
            // stopping the queue and bringing the alert back. The way out is a new login, which queues its own.
            m_requestQueue->completeFlight(answer.command);
            m_requestQueue->dropRequestsToServer();
            postToMainThread(answer.result == RetCode::E_GRAB_LOGIN ? Event::Kicked : Event::SessionInvalid);
            break;
        case RetCode::E_CLIENT_TOO_OLD:
            if (m_requestQueue->inFlight() == answer.command) m_requestQueue->cancelFlight();
            postToMainThread(Event::ClientTooOld);
            break;
        default: return false;
    }
    stopNetRequest();
    return true;
}

void Net::completeRequest(Command command) {
    const auto completed = m_requestQueue->completeFlight(command);
    if (!completed) return;

    const auto cost = static_cast<int>(engine::clock::steadyMilliseconds() - completed->sentAt);
    TarvelNotificationQueue::sharedNotificationQueue()->event("netsuccess_cost",
                                                              {{"cmd", NotificationId(command).name()}}, cost);
    // Whatever the server made of the repeat, the player's figures are read back from it.
    if (completed->answerLost && findValueCommand(command)) {
        postToMainThread(Event::ValueAnswerLost, NotificationId(command).name());
    }
    postToMainThread(Event::SendNextRequest);
}
