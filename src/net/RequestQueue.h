#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Command.h"

// A request, a local event that waits its turn, or an order to connect.
struct SMessagStruct {
    enum class Kind : std::uint8_t { Request, Connect };

    static SMessagStruct connectTo(std::string address);

    Kind kind = Kind::Request;
    int command = 0;
    std::string body;  // JSON text, or "host:port"
    bool showCover = false;
    bool toServer = false;
    std::uint64_t serial = 0;    // given by the queue: other entries can be put in front of one that is in flight
    std::uint32_t sequence = 0;  // given at the first sending, and kept when the request is sent again
    bool answerLost = false;     // a connection ended while it was in flight
};

// The part of Net that its threads share: the entries, the pump's state, the request in flight, the retry counter and
// the session key. Every operation is atomic and calls nothing outside.
class RequestQueue {
public:
    enum class Place { Front, Back };

    struct Step {
        enum class Action { Stop, Wait, Process } action;
        std::optional<SMessagStruct> entry;  // the front entry, unless the queue is empty or the pump waits
    };

    // True when the pump was idle, so that the caller must start it.
    bool push(SMessagStruct entry, Place place);
    // What the pump does next. It is already marked idle for Stop, which comes when there is nothing to process.
    Step next(bool hasTransport);
    void stopPump();

    // These two also reset the retry counter. A connect entry goes only if it is at the front and for this server.
    void removeLocal(const SMessagStruct& entry);
    void connected(const std::string& address);
    // Empties the queue and resets the retry counter.
    void abandon();
    // Removes every request bound for the server; local entries and connect orders stay.
    void dropRequestsToServer();
    // Removes the first request for the server under this command that is not in flight, as if it had been answered.
    // True when the pump was idle, so that the caller must start it.
    bool takeUnsent(Command command);

    // Gives the sequence number to send the request under: the one it took when it was first sent, if it was.
    std::uint32_t beginFlight(const SMessagStruct& entry, std::int64_t nowMilliseconds);
    struct Completed {
        std::int64_t sentAt;  // the last time, on the steady clock
        bool answerLost;      // to an earlier sending
    };
    // If this command is in flight, removes its entry, resets the retry counter and says how its sending went.
    std::optional<Completed> completeFlight(Command command);
    // The request stays queued and will be written again.
    void cancelFlight();
    // The same, when the connection ends with no answer: the server may or may not have done what it asked.
    void loseFlight();
    std::optional<Command> inFlight() const;
    // Whether a request for the server that shows the waiting cover is queued or in flight.
    bool awaitsCover() const;

    // Counts one more failure and returns how many came before it. Past `limit` the count starts again.
    int countFailure(int limit);
    void resetFailures();

    std::string sessionKey() const;
    void setSessionKey(std::string key);

    std::vector<int> commands() const;
    // The command and body of each, in order.
    std::vector<std::pair<int, std::string>> requests() const;

private:
    enum class Pump { Idle, Starting, Running };

    struct Flight {
        Command command;
        std::uint64_t serial;
        std::int64_t sentAt;
    };

    std::deque<SMessagStruct>::iterator find(std::uint64_t serial);
    void finish(std::uint64_t serial);

    mutable std::mutex m_mutex;
    std::deque<SMessagStruct> m_entries;
    std::uint64_t m_lastSerial = 0;
    std::uint32_t m_lastSequence = 200;
    Pump m_pump = Pump::Idle;
    std::optional<Flight> m_flight;
    int m_failures = 0;
    std::string m_sessionKey;
};
