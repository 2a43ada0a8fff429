#include "net/Net.h"

#include "base/Answer.h"
#include "base/Deployment.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "net/NetHooks.h"
#include "net/RequestQueue.h"
#include "net/TarvelNotificationQueue.h"
#include "net/socket/StreamSocketDriver.h"
#include "net/wire/KeyExchange.h"
#include "net/wire/Messages.h"

namespace {

constexpr int kWriteTimeoutMilliseconds = 5000;
// After an exchange that gave no key, the next one waits this long, twice as long after each further failure in a
// row, up to the longest pause.
constexpr float kFirstExchangePause = 1;
constexpr float kLongestExchangePause = 32;

bool carriesUserId(NotificationId id) {
    return id != Command::AccountLogin && id != Command::Register && id != Command::KeyExchange;
}

}  // namespace

void sendRequest(Command command, json::Value body, Cover cover) {
    Net::GetInstance()->sendMessage(command, std::move(body), true, cover == Cover::Shown);
}

void postAfterRequests(Event event, Cover cover) {
    Net::GetInstance()->sendMessage(event, json::Value(), false, cover == Cover::Shown);
}

bool answersOwnRequest(Command command) {
    if (!TarvelNotificationQueue::sharedNotificationQueue()->isHandingOverPush(command)) return true;
    engine::log::info("Set aside an answer {} that no request asked for", static_cast<int>(command));
    return false;
}

Net::Net() : m_requestQueue(std::make_unique<RequestQueue>()) {
    observe(Event::Reconnect, [this] { reconnectServer(); });
    observe(Event::RestartConnection, [this] { CallbackreStart(); });
    observe(Command::KeyExchange, [this](auto* payload) { storeEncryptKey(payload); });
    observe(Event::SendNextRequest, [this] { CallbackstartNetRequest(); });
    observe(Event::CoverMayDrop, [this] {
        if (!m_requestQueue->awaitsCover()) post(Event::HideCover);
    });
    observeOwnAnswers(*this, Command::Resume, [this](auto* payload) { CallbackReconnect(payload); });
    TarvelNotificationQueue::sharedNotificationQueue()->schedule();
}

Net::~Net() {
    engine::Scheduler::instance().unscheduleAll(this);
    stop();
    TarvelNotificationQueue::sharedNotificationQueue()->unschedule();
}

void Net::end() {
    engine::Scheduler::instance().unscheduleAll(this);
    stop();
    m_requestQueue->abandon();
    m_requestQueue->stopPump();
    m_keyPair.reset();
    m_failedExchanges = 0;
    m_gaveUp = false;
    bShowingAlert = false;
    TarvelNotificationQueue::sharedNotificationQueue()->forgetNotifications();
}

void Net::sendMessage(NotificationId id, json::Value body, bool toServer, bool showLoading) {
    if (toServer && carriesUserId(id) && (body.isObject() || body.isNull())) {
        body["user_id"] = json::decimal(netHooks().userId());
    }
    enqueue(id, json::write(body), toServer, showLoading);
}

void Net::sendLuaMessage(int command, const std::string& text, bool toServer, bool showLoading) {
    if (auto body = json::parse(text)) sendMessage(NotificationId(command), std::move(*body), toServer, showLoading);
}

void Net::startConnect(const std::string& address) {
    const auto entry = SMessagStruct::connectTo(address.empty() ? m_connectServer : address);
    if (m_requestQueue->push(entry, RequestQueue::Place::Front)) post(Event::SendNextRequest);
}

void Net::GetEncryptKey() {
    // Asked for by the login page, a new login or a lost session: earlier failures say nothing of this one, and the
    // login page's first retry comes after the first pause.
    m_failedExchanges = 0;
    sendMessage(Command::KeyExchange, json::object({{"pub_key", {}}}), true, true);
}

bool Net::isServerForward(Command command) {
    return tarvel::isServerForward(command);
}

bool Net::isAwaitingAnswer() const {
    // In this order: the receive thread ends a flight while it is handling the frame.
    return (m_requestQueue->inFlight() && !m_connectionLost) || m_handlingFrame;
}

bool Net::isIdle() const {
    return !isAwaitingAnswer() && TarvelNotificationQueue::sharedNotificationQueue()->isEmpty();
}

