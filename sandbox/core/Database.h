#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Json.h"

struct sqlite3;

namespace sandbox {

// Numbered JSON documents in an SQLite file that one server holds at a time. Failures throw std::runtime_error.
class Database {
public:
    using Rows = std::map<std::uint64_t, json::Value>;

    // With no folder, nothing outlives the object.
    explicit Database(const std::string& folder);

    Rows readAll();
    // Null when there is no such row.
    json::Value read(std::uint64_t id);
    // All of the rows or none; they survive a kill once this returns.
    void write(const Rows& rows);

private:
    class Statement;

    void execute(const char* sql);
    [[noreturn]] void fail() const;

    std::string m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace sandbox
