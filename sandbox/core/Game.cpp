/*
 * Runs a client's commands against the world and keeps its days and timers moving. A command first
 * meets the kept answers, then tick(), then its route; run() calls the handler in one transaction
 * and turns refusals and exceptions into an answer with "ret". control() offers the same path by
 * name, adds trial runs that are undone afterwards, and runs named controls. Day ends and timers
 * run from tick(), which handle() and the named controls call before their own work.
 */
#include "sandbox/core/Game.h"

#include <algorithm>
#include <stdexcept>

#include "base/ValueCommands.h"
#include "engine/core/Log.h"
#include "sandbox/core/Request.h"
#include "sandbox/core/Roles.h"

namespace sandbox {
namespace {

// The last day that has been opened; tick() compares it with the world's day number.
struct Calendar {
    int currentDay = 0;
    STORED_AS("calendar", currentDay)
};

// The answers to the latest commands that gave or took value, kept with the player, so that they are committed with
// what the command changed. Only the last few of the current session are kept: a client has one request in flight,
// and sends only that one again. A new session's first such command forgets the others.
struct Answered {
    struct Entry {
        std::uint64_t session = 0;
        std::uint32_t sequence = 0;
        int command = 0;
        json::Value answer;
        STORED(session, sequence, command, answer)
    };
    static constexpr std::size_t kept = 8;

    std::vector<Entry> entries;
    STORED_AS("answered", entries)

    const json::Value* find(Command command, const Sending& sending) const {
        const auto entry = std::ranges::find_if(entries, [&](const Entry& each) {
            // All three must agree: the same sequence from another session, or with another
            // command, is a new request.
            return each.session == sending.session && each.sequence == sending.sequence &&
                   each.command == static_cast<int>(command);
        });
        return entry == entries.end() ? nullptr : &entry->answer;
    }

