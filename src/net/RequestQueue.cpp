/*
 * Keeps the entries in order and moves them through one cycle under a lock: push() adds, next()
 * picks the front, beginFlight() marks it as being sent and completeFlight() removes it. An entry
 * stays queued while in flight, so after a lost connection clearing the flight is enough for it to
 * be sent again. The flight refers to its entry by serial, since an insertion at the front shifts
 * positions.
 */
#include "net/RequestQueue.h"

#include <algorithm>
#include <utility>

SMessagStruct SMessagStruct::connectTo(std::string address) {
    return {Kind::Connect, static_cast<int>(Command::Connect), std::move(address), true, true};
}

bool RequestQueue::push(SMessagStruct entry, Place place) {
    const std::lock_guard lock(m_mutex);
    entry.serial = ++m_lastSerial;
    m_entries.insert(place == Place::Front ? m_entries.begin() : m_entries.end(), std::move(entry));
    if (m_pump != Pump::Idle) return false;
    // Marked under the same lock, so that a second push before the first next() returns false and
    // the pump is not started twice.
    m_pump = Pump::Starting;
    return true;
}

RequestQueue::Step RequestQueue::next(bool hasTransport) {
    const std::lock_guard lock(m_mutex);
    m_pump = Pump::Idle;
    if (m_entries.empty()) return {Step::Action::Stop, {}};

    const SMessagStruct& front = m_entries.front();
    const bool isRequest = front.kind == SMessagStruct::Kind::Request;
    if (isRequest && front.toServer && !hasTransport) return {Step::Action::Stop, front};

    m_pump = Pump::Running;
    // With a flight open even a local request waits, while a connect order goes through. Wait
    // leaves the pump Running, so a push meanwhile returns false.
    return isRequest && m_flight ? Step{Step::Action::Wait, {}} : Step{Step::Action::Process, front};
}

void RequestQueue::stopPump() {
    const std::lock_guard lock(m_mutex);
    m_pump = Pump::Idle;
}

void RequestQueue::removeLocal(const SMessagStruct& entry) {
    const std::lock_guard lock(m_mutex);
    finish(entry.serial);
}

void RequestQueue::connected(const std::string& address) {
    const std::lock_guard lock(m_mutex);
    m_failures = 0;
    if (m_entries.empty()) return;
    const SMessagStruct& front = m_entries.front();
    // With orders for A and then B queued, connecting to A removes only the first; the one for B
    // stays for its turn.
    if (front.kind == SMessagStruct::Kind::Connect && front.body == address) m_entries.pop_front();
}

void RequestQueue::abandon() {
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_flight.reset();
    m_failures = 0;
}

void RequestQueue::dropRequestsToServer() {
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_entries, [](const SMessagStruct& entry) {
        return entry.kind == SMessagStruct::Kind::Request && entry.toServer;
    });
    // A flight left open without its entry would hold next() at Wait for later requests.
    m_flight.reset();
}

bool RequestQueue::takeUnsent(Command command) {
    const std::lock_guard lock(m_mutex);
    // The serial tells two requests of one command apart: with the first in flight, the second is
    // taken.
    const auto unsent = std::ranges::find_if(m_entries, [&](const SMessagStruct& entry) {
        return entry.kind == SMessagStruct::Kind::Request && entry.toServer &&
               entry.command == static_cast<int>(command) && !(m_flight && m_flight->serial == entry.serial);
    });
    if (unsent == m_entries.end()) return false;
    finish(unsent->serial);
    if (m_pump != Pump::Idle) return false;
    m_pump = Pump::Starting;
    return true;
}

std::uint32_t RequestQueue::beginFlight(const SMessagStruct& entry, std::int64_t nowMilliseconds) {
    const std::lock_guard lock(m_mutex);
    m_flight = Flight{static_cast<Command>(entry.command), entry.serial, nowMilliseconds};
    const auto queued = find(entry.serial);
    // The entry may have left the queue since next() copied it; the flight opens all the same and
    // uses up a fresh number.
    if (queued == m_entries.end()) return ++m_lastSequence;
    // Zero means never sent. The first sending of all gets 201, and a repeat of that request gets
    // 201 again.
    if (queued->sequence == 0) queued->sequence = ++m_lastSequence;
    return queued->sequence;
}

std::optional<RequestQueue::Completed> RequestQueue::completeFlight(Command command) {
    const std::lock_guard lock(m_mutex);
    // An answer under another command leaves the flight open.
    if (!m_flight || m_flight->command != command) return std::nullopt;

    const Flight flight = *std::exchange(m_flight, std::nullopt);
    const auto entry = find(flight.serial);
    // Read before finish() erases the entry; an entry already gone counts as not lost.
    const bool answerLost = entry != m_entries.end() && entry->answerLost;
    finish(flight.serial);
    return Completed{flight.sentAt, answerLost};
}

void RequestQueue::cancelFlight() {
    const std::lock_guard lock(m_mutex);
    m_flight.reset();
}

void RequestQueue::loseFlight() {
    const std::lock_guard lock(m_mutex);
    if (!m_flight) return;
    // Nothing clears this mark, so it outlasts further sendings until completeFlight() reports it.
    if (const auto entry = find(m_flight->serial); entry != m_entries.end()) entry->answerLost = true;
    m_flight.reset();
}

std::optional<Command> RequestQueue::inFlight() const {
    const std::lock_guard lock(m_mutex);
    return m_flight ? std::optional(m_flight->command) : std::nullopt;
}

bool RequestQueue::awaitsCover() const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_entries, [](const SMessagStruct& entry) {
        return entry.kind == SMessagStruct::Kind::Request && entry.toServer && entry.showCover;
    });
}

int RequestQueue::countFailure(int limit) {
    const std::lock_guard lock(m_mutex);
    // With a limit of 3, calls in a row return 0, 1, 2, 3, 4 and then 0 again.
    return std::exchange(m_failures, m_failures > limit ? 0 : m_failures + 1);
}

void RequestQueue::resetFailures() {
    const std::lock_guard lock(m_mutex);
    m_failures = 0;
}

std::string RequestQueue::sessionKey() const {
    const std::lock_guard lock(m_mutex);
    return m_sessionKey;
}

void RequestQueue::setSessionKey(std::string key) {
    const std::lock_guard lock(m_mutex);
    m_sessionKey = std::move(key);
}

std::vector<int> RequestQueue::commands() const {
    const std::lock_guard lock(m_mutex);
    std::vector<int> commands;
    for (const auto& entry : m_entries) commands.push_back(entry.command);
    return commands;
}

std::vector<std::pair<int, std::string>> RequestQueue::requests() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::pair<int, std::string>> requests;
    for (const auto& entry : m_entries) requests.emplace_back(entry.command, entry.body);
    return requests;
}

// The caller must hold the lock, as for finish(): the mutex is not recursive.
std::deque<SMessagStruct>::iterator RequestQueue::find(std::uint64_t serial) {
    return std::ranges::find(m_entries, serial, &SMessagStruct::serial);
}

void RequestQueue::finish(std::uint64_t serial) {
    std::erase_if(m_entries, [serial](const SMessagStruct& entry) { return entry.serial == serial; });
    // Reset even when no entry had this serial.
    m_failures = 0;
}
