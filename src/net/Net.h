#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "base/Notifications.h"

class RequestQueue;
struct SMessagStruct;

namespace tarvel {
struct AnswerMessage;
class RsaKeyPair;
class StreamSocketDriver;
}  // namespace tarvel

// Whether the waiting cover blocks input while a request is open.
enum class Cover { Shown, Hidden };

// Queues a request. Its answer arrives later as a notification under the same command, with the JSON text as payload.
void sendRequest(Command command, json::Value body = {}, Cover cover = Cover::Shown);
// Posts the event once every request queued before it has been answered. Any thread.
void postAfterRequests(Event event, Cover cover = Cover::Shown);
// Main thread. False while a push under this command is handed over: a frame that came under the number of no request
// in flight. Only a request's own answer may start a battle or apply a result, so the handlers that do either ask this
// first; a push is logged and set aside. What the game posts itself counts as asked.
bool answersOwnRequest(Command command);

// Observes the answers to the observer's own requests of this command, as answersOwnRequest() judges them.
template <class Observer, class Handler>
void observeOwnAnswers(Observer& observer, Command command, Handler handler) {
    observer.observe(command, [command, handler = std::move(handler)](engine::Object* payload) {
        if (answersOwnRequest(command)) handler(payload);
    });
}

// The one connection to the game server: it writes the queued requests one at a time, hands the answers to the main
// thread, and reconnects when the line drops. Main thread only, except where a comment says otherwise.
class Net : public Model<Net> {
public:
    static constexpr bool kKeepsNoRole = true;  // the connection and its queue serve whoever signs in
    Net();
    ~Net() override;

    // Any thread. A body bound for the server gets the player's "user_id". Without `toServer` the entry never leaves
    // the device: it comes back as its own notification when its turn comes. A request for the server that shows the
    // cover, sent on the main thread, raises it at once, and it stays up while any such request waits.
    void sendMessage(NotificationId id, json::Value body, bool toServer, bool showLoading);
    // The text goes out as it stands. (A template, so that `{}` means an empty JSON body.)
    void sendMessage(NotificationId id, const std::same_as<std::string> auto& text, bool toServer, bool showLoading) {
        enqueue(id, text, toServer, showLoading);
    }
    // Text that is not JSON is dropped.
    void sendLuaMessage(int command, const std::string& text, bool toServer, bool showLoading);

    // Moves to "host:port", or with no address reconnects to the current server, ahead of everything queued.
    void startConnect(const std::string& address = {});
    // Queues the key exchange.
    void GetEncryptKey();

    // Connects to the current server, blocking for up to five attempts.
    void start();
    // Closes the connection. The queue stays; a request in flight is written again on the next connection.
    void stop();
    void reStart() { start(); }
    void reconnectServer();
    // On coming back to the foreground: connects, then resumes the session or exchanges keys afresh.
    void checkReconnect();
    // For a host that starts another game in this process: closes the connection and forgets what is queued, what
    // waits to be handed over and any alert on screen, so that nothing of the game that ended reaches the next one.
    void end();

    const std::string& getConnectServer() const { return m_connectServer; }
    void setConnectServer(std::string address) { m_connectServer = std::move(address); }
    // The current server as "a.b.c.d:port"; nothing when its name cannot be resolved.
    std::optional<std::string> getIP() const;
    static bool isServerForward(Command command);

    // The network alerts, which the running scene asks for. Only one is on screen at a time.
    void showAlert();
    void UpdateClient();
    void TooNew();
    void UnValideSession();
    void KickDown();
    bool isShowingAlert() const { return bShowingAlert; }

