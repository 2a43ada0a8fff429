#pragma once

#include <functional>
#include <map>
#include <string>

#include "sandbox/core/Request.h"

namespace sandbox {

// A battle against another player outside the arenas, once its result is in.
struct Challenge {
    // Where the client says that it began. Nothing has checked that.
    enum class Kind { Tavern = 1, Revenge = 4, TavernBrawl = 6, BrawlChallenge = 7, BrawlRevenge = 8 };

    Player& challenger;
    Player& rival;
    Kind kind;
    bool won;
};

// A constant of this type in a feature's file joins in every result: after the energy, the prizes and the streaks, and
// before the answer gets its "award" and its two figures. It may give, add fields to the answer, or refuse.
struct ChallengeRule {
    using Rule = std::function<void(Request&, const Challenge&)>;

    ChallengeRule(const char* name, Rule rule) { all()[name] = std::move(rule); }

    static std::map<std::string, Rule>& all() {
        static std::map<std::string, Rule> rules;
        return rules;
    }
};

}  // namespace sandbox
