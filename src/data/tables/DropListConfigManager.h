#pragma once

#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"
#include "engine/core/RefPtr.h"

class TableRow;

/// One thing that a drop can give. It is an engine object because the scripts get it in an engine array.
class CDropStruct : public engine::Object {
public:
    explicit CDropStruct(TableRow row);

    int getID() const { return m_id; }
    /// 0 for an item, anything else for a hero.
    int getType() const { return m_type; }
    bool isHero() const { return m_type != 0; }
    int getNum() const { return m_count; }
    /// Whether previews show it; the file's "show" is 0 for those.
    bool getShow() const { return m_shown; }

private:
    int m_id;
    int m_type;
    int m_count;
    bool m_shown;
};

class DropListConfigManager : public ConfigManager<DropListConfigManager> {
public:
    using DropList = std::vector<engine::RefPtr<CDropStruct>>;
    using DropListConfig = IdTable<DropList>;

    void loadingConfig() override;

    const DropListConfig& getDropListConfig() const { return m_lists; }
    const DropList* getDropListByID(int id) const { return m_lists.find(id); }

private:
    DropListConfig m_lists;
};
