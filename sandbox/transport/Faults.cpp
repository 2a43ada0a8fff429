/*
 * Decides which answers go wrong, and how. Orders are queued with their own counts and take()
 * spends them first; when none fits, hostile mode may draw a random fault from seeded dice. take()
 * only describes the fault, so its caller has to carry it out, and mangle() does so for an
 * answer's body. The same seed and the same sequence of requests to a command give the same
 * faults.
 */
#include "sandbox/transport/Faults.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace sandbox {
namespace {

// Lists every value below the parent, at any depth, but not the parent itself. The pointers hold
// only until the tree changes.
void collectBelow(json::Value& parent, std::vector<json::Value*>& values) {
    for (auto& child : parent) {
        values.push_back(&child);
        collectBelow(child, values);
    }
}

const std::vector<json::Value>& oddValues() {
    using Limits = std::numeric_limits<int>;
    static const std::vector<json::Value> values{
        json::Value(),
        0,
        -1,
        1,
        1000,
        Limits::max(),
        Limits::min(),
        std::numeric_limits<std::uint64_t>::max(),
        1e300,
        true,
        "",
        "-1",
        "99999999999999999999999",
        "%s%n%d",
        "\xe4\xb8",
        "\xff\xfe",
        std::string(3000, 'W'),
        Json::arrayValue,
        Json::objectValue,
    };
    return values;
}

}  // namespace

void Faults::order(const json::Value& arguments) {
    // A missing, zero or negative count still means once.
    Order order{.times = std::max(1, json::getInt(arguments, "times"))};
    if (json::has(arguments, "command")) order.command = Command{json::getInt(arguments, "command")};

    auto& fault = order.fault;
    if (json::has(arguments, "refuse")) fault.refusal = RetCode{json::getInt(arguments, "refuse")};
    if (json::has(arguments, "text")) fault.text = json::getString(arguments, "text");
    if (json::has(arguments, "drop")) {
        // Any text other than "after" drops the connection before the request is handled.
        fault.drop =
            json::getString(arguments, "drop") == "after" ? Fault::Drop::AfterHandling : Fault::Drop::BeforeHandling;
    }
    fault.unremembered = !json::getBool(arguments, "remember", true);
    fault.damage = json::getBool(arguments, "damage");
    fault.delayMs = json::getInt(arguments, "delay");
    fault.pieces = std::max(1, json::getInt(arguments, "split"));
    m_orders.push_back(std::move(order));
}

void Faults::turnHostile(double share, std::uint64_t seed) {
    m_hostileShare = share;
    m_hostileSeed = seed;
    // Places count from zero again, so turning hostile with the same seed repeats the same faults.
    // The total in hostileCount() goes on.
    m_hostileAnswers.clear();
}

Fault Faults::take(Command command) {
    // An order without a command takes on the one at hand and so fits every request. Among several
    // that fit, the oldest wins.
    const auto order =
        std::ranges::find_if(m_orders, [&](const Order& each) { return each.command.value_or(command) == command; });
    if (order == m_orders.end()) {
        // An answer that meets an order never gets here, so it takes no place in the hostile
        // count.
        if (m_hostileShare <= 0) return {};
        // The command in the high bits and the place in the low ones: no two answers share their dice.
        const std::uint64_t place = m_hostileAnswers[command]++;
        Random dice(m_hostileSeed ^ (std::uint64_t{static_cast<std::uint32_t>(command)} << 40) ^ place);
        return dice.chance(m_hostileShare) ? randomFault(dice) : Fault{};
    }
    // Copied first, because erasing a spent order destroys its fault.
    auto fault = order->fault;
    if (--order->times == 0) m_orders.erase(order);
    return fault;
}

Fault Faults::randomFault(Random& dice) {
    ++m_hostileCount;
    constexpr int firstCode = static_cast<int>(RetCode::E_PWDERR);
    constexpr int lastCode = static_cast<int>(RetCode::E_BANNED);
    // Of twenty equal outcomes, one each drops before, drops after and damages, two refuse, and
    // the other fifteen (75%) mangle.
    switch (dice.between(1, 20)) {
        case 1: return {.drop = Fault::Drop::BeforeHandling};
        case 2: return {.drop = Fault::Drop::AfterHandling};
        case 3: return {.damage = true};
        case 4:
        case 5: return {.refusal = RetCode{dice.between(firstCode, lastCode)}};
        default: {
            // Drawn in a statement of its own: within one expression the order of two draws would
            // be up to the compiler, and the seed with it.
            const std::uint64_t high = dice.next();
            return {.mangle = true, .dice = high << 32 | dice.next()};
        }
    }
}

void Faults::mangle(json::Value& answer, const Fault& fault) {
    Random dice(fault.dice);
    for (int round = dice.between(1, 3); round > 0 && !answer.empty(); --round) {
        // Collected anew each round, since the last change may have removed values that the old
        // pointers named.
        std::vector<json::Value*> values;
        collectBelow(answer, values);
        auto& victim = *dice.pick(values);
        // Filled lists and objects shrink six times in ten. Plain values have no branch of their
        // own below, so they are always replaced.
        const bool shrink = !victim.empty() && dice.chance(0.6);
        if (shrink && victim.isArray()) {
            // The new size is at most one less than the old, so at least one entry goes.
            victim.resize(dice.between(0, json::size(victim) - 1));
        } else if (shrink && victim.isObject()) {
            victim.removeMember(dice.pick(json::keys(victim)));
        } else {
            victim = dice.pick(oddValues());
        }
    }
}

}  // namespace sandbox
