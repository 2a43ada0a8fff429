/*
 * Turns descriptions of rewards, from drop tables or JSON, into GoodsList values that Player can
 * give. The balanceFields table ties each balance to its JSON key, so goodsFrom reads amounts by
 * the same names that other code uses when writing them.
 */
#include "sandbox/core/Goods.h"

#include "data/tables/DropListConfigManager.h"
#include "sandbox/core/Refusal.h"

namespace sandbox {

// Each Balance has one row here. balanceJson looks a row up with no fallback, so a new balance
// needs its own.
const std::array<BalanceField, 10> balanceFields{{
    {Balance::Gold, "gold", true},
    {Balance::Diamond, "diamond", false},
    {Balance::Prestige, "prestige", true},
    {Balance::Jade, "jade", true},
    {Balance::SkillPotion, "skill_potion", false},
    {Balance::ExpPotion, "exp_potion", true},
    {Balance::Sword, "sword", false},
    {Balance::Exp, "exp", true},
    {Balance::Stamina, "stamina", false},
    {Balance::Energy, "energy", false},
}};

Balance currency(int type) {
    const auto balance = static_cast<Balance>(type);
    // Only 1 to 5 pass: 6 is refused although Balance has ExpPotion there.
    require(balance >= Balance::Gold && balance <= Balance::SkillPotion, RetCode::E_INVALID_OP);
    return balance;
}

GoodsList dropList(int id) {
    GoodsList list;
    for (const auto& drop : found(DropListConfigManager::getInstance()->getDropListByID(id), RetCode::E_SYSERR)) {
        list.push_back(Goods::typed(drop->getType(), drop->getID(), drop->getNum()));
    }
    return list;
}

GoodsList goodsFrom(const json::Value& description) {
    GoodsList list;
    for (const auto& field : balanceFields) {
        // A count of 0 adds no entry.
        if (const auto count = json::getInt64(description, field.key)) list.push_back(Goods::of(field.balance, count));
    }
    const auto addEach = [&](const char* key, Goods::Kind kind) {
        for (const auto& entry : json::elements(description, key)) {
            // A bare number serves as the id, with count 1: 8 gives one piece of 8, while {"id":
            // 7, "count": 2} gives two of 7.
            list.push_back({kind, json::getInt(entry, "id", json::asInt(entry)), json::getInt(entry, "count", 1)});
        }
    };
    addEach("items", Goods::Kind::Item);
    addEach("heroes", Goods::Kind::Hero);
    addEach("avatar_parts", Goods::Kind::AvatarPart);
    return list;
}

}  // namespace sandbox
