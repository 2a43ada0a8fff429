#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"

struct sqlite3;

namespace sandbox {

// Numbered JSON objects in an SQLite file that one server holds at a time. Failures throw std::runtime_error, with a
// message that names the file.
//
// Only a missing world.db makes a new one. It is made beside, as world.db.new, and takes its name with its first
// commit, so that a world.db always holds a world. One that is there but holds none, or that SQLite or a row finds
// damaged, is refused and left exactly as it was found.
class Database {
public:
    using Rows = std::map<std::uint64_t, json::Value>;

    // With no folder, nothing outlives the object.
    explicit Database(const std::string& folder);
    // Writes back what the write-ahead log holds, and removes it.
    ~Database();

    Rows readAll();
    // Null when there is no such row.
    json::Value read(std::uint64_t id);
    // All of the rows or none; they survive a kill, and a power cut, once this returns.
    void write(const Rows& rows);

private:
    class Statement;

    void openExisting();
    void check();
    void openNew();
    void open(const std::string& path, int flags);
    void setUp();
    void putInPlace();

    void execute(const char* sql);
    // A refusal of the file as it stands, with what to do about it.
    [[noreturn]] void refuse(const std::string& what) const;
    // Rows that can be mended one by one, without the others.
    [[noreturn]] void refuseRows(const std::vector<std::uint64_t>& ids) const;
    [[noreturn]] void fail() const;

    std::string m_path;
    // Where a new world is made until its first commit; empty once it is world.db.
    std::string m_newPath;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace sandbox
