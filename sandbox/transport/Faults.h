#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "base/Command.h"
#include "base/Json.h"
#include "base/RetCode.h"
#include "sandbox/core/Random.h"

namespace sandbox {

// What goes wrong with one answer, on purpose.
struct Fault {
    enum class Drop { No, BeforeHandling, AfterHandling };

    std::optional<RetCode> refusal;  // in place of handling the request
    Drop drop = Drop::No;            // the connection closes instead of answering
    bool unremembered = false;       // a repeat of the request is done again, as by a server that keeps no answers
    std::optional<std::string> text;
    bool damage = false;
    bool mangle = false;
    int delayMs = 0;
    int pieces = 1;
    std::uint64_t dice = 0;  // seeds the mangling
};

// The faults that tests have ordered.
class Faults {
public:
    void order(const json::Value& arguments);
    // From now on this share of the answers gets a random fault. Whether an answer gets one, and which, follows from
    // the seed and from the answer's place among those to its command since: not from when it comes beside the
    // answers to other commands, which the client's threads and the server's clock decide.
    void turnHostile(double share, std::uint64_t seed);

    // The fault for the request at hand; a harmless one when none is due.
    Fault take(Command command);
    // Drops a key, swaps a type, shortens a list or puts in an extreme value, somewhere in the answer, as the fault's
    // dice say.
    static void mangle(json::Value& answer, const Fault& fault);
    int hostileCount() const { return m_hostileCount; }

private:
    struct Order {
        std::optional<Command> command;
        int times;
        Fault fault;
    };

    Fault randomFault(Random& dice);

    std::deque<Order> m_orders;
    double m_hostileShare = 0;
    std::uint64_t m_hostileSeed = 0;
    std::map<Command, std::uint64_t> m_hostileAnswers;  // to each command since the seed was given
    int m_hostileCount = 0;
};

}  // namespace sandbox
