#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

/// Records found by key and walked in the order in which their keys first came. A record never moves.
template <class Record, class Key = int>
class IdTable {
public:
    /// Stores the record, in place of the one that has its key.
    Record& put(const Key& key, Record record) {
        const auto [slot, isNew] = m_places.try_emplace(key, m_records.size());
        if (isNew) return m_records.emplace_back(std::move(record));
        return m_records[slot->second] = std::move(record);
    }

    /// The record of the key, made blank when there is none yet.
    Record& obtain(const Key& key) {
        Record* record = find(key);
        return record ? *record : put(key, Record{});
    }

    const Record* find(const Key& key) const {
        const auto slot = m_places.find(key);
        return slot == m_places.end() ? nullptr : &m_records[slot->second];
    }
    Record* find(const Key& key) { return const_cast<Record*>(std::as_const(*this).find(key)); }

    /// The record of the key, or one that is all zeros and empty texts.
    const Record& orBlank(const Key& key) const {
        static const Record blank{};
        const Record* record = find(key);
        return record ? *record : blank;
    }

    std::vector<const Record*> pointers() const {
        std::vector<const Record*> result;
        for (const Record& record : m_records) result.push_back(&record);
        return result;
    }

    void clear() {
        m_records.clear();
        m_places.clear();
    }

    int count() const { return static_cast<int>(m_records.size()); }
    bool empty() const { return m_records.empty(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

private:
    std::deque<Record> m_records;
    std::unordered_map<Key, std::size_t> m_places;
};

/// The first of the records that passes the test, or null.
template <class Records, class Test>
auto findFirst(const Records& records, Test test) -> decltype(&*records.begin()) {
    for (const auto& record : records) {
        if (test(record)) return &record;
    }
    return nullptr;
}