bool Net::hasGivenUp() const {
    return m_gaveUp && !bShowingAlert && isIdle();
}

std::vector<int> Net::queuedCommands() const {
    return m_requestQueue->commands();
}

std::vector<std::pair<int, std::string>> Net::queuedRequests() const {
    return m_requestQueue->requests();
}

void Net::answeredWithoutServer(Command command) {
    withdrawUnsent(command);
}

void Net::withdrawUnsent(Command command) {
    if (m_requestQueue->takeUnsent(command)) postToMainThread(Event::SendNextRequest);
}

void Net::enqueue(NotificationId id, std::string text, bool toServer, bool showLoading) {
    SMessagStruct entry{SMessagStruct::Kind::Request, id.number(), std::move(text), showLoading, toServer};
    const auto place = toServer && id == Command::Resume ? RequestQueue::Place::Front : RequestQueue::Place::Back;
    if (m_requestQueue->push(std::move(entry), place)) postToMainThread(Event::SendNextRequest);
    // The pump comes a tick or two later, and a second tap in this frame, on a buy button say, would send the request
    // again: the cover that blocks it goes up now, with a connection or before one, as right after the background,
    // when the connection is made again only once the pump runs. Never over the alert, which must stay within reach.
    if (toServer && showLoading && std::this_thread::get_id() == m_mainThread && !bShowingAlert) {
        post(Event::ShowCover);
    }
}

void Net::CallbackstartNetRequest() {
    using Action = RequestQueue::Step::Action;
    const auto [action, entry] = m_requestQueue->next(m_socket_driver != nullptr);
    if (action == Action::Wait) return;

    if (action == Action::Stop) {
        // Run empty, the cover drops a tick or two later, with what the last answer brought, unless a request sent
        // meanwhile raised it again. Stopped for want of a connection, it stays while a request that asked for it
        // waits, since the connection is on its way, or a failed key exchange waits for its next try: a tap meanwhile
        // would queue another purchase, paid for once the keys are made. Only the alert, which comes after a few
        // tries, or the login page gives up on it. It drops now on the login page, where the player may pick another
        // realm while the keys wait to be made again.
        const bool givesWay = entry && netHooks().homeInitModule() == ModuleName::SCENE_LOGIN;
        postToMainThread(givesWay ? Event::HideCover : Event::CoverMayDrop);
        postToMainThread(Event::RequestQueueDrained);
        return;
    }
    if (entry->showCover) {
        post(Event::ShowCover);
    } else if (!m_requestQueue->awaitsCover()) {
        post(Event::HideCover);  // unless a request further back raised it when it was sent
    }
    if (!entry->toServer) {
        echo(*entry);
    } else if (entry->kind == SMessagStruct::Kind::Connect) {
        setConnectServer(entry->body);
        start();
    } else {
        write(*entry);
    }
}

void Net::echo(const SMessagStruct& entry) {
    const bool hasBody = entry.body != json::write(json::Value());
    answerLocally(entry, hasBody ? std::optional(entry.body) : std::nullopt);
}

void Net::answerLocally(const SMessagStruct& entry, std::optional<std::string> text) {
    m_requestQueue->removeLocal(entry);
    postToMainThread(NotificationId(entry.command), std::move(text));
    postToMainThread(Event::SendNextRequest);
}

void Net::write(const SMessagStruct& entry) {
    tarvel::RequestMessage request{static_cast<Command>(entry.command)};
    request.checkCode = tarvel::isPreLogin(request.command) ? deployment().preLoginCheckCode : netHooks().checkCode();
    request.userId = netHooks().userId();
    request.text =
        request.command == Command::KeyExchange ? json::write(json::object({{"pub_key", getLocalKey()}})) : entry.body;

    // In flight before it is written, so that its answer cannot come first; and numbered as when it was first sent.
    request.sequence = m_requestQueue->beginFlight(entry, engine::clock::steadyMilliseconds());
    const auto frame = tarvel::packRequest(request, m_requestQueue->sessionKey());
    if (!frame) {
        engine::log::info("Request {} was not sent: there is no session key", entry.command);
        m_requestQueue->cancelFlight();
        answerLocally(entry, kUnreadableAnswer);
        return;
    }

    if (m_socket_driver->SendData(frame->data(), frame->size(), kWriteTimeoutMilliseconds) == std::ssize(*frame)) {
        engine::log::debug("Sending {}", entry.command);
        if (m_sendMonitor) m_sendMonitor(request.command, entry.body);
        return;
    }
    engine::log::info("Request {} could not be written; reconnecting", entry.command);
    m_requestQueue->loseFlight();
    m_requestQueue->push(SMessagStruct::connectTo(m_connectServer), RequestQueue::Place::Front);
    postToMainThread(Event::SendNextRequest);
}

