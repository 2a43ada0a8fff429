// Where the login screen keeps what it downloads.

#include <sys/stat.h>

#include <filesystem>

#include "app/login/Login.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/script/ScriptEngine.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kScriptFolder = "res/lua_script";

void addScriptFolder(const std::string& folder) {
    engine::ScriptEngine::install().addSearchPath(folder);
    engine::files::addSearchPath(folder);
}

// The code and the path as they always were, for whoever looks for them, then what it means for the player.
void removeEntry(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        engine::log::warn("rmFileERROR{}:{} ({} cannot be removed: {}. Remove it while the game is closed)",
                          error.value(), path.string(), path.string(), error.message());
    }
}

}  // namespace

std::string Login::getWriteableConfigPath() {
    return engine::files::writablePath() + "downloadConfig";
}

std::string Login::getWriteableSavePath() {
    return getWriteableConfigPath() + "/res";
}

void Login::createDownDir() {
    CreateDir(getWriteableConfigPath());
    CreateDir(getWriteableSavePath());
}

void Login::removeDownDir() {
    RmDir(getWriteableSavePath());
    RmDir(getWriteableConfigPath());
    engine::files::forgetResolvedPaths();
}

// Scripts are run from here, so nobody else may write to it.
void Login::CreateDir(const std::string& path) {
    if (mkdir(path.c_str(), S_IRWXU) == 0) post(Event::DirectoryCreated);
}

void Login::rmAll(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_directory(status)) return removeEntry(path);

    fs::directory_iterator entry(path, error);
    if (error) return engine::log::debug("rmAll ERROR,path cannot open:{}", path);
    for (; entry != fs::directory_iterator(); entry.increment(error)) rmAll(entry->path());
    removeEntry(path);
}

void Login::addLuaPathWrite() {
    addScriptFolder(getWriteableConfigPath() + "/" + kScriptFolder);
}

void Login::addLuaPathLocal() {
    addScriptFolder(kScriptFolder);
}
