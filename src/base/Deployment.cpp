/*
 * Holds the settings of the running client and reads them from a JSON file. load() only returns a
 * filled object; nothing changes until setDeployment() stores it, after which deployment() returns
 * it.
 */
#include "base/Deployment.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "base/Json.h"

// Starts from the default, so the name is usable before setDeployment() runs.
std::string SERVER_HOST = Deployment().loginServer;

namespace {

// Pairs each JSON key with the member it fills. A new text setting needs a row here, or the file's
// value is ignored.
constexpr std::pair<const char*, std::string Deployment::*> kTextSettings[] = {
    {"loginServer", &Deployment::loginServer},
    {"testLoginServer", &Deployment::testLoginServer},
    {"noticeHost", &Deployment::noticeHost},
    {"configHost", &Deployment::configHost},
    {"loginVerificationHost", &Deployment::loginVerificationHost},
    {"statisticsHost", &Deployment::statisticsHost},
    {"analyticsAppKey", &Deployment::analyticsAppKey},
    {"channelAppKey", &Deployment::channelAppKey},
    {"channelAppSecret", &Deployment::channelAppSecret},
    {"channelPrivateKey", &Deployment::channelPrivateKey},
    {"defaultAccountPassword", &Deployment::defaultAccountPassword},
    {"contactNumber", &Deployment::contactNumber},
};

Deployment& current() {
    // Made on first use and never deleted, so it stays valid for code that runs during static
    // destruction.
    static auto* const settings = new Deployment;
    return *settings;
}

}  // namespace

std::optional<Deployment> Deployment::load(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    const auto file = json::parse(text.str());
    if (!file || !file->isObject()) return std::nullopt;

    Deployment settings;
    // The current value is the fallback, so a file with only "configHost" leaves the other
    // settings at their defaults.
    for (const auto& [key, field] : kTextSettings) settings.*field = json::getString(*file, key, settings.*field);
    settings.preLoginCheckCode = json::getUInt64(*file, "preLoginCheckCode", settings.preLoginCheckCode);
    return settings;
}

const Deployment& deployment() {
    return current();
}

void setDeployment(Deployment settings) {
    // Copied before the move below, which may leave settings.loginServer empty.
    SERVER_HOST = settings.loginServer;
    current() = std::move(settings);
}
