#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/IdTable.h"

namespace Json {
class Value;
}

/// A view of one value in a table file. An absent key or a value of the wrong type reads as 0 or empty.
class TableRow {
public:
    explicit TableRow(const Json::Value& value) : m_value(&value) {}

    const Json::Value& json() const { return *m_value; }
    TableRow operator[](std::string_view key) const;
    /// Null and an empty array or object count as absent.
    bool has(std::string_view key) const;

    int i32(std::string_view key) const;
    /// The narrow columns keep the low bits of the number.
    int i16(std::string_view key) const { return static_cast<std::int16_t>(i32(key)); }
    int u8(std::string_view key) const { return static_cast<std::uint8_t>(i32(key)); }
    std::int64_t i64(std::string_view key) const;
    float real(std::string_view key) const { return (*this)[key].asReal(); }
    bool flag(std::string_view key) const { return i32(key) != 0; }
    std::string text(std::string_view key) const { return (*this)[key].asText(); }
    template <class Enum>
    Enum as(std::string_view key) const {
        return static_cast<Enum>(i32(key));
    }

    int asInt() const;
    float asReal() const;
    std::string asText() const;

    /// The elements of an array, in file order.
    std::vector<TableRow> elements() const;
    /// The members of an object, ascending by name.
    std::vector<std::pair<std::string_view, TableRow>> members() const;
    /// The same for names that stand for numbers.
    std::vector<std::pair<int, TableRow>> numberedMembers() const;

    /// What `read` makes of each element of the array under the key.
    template <class Read>
    auto list(std::string_view key, Read read) const {
        std::vector<std::invoke_result_t<Read, TableRow>> records;
        const std::vector<TableRow> rows = (*this)[key].elements();
        records.reserve(rows.size());
        for (const TableRow element : rows) records.push_back(std::invoke(read, element));
        return records;
    }
    std::vector<int> ints(std::string_view key) const { return list(key, &TableRow::asInt); }

    /// A record made from each numbered member, under its number.
    template <class Record>
    IdTable<Record> numberedRecords() const {
        IdTable<Record> records;
        for (const auto& [number, row] : numberedMembers()) records.put(number, Record(row));
        return records;
    }

private:
    const Json::Value* m_value;
};

/// The number that the leading digits of a member's name spell; 0 when there are none.
int memberNumber(std::string_view name);

using TableReader = std::function<void(TableRow)>;

/// The bytes of a file under "res/Config/".
std::optional<std::string> readTableText(const std::string& fileName);
/// Hands the root of a table file to `read`; does nothing when the file is missing or is not JSON. A downloaded one
/// that is not JSON is set aside, and the one that came with the game is read.
void readTable(const std::string& fileName, const TableReader& read);
/// The same for each element of a root array.
void readRows(const std::string& fileName, const TableReader& read);

/// For tools: the folder, ending in '/', that stands for "res/Config/". Set it before any table is loaded.
void setTableFolder(std::string folder);
