/*
 * Keeps at most one buff per kind in a linked list, so storing or removing one leaves pointers to
 * the others valid.
 */
#include "features/battle/sim/rules/BuffItem.h"

#include <utility>

const BuffItem* BuffDictionary::find(SpecType kind) const {
    for (const auto& entry : m_entries) {
        if (entry.kind == kind) return &entry.buff;
    }
    return nullptr;
}

BuffItem* BuffDictionary::find(SpecType kind) {
    return const_cast<BuffItem*>(std::as_const(*this).find(kind));
}

// Taken by value, so even a buff copied from this entry survives the remove().
BuffItem& BuffDictionary::store(SpecType kind, BuffItem buff) {
    remove(kind);
    m_entries.push_back({kind, std::move(buff)});
    return m_entries.back().buff;
}

void BuffDictionary::remove(SpecType kind) {
    m_entries.remove_if([kind](const Entry& entry) { return entry.kind == kind; });
}
