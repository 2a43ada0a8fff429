/*
 * Gives typed access to parsed JSON and reads table files from the table folder. readTable parses
 * a file and hands its root to a callback, and readRows does so for each element. Rows are bare
 * pointers into that document, which is freed when readTable returns, so callbacks must copy what
 * they keep.
 */
#include "data/tables/TableRow.h"

#include <charconv>

#include "base/Json.h"
#include "engine/io/Files.h"

TableRow TableRow::operator[](std::string_view key) const {
    return TableRow(json::member(*m_value, key));
}

// A number 0, false or an empty string still counts as present, since Value::empty is true only
// for null and for containers without elements.
bool TableRow::has(std::string_view key) const {
    return !json::member(*m_value, key).empty();
}

int TableRow::i32(std::string_view key) const {
    return json::getInt(*m_value, key);
}

std::int64_t TableRow::i64(std::string_view key) const {
    return json::getInt64(*m_value, key);
}

int TableRow::asInt() const {
    return json::asInt(*m_value);
}

float TableRow::asReal() const {
    return json::asFloat(*m_value);
}

std::string TableRow::asText() const {
    return json::asString(*m_value);
}

std::vector<TableRow> TableRow::elements() const {
    const json::Value& array = json::elements(*m_value);
    std::vector<TableRow> rows;
    rows.reserve(array.size());
    for (const json::Value& element : array) rows.emplace_back(element);
    return rows;
}

std::vector<std::pair<std::string_view, TableRow>> TableRow::members() const {
    std::vector<std::pair<std::string_view, TableRow>> rows;
    // An array can be iterated as well, but its elements have no names to return.
    if (!m_value->isObject()) return rows;
    rows.reserve(m_value->size());
    for (auto member = m_value->begin(), last = m_value->end(); member != last; ++member) {
        // The end pointer gives the length, so a name with a zero byte inside stays whole. The
        // view points into the document and lives no longer than it.
        const char* nameEnd = nullptr;
        const char* name = member.memberName(&nameEnd);
        rows.emplace_back(std::string_view(name, nameEnd), TableRow(*member));
    }
    return rows;
}

// The order is that of the names as text, not of the numbers: "1", "10", "2".
std::vector<std::pair<int, TableRow>> TableRow::numberedMembers() const {
    const auto named = members();
    std::vector<std::pair<int, TableRow>> rows;
    rows.reserve(named.size());
    for (const auto& [name, row] : named) rows.emplace_back(memberNumber(name), row);
    return rows;
}

int memberNumber(std::string_view name) {
    int number = 0;
    // On failure from_chars leaves number at 0, also when the digits overflow an int. So "12abc"
    // gives 12, "abc" gives 0, and "-3" gives -3.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

static std::string& tableFolder() {
    static std::string folder = "res/Config/";
    return folder;
}

void setTableFolder(std::string folder) {
    tableFolder() = std::move(folder);
}

std::optional<std::string> readTableText(const std::string& fileName) {
    const std::string path = tableFolder() + fileName;
    // A name that staysInFolder refuses looks to the caller just like a missing file.
    if (!engine::files::staysInFolder(fileName) || !engine::files::exists(path)) return std::nullopt;
    return engine::files::read(path);
}

// A downloaded table that does not parse, as a crash or a full disk leaves it, gives way to the one that shipped. A
// table is an object or an array: noise that starts as a number would parses as one.
void readTable(const std::string& fileName, const TableReader& read) {
    // Goes round again only after setAsideDownload reports success, so that the same name can then
    // find another file. `read` is called at most once, and not at all if no attempt yields an
    // object or array.
    for (;;) {
        const auto text = readTableText(fileName);
        if (!text) return;
        const auto root = json::parse(*text);
        if (root && (root->isObject() || root->isArray())) return read(TableRow(*root));
        if (!engine::files::setAsideDownload(tableFolder() + fileName, "table")) return;
    }
}

void readRows(const std::string& fileName, const TableReader& read) {
    readTable(fileName, [&read](TableRow root) {
        for (const TableRow row : root.elements()) read(row);
    });
}