    void remember(Command command, const Sending& sending, const json::Value& answer) {
        std::erase_if(entries, [&](const Entry& each) { return each.session != sending.session; });
        // Room is made before the push: of 8 entries the oldest goes, 7 stay, and the new one
        // makes 8 again.
        if (entries.size() >= kept) entries.erase(entries.begin(), entries.end() - (kept - 1));
        entries.push_back({sending.session, sending.sequence, static_cast<int>(command), answer});
    }
};

json::Value withResult(json::Value fields, RetCode code) {
    fields["ret"] = static_cast<int>(code);
    return fields;
}

}  // namespace

// The timers count from now, so each first runs a period after the start, not at once.
Game::Game(WorldOptions options)
    : m_world(std::move(options)), m_timersRunAt(Rules::all().timers.size(), m_world.now()) {
    if (!m_world.players().empty()) return;
    try {
        m_world.transact([&] {
            // Without this, the first tick() would take day 0 for a past day and run the day end
            // on a world just made.
            m_world.state<Calendar>().currentDay = m_world.dayNumber();
            populate(m_world);
        });
    } catch (const Refusal& refusal) {
        throw std::runtime_error(fmt::format("cannot fill the world: code {}; do the design tables have every row?",
                                             static_cast<int>(refusal.code)));
    }
}

bool Game::needsSession(Command command) {
    const auto route = Rules::all().routes.find(command);
    return route == Rules::all().routes.end() || route->second.access != Rules::Access::Anyone;
}

json::Value Game::handle(Command command, PlayerId from, const json::Value& body, std::optional<Sending> sending) {
    // Sequence 0, or a command outside the value commands, is neither looked up nor remembered.
    if (!sending || sending->sequence == 0 || !findValueCommand(command)) sending.reset();
    // This comes before tick() and the handler, so a repeated command gives or takes nothing a
    // second time.
    if (const auto* player = sending ? m_world.find(from) : nullptr) {
        if (const auto* earlier = player->state<Answered>().find(command, *sending)) {
            engine::log::info("command {} came again under sequence {}: answered as before", static_cast<int>(command),
                              sending->sequence);
            return *earlier;
        }
    }
    tick();
    const auto route = Rules::all().routes.find(command);
    if (route == Rules::all().routes.end()) {
        engine::log::info("no handler for command {}", static_cast<int>(command));
        return withResult({}, RetCode::E_FAIL);
    }
    const Rules::Route& chosen = route->second;
    if (chosen.access == Rules::Access::Role && !m_world.find(from)) return withResult({}, RetCode::E_INVALID_PLAYER);

    auto answer = run(
        [&](Request& request) {
            if (from != 0) request.player().lastSeenAt = request.now();
            chosen.handler(request);
        },
        from, body,
        sending && chosen.access == Rules::Access::Role ? std::optional(Remembered{command, *sending}) : std::nullopt);
    // A repeat answered above has returned already, so it is not counted twice.
    if (findValueCommand(command) && json::getInt(answer, "ret") == 0) ++m_done[static_cast<int>(command)];
    if (command == Command::GameLogin) m_latestPlayer = json::getUInt64(answer, "user_id", m_latestPlayer);
    return answer;
}

json::Value Game::tryOut(const std::vector<std::pair<Command, json::Value>>& requests, PlayerId from) {
    // Routes are checked for the whole list first; the at() below relies on it.
    for (const auto& [command, body] : requests) {
        const auto route = Rules::all().routes.find(command);
        if (route == Rules::all().routes.end()) return withResult({}, RetCode::E_FAIL);
        if (route->second.access == Rules::Access::Role && !m_world.find(from)) {
            return withResult({}, RetCode::E_INVALID_PLAYER);
        }
    }
    // Thrown once the answer is made, so that the transaction is undone as a refusal's would be. The dice are not
    // stored with the world, so they are put back by hand.
    struct Undo {};
    const Random dice = m_world.random();
    json::Value answer;
    try {
        m_world.transact([&] {
            for (const auto& [command, asked] : requests) {
                json::Value body = asked;
                // Passes the factor from the previous answer on to the next request, unless that
                // one names its own. The requests share one transaction, so the second sees what
                // the first changed.
                if (!json::has(body, "random_factor") && json::has(answer, "random_factor")) {
                    body["random_factor"] = answer["random_factor"];
                }
                Request request(m_world, from == 0 ? nullptr : &m_world.edit(from), body);
                Rules::all().routes.at(command).handler(request);
                answer = withResult(std::move(request.answer), request.result);
                if (request.result != RetCode::OK) break;
            }
            // Reached on success too; the answer lives outside the transaction and so survives the
            // undoing.
            throw Undo{};
        });
    } catch (const Undo&) {
    } catch (const Refusal& refusal) {
        answer = withResult(refusal.fields, refusal.code);
    } catch (const std::exception& error) {
        engine::log::error("a handler failed on trial: {}", error.what());
        answer = withResult({}, RetCode::E_SYSERR);
    }
    m_world.random() = dice;
    return answer;
}

json::Value Game::control(const std::string& name, const json::Value& arguments) {
    if (name == "ask" || name == "try") {
        const Command command{json::getInt(arguments, "command")};
        const PlayerId from = needsSession(command) ? subjectOf(arguments) : 0;
        const json::Value body = json::member(arguments, "body");
        // No Sending is passed, so asking twice runs the command twice.
        if (name == "ask") return handle(command, from, body);
        std::vector<std::pair<Command, json::Value>> requests;
        if (const json::Value& first = json::member(arguments, "first"); first.isObject()) {
            requests.emplace_back(Command{json::getInt(first, "command")}, json::member(first, "body"));
        }
        requests.emplace_back(command, body);
        return tryOut(requests, from);
    }
    if (name == "done") {
        auto counts = json::object();
        for (const auto& [command, times] : m_done) counts[std::to_string(command)] = times;
        return counts;
    }
    const auto control = Rules::all().controls.find(name);
    if (control == Rules::all().controls.end()) throw std::runtime_error("there is no such control");
    tick();
    auto result = run(control->second, subjectOf(arguments), arguments);
    if (const int code = json::getInt(result, "ret")) throw std::runtime_error(fmt::format("refused with {}", code));
    // If the control made a day end or a timer due, it runs before the result goes back.
    tick();
    result.removeMember("ret");
    return result;
}

PlayerId Game::subjectOf(const json::Value& arguments) const {
    // Without a "user_id" the player of the latest login is meant.
    return json::getUInt64(arguments, "user_id", m_latestPlayer);
}

json::Value Game::run(const Rules::Handler& handler, PlayerId from, const json::Value& body,
                      std::optional<Remembered> remembered) {
    try {
        json::Value answer;
        m_world.transact([&] {
            Request request(m_world, from == 0 ? nullptr : &m_world.edit(from), body);
            handler(request);
            answer = withResult(std::move(request.answer), request.result);
            // A thrown refusal never gets here, so its answer is not kept and a resend runs the
            // handler again. A code set in request.result without a throw does get here, and is
            // committed and kept.
            if (remembered && from != 0) {
                m_world.edit(from).state<Answered>().remember(remembered->command, remembered->sending, answer);
            }
        });
        return answer;
    } catch (const Refusal& refusal) {
        return withResult(refusal.fields, refusal.code);
    } catch (const std::exception& error) {
        engine::log::error("a handler failed: {}", error.what());
        return withResult({}, RetCode::E_SYSERR);
    }
}

void Game::tick() {
    m_world.readClock();
    const auto& rules = Rules::all();
    // Several missed days are closed in one go: from day 10 to day 13 the hooks run once, and
    // currentDay becomes 13.
    if (m_world.state<Calendar>().currentDay < m_world.dayNumber()) {
        attempt("the end of the day", [&] {
            for (const auto& hook : rules.dayEnd) hook(m_world);
            m_world.forgetToday();
            // Written last, in the hooks' own transaction: if a hook fails, the day stays open and
            // the next tick() tries again.
            m_world.state<Calendar>().currentDay = m_world.dayNumber();
        });
    }
    for (std::size_t i = 0; i < rules.timers.size(); ++i) {
        if (m_world.now() - m_timersRunAt[i] < rules.timers[i].period) continue;
        // Set before the attempt, so a failing timer waits a full period instead of running at
        // every tick. Missed periods do not add up: after three and a half, it runs once.
        m_timersRunAt[i] = m_world.now();
        attempt("a timer", [&] { rules.timers[i].hook(m_world); });
    }
}

// Failures stop here, so a hook that throws does not cost the player the command that set off the
// tick.
void Game::attempt(const char* what, const std::function<void()>& change) {
    try {
        m_world.transact(change);
    } catch (const Refusal& refusal) {
        engine::log::error("{} was refused with {}", what, static_cast<int>(refusal.code));
    } catch (const std::exception& error) {
        engine::log::error("{} failed: {}", what, error.what());
    }
}

}  // namespace sandbox
