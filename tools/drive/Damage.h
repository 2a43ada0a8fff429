#pragma once

#include <functional>
#include <string>

#include "base/Json.h"

namespace drive {

class Session;
struct Options;

/// Damages a stored file of the game or of the server between two runs, as a crash, a full disk or a failing card
/// leaves it: cut short, zeroed or filled with noise. The next start must either refuse the file with a message that
/// names it, and get back all that the player owned once the file is put back, or fall back on what the game ships
/// and say so, naming the file, and play on. Taking the file for a new one without a word fails, and so does losing
/// anything that lay in a file that could still be read. Failures throw Failure.
///
/// What is known about a damage outlives the run that made it: it goes from one run to the next as JSON.
class Damage {
public:
    /// Gives a random number below its argument.
    using Below = std::function<int(int)>;

    explicit Damage(json::Value carried = {}) : m_state(std::move(carried)) {}
    const json::Value& carried() const { return m_state; }

    /// Before the first login of a run that damages files: the server offers an update of a table and a script, so
    /// that there is a download to damage.
    void offerUpdate(Session& session);
    bool hasOffered() const;
    /// After the first login: the update is in use.
    void checkUpdateInUse(Session& session);

    /// On the home page, with nothing awaiting an answer: kills the server and damages one file. `told` is what the
    /// game knows of the player's totals. The caller then ends the game and starts both again.
    void damageOne(Session& session, const json::Value& told, const Below& below);

    /// Before the next session starts. When a server's file was damaged, starts the server alone on it and sees what
    /// it makes of it: a refusal must name the file and leave it as it was, and the file is then put back. When the
    /// game's was, its warning is expected.
    static void beforeStart(json::Value& carried, Options& options);
    /// Whether a damage waits to be checked, and of which file, as a path under the data folder.
    bool pending() const;
    std::string damagedFile() const;
    /// Throws what the server alone showed to be wrong.
    void checkBeforeLogin() const;
    /// Before the login that follows a damage of the account: a sign-in that must be refused. True when the file has
    /// been put back, and the game is to be started again.
    bool beforeLogin(Session& session);
    /// After the login that follows a damage: what the game and the server made of it.
    void checkAfterLogin(Session& session);

    /// "settings.json was zeroed", of the damage that waits to be checked.
    std::string what() const;
    /// "3 files damaged (1 refused, 1 fallen back, 1 harmless)".
    std::string summary() const;
    int count() const;

private:
    static bool warned(Session& session, const std::string& name);
    void checkWarned(Session& session, const std::string& name);
    void checkKeptBeside(Session& session, const std::string& name);
    void checkSamePlayer() const;
    void checkDownloadsKept(Session& session);
    void checkTotals(Session& session);
    void count(const char* outcome);

    json::Value m_state;
};

}  // namespace drive