void Net::stopNetRequest() {
    m_requestQueue->stopPump();
    announceStop();
}

void Net::announceStop() {
    postToMainThread(Event::HideCover);
    postToMainThread(Event::RequestQueueDrained);
}

std::string Net::getLocalKey() {
    m_keyPair = std::make_unique<tarvel::RsaKeyPair>();
    return m_keyPair->publicKeyText();
}

void Net::storeEncryptKey(engine::Object* payload) {
    if (!m_keyPair) return;  // no exchange is waiting for this answer

    const auto keyPair = std::move(m_keyPair);
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (answer && answer->ok()) {
        auto key = keyPair->openSessionKey(json::getString(answer->body, "encrypt_key"));
        const bool opened = !key.empty();
        m_requestQueue->setSessionKey(std::move(key));
        if (opened) {
            m_failedExchanges = 0;
            cancelExchangeRetry();
            return;
        }
    } else if (answer) {
        showErrorTip(answer->ret);
    }
    exchangeKeysAgain();
}

// An exchange that was refused, damaged or gave a key that cannot be opened leaves the two sides without a key they
// share: the server may even hold one that this side never learnt. Nothing queued can be sent until the exchange
// succeeds, so it goes first again, on a fresh connection and after a pause that grows while it keeps failing. Off the
// login page the player waits under the cover meanwhile, so it is tried as a connection that cannot be made: five
// times, then three more behind the alert, and then the game gives up and goes back to the login page. There the
// player may pick another realm between the tries, and it is tried until one works.
void Net::exchangeKeysAgain() {
    // A retry still to come, as when a return from the background tried meanwhile, gives way to this failure's own:
    // behind an alert, whichever it is, only OK tries again, and once given up only a login.
    cancelExchangeRetry();
    const int earlierFailures = m_failedExchanges++;
    const bool onLoginPage = netHooks().homeInitModule() == ModuleName::SCENE_LOGIN;
    if (!onLoginPage && earlierFailures > kLastAskedRetry) {
        engine::log::info("The key exchange failed {} times in a row; giving up", m_failedExchanges);
        stop();
        giveUp();
        return;
    }

    stop();
    SMessagStruct exchange{SMessagStruct::Kind::Request, static_cast<int>(Command::KeyExchange),
                           json::write(json::object({{"pub_key", {}}})), true, true};
    // Without a connection the pump stops at it, and everything behind it waits.
    if (m_requestQueue->push(std::move(exchange), RequestQueue::Place::Front)) postToMainThread(Event::SendNextRequest);
    if (bShowingAlert) {
        // Another alert came first: its OK leads on, and the exchange waits at the front for the connection that
        // follows. The cover drops, or it would hide that OK.
        engine::log::info("The key exchange failed behind an alert; it waits for OK");
        postToMainThread(Event::HideCover);
        return;
    }
    if (!onLoginPage && earlierFailures > kLastSilentRetry) {
        // OK connects again, and the exchange goes first.
        engine::log::info("The key exchange failed {} times in a row; asking the player", m_failedExchanges);
        reportConnectionFailure();
        return;
    }
    const float pause =
        std::min(kLongestExchangePause, kFirstExchangePause * static_cast<float>(1 << std::min(earlierFailures, 6)));
    engine::log::info("The key exchange failed; trying again in {} s", pause);
    engine::Scheduler::instance().scheduleOnce(this, kExchangeAgainKey, pause, [this] {
        if (!m_socket_driver) startConnect();
    });
}

void Net::cancelExchangeRetry() {
    engine::Scheduler::instance().unschedule(this, kExchangeAgainKey);
}
