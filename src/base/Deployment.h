#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Every host and key that differs from one deployment to the next. The defaults suit a local server on its default
// ports. A settings file is a JSON object with these member names; docs/network.md has an example.
struct Deployment {
    // "host:port".
    std::string loginServer = "127.0.0.1:20000";
    std::string testLoginServer = "127.0.0.1:20000";
    // Stands in the frame header of the commands that are sent before there is a session.
    std::uint64_t preLoginCheckCode = 0x0102030405060708;

    // "scheme://host[:port]", without a path.
    std::string noticeHost = "http://127.0.0.1:20080";
    std::string configHost = "http://127.0.0.1:20080";
    std::string loginVerificationHost = "http://127.0.0.1:20080";
    std::string statisticsHost;  // empty: no reports are sent

    std::string analyticsAppKey = "000000000000000000000000";
    std::string channelAppKey = "00000000-0000-0000-0000-000000000000";
    std::string channelAppSecret = "00000000000000000000000000000000";
    std::string channelPrivateKey = "00000000000000000000000000000000";

    std::string defaultAccountPassword = "tarvel";
    std::string contactNumber = "10000";

    // The defaults with the file's members laid over them; nothing when it cannot be read or is not a JSON object.
    static std::optional<Deployment> load(const std::string& path);
};

const Deployment& deployment();
// For start-up, before anything connects. Also points SERVER_HOST at the login server.
void setDeployment(Deployment settings);

// "host:port" of the login server in use; the logo screen can switch it.
extern std::string SERVER_HOST;
