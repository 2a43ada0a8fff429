/*
 * Points the resource root at a content folder, loads the design tables from it and reads the
 * server's own JSON files on demand. Both go through the same root, so loadTables() has to run
 * before serverData().
 */
#include "sandbox/core/Tables.h"

#include <map>
#include <stdexcept>

#include "data/tables/TableList.h"
#include "engine/io/Files.h"

namespace sandbox {
namespace {

[[noreturn]] void reportMissing(const std::string& name) {
    throw std::runtime_error("cannot read " + name + " in " + engine::files::resourceRoot() +
                             "; build the target content, or name its folder with --content");
}

}  // namespace

void loadTables(const std::string& contentFolder) {
    engine::files::setResourceRoot(contentFolder);
    // One known file stands for the whole folder, so a wrong folder is reported before the loaders
    // run.
    if (const auto* first = "res/Config/HeroConfig.json"; !engine::files::exists(first)) reportMissing(first);
    loadAllTables();
}

const json::Value& serverData(const std::string& name) {
    // Callers may hold on to the returned reference, as a map doesn't move its entries when more
    // files are added.
    static std::map<std::string, json::Value> files;
    if (const auto known = files.find(name); known != files.end()) return known->second;
    const auto path = "server/" + name;
    auto parsed = json::parse(engine::files::read(path).value_or(""));
    if (!parsed) reportMissing(path);
    return files[name] = std::move(*parsed);
}

}  // namespace sandbox
