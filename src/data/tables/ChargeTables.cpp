/*
 * Loads the store's products and the awards for VIP numbers. Products stay in load order and are
 * searched one by one, while awards are keyed by their VIP number.
 */
#include "data/tables/ChargeTables.h"

#include "data/tables/TableRow.h"

namespace {

FirstChargeAwardConfig readAward(TableRow row) {
    return {.type = row.i32("type"), .ID = row.i32("ID"), .num = row.i32("num")};
}

}  // namespace

void ChargeConfigManager::loadingConfig() {
    // Cleared before the file is read, so loading again doubles nothing, but a file that fails to
    // load leaves no products.
    m_products.clear();
    readRows("ChargeConfig.json", [this](TableRow row) {
        m_products.push_back({
            .ID = row.i32("ID"),
            .price = row.i32("price"),
            .diamond = row.i32("diamond"),
            .name = row.text("name"),
            .iconImage = row.text("iconImage"),
            .iapID = row.text("iapID"),
            .monthCard = row.i32("monthCard"),
        });
    });
}

const ChargeConfig* ChargeConfigManager::getConfigByID(int id) const {
    return findFirst(m_products, [id](const ChargeConfig& product) { return product.ID == id; });
}

void FirstChargeAwardConfigManager::loadingConfig() {
    readRows("ChargeFirstConfig.json",
             [this](TableRow row) { m_byVipNumber.put(row.i32("VIPNum"), row.list("award", readAward)); });
}
