/*
 * Loads the drop lists, one for each numbered member of the root, and fills them with
 * reference-counted drops.
 */
#include "data/tables/DropListConfigManager.h"

#include "data/tables/TableRow.h"

CDropStruct::CDropStruct(TableRow row)
    : m_id(row.i32("id")), m_type(row.u8("type")), m_count(row.i16("num")), m_shown(!row.flag("show")) {}

void DropListConfigManager::loadingConfig() {
    readTable("DropList.json", [this](TableRow root) {
        m_lists.clear();
        for (const auto& [id, drops] : root.numberedMembers()) {
            // Obtained before the loop, so a number without drops still has an empty list.
            DropList& list = m_lists.obtain(id);
            for (const TableRow drop : drops.elements()) list.push_back(engine::makeRef<CDropStruct>(drop));
        }
    });
}
