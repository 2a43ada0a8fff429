#pragma once

#include <list>
#include <vector>

#include "features/battle/sim/rules/BattleSkillConfig.h"

/// A buff on a fighter. A plain one runs from passTime 0 to buffTime. Fire and poison hold layers instead, each of
/// which counts its ticks down in overlapCount.
struct BuffItem {
    bool isPlain() const { return layerArray.empty(); }

    int buffSkillID = 0;
    int isOn = 0;
    int overlapCount = 0;
    float buffTime = 0;  // seconds
    float passTime = 0;
    int totalCount = 0;  // the ticks that a layer starts with
    std::vector<BuffItem> layerArray;
};

/// A fighter's buffs by kind, in the order they were stored. A buff keeps its address until it is removed.
class BuffDictionary {
public:
    struct Entry {
        SpecType kind;
        BuffItem buff;
    };

    BuffItem* find(SpecType kind);
    const BuffItem* find(SpecType kind) const;
    bool contains(SpecType kind) const { return find(kind) != nullptr; }
    /// Puts the buff last, in place of any other of its kind.
    BuffItem& store(SpecType kind, BuffItem buff);
    void remove(SpecType kind);

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::list<Entry> m_entries;
};
