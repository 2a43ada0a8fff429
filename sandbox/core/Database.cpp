#include "sandbox/core/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "sandbox/core/JsonText.h"

namespace sandbox {

class Database::Statement {
public:
    Statement(Database& database, const char* sql) : m_database(database) {
        if (sqlite3_prepare_v2(database.m_connection.get(), sql, -1, &m_statement, nullptr) != SQLITE_OK) {
            database.fail();
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;

    void bindId(std::uint64_t id) { sqlite3_bind_int64(m_statement, 1, static_cast<sqlite3_int64>(id)); }
    void bindDocument(const json::Value& document) {
        sqlite3_bind_text(m_statement, 2, compactText(document).c_str(), -1, SQLITE_TRANSIENT);
    }

    // True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) m_database.fail();
        return result == SQLITE_ROW;
    }

    std::uint64_t id() const { return sqlite3_column_int64(m_statement, 0); }
    json::Value document() const {
        auto parsed = json::parse(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, 1)));
        if (!parsed) throw std::runtime_error(m_database.m_path + " is damaged; delete it to start a new world");
        return std::move(*parsed);
    }

private:
    Database& m_database;
    sqlite3_stmt* m_statement = nullptr;
};

Database::Database(const std::string& folder)
    : m_path(folder.empty() ? ":memory:" : folder + "/world.db"), m_connection(nullptr, sqlite3_close) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(m_path.c_str(), &connection);
    m_connection.reset(connection);
    if (result != SQLITE_OK) fail();
    // The world is kept in memory, so a second server on the same file must be locked out.
    execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS documents (id INTEGER PRIMARY KEY, json TEXT NOT NULL)");
}

Database::Rows Database::readAll() {
    Rows rows;
    Statement select(*this, "SELECT id, json FROM documents");
    while (select.step()) rows[select.id()] = select.document();
    return rows;
}

json::Value Database::read(std::uint64_t id) {
    Statement select(*this, "SELECT id, json FROM documents WHERE id = ?");
    select.bindId(id);
    return select.step() ? select.document() : json::Value();
}

void Database::write(const Rows& rows) {
    execute("BEGIN");
    try {
        for (const auto& [id, document] : rows) {
            Statement store(
                *this, "INSERT INTO documents VALUES (?1, ?2) ON CONFLICT DO UPDATE SET json = ?2 WHERE json != ?2");
            store.bindId(id);
            store.bindDocument(document);
            store.step();
        }
        execute("COMMIT");
    } catch (...) {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::execute(const char* sql) {
    if (sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

void Database::fail() const {
    const bool busy = sqlite3_errcode(m_connection.get()) == SQLITE_BUSY;
    throw std::runtime_error(m_path + ": " +
                             (busy ? "another server is using it; stop that one or choose another --data-dir"
                                   : sqlite3_errmsg(m_connection.get())));
}

}  // namespace sandbox