    // For tools that step the clock by hand. While an answer is awaited only real time helps; otherwise running frames
    // does, until the layer is idle: nothing in flight, nothing about to be written, nothing left to hand over.
    bool isAwaitingAnswer() const;
    bool isIdle() const;
    // Idle after giving up on the server, with no attempt to connect since: the game connects again only when the
    // player logs in, and holds whatever was queued meanwhile until then. Not while a retry or a key exchange's pause
    // is still to come, nor behind the alert, which tries again at a tap.
    bool hasGivenUp() const;
    std::vector<int> queuedCommands() const;
    // With their bodies, as they will be written.
    std::vector<std::pair<int, std::string>> queuedRequests() const;
    // For tests that answer in the server's place, with no connection: the first request for the server queued under
    // this command counts as answered, and the pump moves on as after its answer, so that the cover drops unless
    // another covered request waits. Nothing happens when none is queued.
    void answeredWithoutServer(Command command);
    // The first request for the server queued under this command leaves the queue, unless it is in flight: one written
    // before a lost connection and queued again may still go. Nothing happens when none is queued.
    void withdrawUnsent(Command command);
    // Sees each request as it is written.
    using SendMonitor = std::function<void(Command command, const std::string& body)>;
    void setSendMonitor(SendMonitor monitor) { m_sendMonitor = std::move(monitor); }

    // An answer whose JSON holds more values than this is damaged. Each of its readers parses it on the main thread,
    // and a package's worth of zeros in an array takes 0.6 s and 100 MB. This is 25 times the 8,000 of the largest
    // answer that the local server sends, a veteran's hero list, and keeps a parse near a tenth of a second.
    static constexpr std::size_t kMostAnswerValues = 200'000;

private:
    // Stands in for an answer that could not be read. It is not valid JSON, so that observers see the parse fail.
    static constexpr const char* kUnreadableAnswer = "{ret:1}";
    // A connection that cannot be made, and a key exchange that keeps failing off the login page, by the number of
    // failures in a row before this one: tried again without a word, then behind the alert, then given up.
    static constexpr int kLastSilentRetry = 3;
    static constexpr int kLastAskedRetry = 6;
    static constexpr const char* kExchangeAgainKey = "exchange keys again";

    // Net.cpp: the pump.
    void enqueue(NotificationId id, std::string text, bool toServer, bool showLoading);
    void CallbackstartNetRequest();
    void echo(const SMessagStruct& entry);
    void answerLocally(const SMessagStruct& entry, std::optional<std::string> text);
    void write(const SMessagStruct& entry);
    void stopNetRequest();
    void announceStop();
    std::string getLocalKey();
    void storeEncryptKey(engine::Object* payload);
    void exchangeKeysAgain();
    // Main thread. Drops the next try of a failed key exchange, if one is to come.
    void cancelExchangeRetry();

    // NetConnection.cpp: connecting, and the transport's callbacks, which run on its receive thread.
    void CallbackreStart() { start(); }
    void onConnected(bool connected);
    // Any thread. Asks for the alert, whose OK connects again, and drops the cover so that OK stays within reach.
    static void reportConnectionFailure();
    // Empties the queue, drops any retry still to come and goes back to the login scene.
    void giveUp();
    int detectPacketSize(const char* data, unsigned length);
    void onReceived(const char* frame, unsigned length);
    void onError(int code);
    void handleFrame(std::string_view frame);
    bool interceptResult(const tarvel::AnswerMessage& answer);
    void completeRequest(Command command);

    // NetAlerts.cpp: the alerts and where their buttons lead.
    void alertOnce(const char* textKey, void (Net::*onOk)());
    void exitApp();
    void CallbackUpdateIpa();
    void CallbackReLoginRoutine();
    void CallbackReconnect(engine::Object* payload);
    void CallbackReLoginSuccess();

    std::unique_ptr<RequestQueue> m_requestQueue;  // all that is shared with other threads
    std::unique_ptr<tarvel::StreamSocketDriver> m_socket_driver;
    std::unique_ptr<tarvel::RsaKeyPair> m_keyPair;  // only between a key exchange and its answer
    int m_failedExchanges = 0;                      // in a row
    std::string m_connectServer;
    bool bShowingAlert = false;
    std::atomic<bool> m_handlingFrame = false;
    std::atomic<bool> m_connectionLost = false;
    bool m_gaveUp = false;  // since the last attempt to connect
    SendMonitor m_sendMonitor;
    const std::thread::id m_mainThread = std::this_thread::get_id();  // Net is made on the main thread
};
