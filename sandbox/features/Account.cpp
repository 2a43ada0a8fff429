// Accounts, the server list, the login and role creation.

#include "sandbox/Handlers.h"
#include "sandbox/core/Roles.h"
#include "sandbox/core/Secrets.h"

namespace sandbox {
namespace {

constexpr std::size_t longestAccountName = 128;
constexpr std::size_t longestPassword = 128;
constexpr int zoneId = 1;

enum class ServerState { Maintenance = 5, Hot = 6, New = 7 };

struct Server {
    int id;
    const char* name;
    ServerState state;
};

// An account has one role on each, and all of them share the one world. The client preselects the last.
constexpr Server servers[] = {
    {1, "Emberfall", ServerState::Hot},
    {2, "Mistvale", ServerState::Maintenance},
    {3, "Dawnreach", ServerState::New},
};

// A name and password that lead to an account. Channel accounts need none: the channel vouches for them.
struct Credentials {
    std::string account;
    std::string salt;
    std::string digest;
    STORED(account, salt, digest)
};

struct Accounts {
    std::map<std::string, Credentials> named;
    std::set<std::string> known;
    STORED_AS("accounts", named, known)
};

void addCredentials(World& world, const std::string& name, const std::string& password, const std::string& account) {
    require(!name.empty(), RetCode::E_INVALID_USER_NAME);
    require(name.size() <= longestAccountName, RetCode::E_USER_NAME_TOO_LONG);
    require(password.size() <= longestPassword, RetCode::E_PWD_TOO_LONG);
    auto& accounts = world.state<Accounts>();
    require(!accounts.named.contains(name) && !accounts.known.contains(name), RetCode::E_NAME_EXISTED);
    const auto salt = secrets::hex(16);
    accounts.named[name] = {account, salt, secrets::digest(password, salt)};
}

const Credentials& checkCredentials(World& world, const std::string& name, const std::string& password) {
    const auto& named = world.state<Accounts>().named;
    const auto entry = named.find(name);
    require(entry != named.end(), RetCode::E_NOTFOUND);
    require(secrets::digest(password, entry->second.salt) == entry->second.digest, RetCode::E_PWDERR);
    return entry->second;
}

std::string addGuest(World& world, const std::string& password) {
    const auto name = "guest" + secrets::hex(6);
    addCredentials(world, name, password, name);
    return name;
}

void registerGenerated(Request& request) {
    request.reply({{"gen_user_name", addGuest(request.world, request.text("password"))}});
}

void makeGuest(Request& request) {
    const auto password = secrets::hex(16);
    request.reply({{"user_name", addGuest(request.world, password)}, {"password", password}});
}

void registerByName(Request& request) {
    const auto name = request.text("user_name");
    addCredentials(request.world, name, request.text("password"), name);
    request.reply({{"user_name", name}, {"password", request["password"]}});
}

void loginByName(Request& request) {
    checkCredentials(request.world, request.text("user_name"), request.text("password"));
    request.reply({{"user_name", request["user_name"]}, {"password", request["password"]}});
}

void bindAccount(Request& request) {
    addCredentials(request.world, request.text("user_name"), request.text("password"), request.player().account);
}

void listServers(Request& request) {
    request.answer["server_group"] = arrayOf(servers, [](const Server& server) {
        return json::object(
            {{"server_id", server.id}, {"server_name", server.name}, {"server_state", static_cast<int>(server.state)}});
    });
}

const Server& serverWithId(int id) {
    require(id >= 1 && id <= std::ssize(servers), RetCode::E_INVALID_OP);
    return servers[id - 1];
}

// A registered name needs its password as the token. Any other uid is an account from its first login on.
std::string accountOf(Request& request) {
    const auto uid = request.text("uid");
    require(!uid.empty(), RetCode::E_INVALID_USER_NAME);
    require(uid.size() <= longestAccountName, RetCode::E_USER_NAME_TOO_LONG);
    auto& accounts = request.world.state<Accounts>();
    if (accounts.named.contains(uid)) return checkCredentials(request.world, uid, request.text("token")).account;
    accounts.known.insert(uid);
    return uid;
}

const Player& addPlayer(World& world, const std::string& account, int serverId) {
    auto& player = world.addPlayer();
    player.account = account;
    player.serverId = serverId;
    if (world.options().veteran) {
        std::string name = "Veteran";
        for (int number = 2; world.findByName(name); ++number) name = "Veteran" + std::to_string(number);
        createRole(player, name, true);
        makeVeteran(player);
    }
    return player;
}

// The gateway adds "check_code" and "server_addr".
void login(Request& request) {
    const auto& server = serverWithId(request.number("server_id"));
    require(server.state != ServerState::Maintenance, RetCode::E_SYSTEM_MAINTAIN);
    const auto account = accountOf(request);
    const auto* known = request.world.findAccount(account, server.id);
    const auto& player = known ? *known : addPlayer(request.world, account, server.id);
    request.reply({{"user_id", json::decimal(player.id)}, {"has_role", player.hasRole()}, {"zone_id", zoneId}});
}

void checkName(Request& request) {
    checkRoleName(request.world, request.escapedText("nick_name"));
}

void makeRole(Request& request) {
    auto& player = request.player();
    const auto name = request.escapedText("nick_name");
    // The role is there already: the answer to this request was lost, or the login's answer that said there was none.
    // Either way the client goes on into the game, where it learns the role's own name.
    if (player.hasRole()) return;
    checkRoleName(request.world, name);
    const int heroId = request.number("hero_id");
    require(isStarterHero(heroId), RetCode::E_INVALID_OP);
    createRole(player, name, request.flag("sex"), heroId);
}

const Registration registration("account", [](Rules& rules) {
    using enum Rules::Access;
    rules.on(Command::ServerList, listServers, Anyone);
    rules.on(Command::Register, registerGenerated, Anyone);
    rules.on(Command::GuestAccount, makeGuest, Anyone);
    rules.on(Command::AccountRegister, registerByName, Anyone);
    rules.on(Command::AccountLogin, loginByName, Anyone);
    rules.on(Command::AccountNameLogin, loginByName, Anyone);
    rules.on(Command::GameLogin, login, Anyone);
    rules.on(Command::CheckNickName, checkName, Session);
    rules.on(Command::CreateRole, makeRole, Session);
    rules.on(Command::BindAccount, bindAccount, Session);
    // Getting this far shows that the session holds, which is all that a resume asks.
    rules.on(
        Command::Resume, [](Request&) {}, Session);
});

}  // namespace
}  // namespace sandbox
