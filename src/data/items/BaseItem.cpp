/*
 * Supplies what works alike for all items; the JSON text functions rely on the subclass's own
 * initWithJson() and getJsonData().
 */
#include "data/items/BaseItem.h"

#include <utility>

#include "base/Json.h"

std::string BaseItem::getItemTypePicName(ItemType type) {
    switch (type) {
        case ITEM_EQUIP: return "EquipPop_equip.png";
        case ITEM_DIAMOND: return "EquipPop_diamond.png";
        case ITEM_PROPS: return "EquipPop_prop.png";
        default: return {};
    }
}

std::string BaseItem::getLuaJsonData() const {
    return json::write(getJsonData());
}

bool BaseItem::initWithJsonLua(const std::string& text) {
    const auto value = json::parse(text);
    // Text that does not parse gives false and leaves the item untouched.
    return value && initWithJson(*value);
}

// Returns the opposite of the old flag and sets the flag back to true: after
// setIsHaveBaseImage(false) the first call gives true, the second false.
bool BaseItem::takeBareIconRequest() {
    return !std::exchange(m_isHaveBaseImage, true);
}
