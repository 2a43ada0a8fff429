/*
 * Keeps the player's own avatar state in step with the server. The send methods only ask; the
 * answers arrive through the observers set up in the constructor, which store owned parts, worn
 * parts and balances. A save is different: its answer posts AvatarSaved and leaves the worn parts
 * alone.
 */
#include "features/home/model/AvatarModule.h"

#include "base/Answer.h"
#include "data/player/UserInfo.h"
#include "data/tables/AvatarConfigManager.h"
#include "net/Net.h"

AvatarModule::AvatarModule() {
    observe(Command::OwnedAvatars, [this](auto* payload) { onOwnedParts(payload); });
    observe(Command::WornAvatar, [this](auto* payload) { onWornParts(payload); });
    observeOwnAnswers(*this, Command::BuyAvatar, [this](auto* payload) { onBought(payload); });
    observeOwnAnswers(*this, Command::SaveAvatar, [](auto* payload) {
        if (acceptAnswer(payload, MissingRet::Fails)) post(Event::AvatarSaved);
    });
}

AvatarParts AvatarModule::getEquipAvatar() const {
    if (m_worn) return *m_worn;

    // A kind without parts in the table keeps id 0.
    AvatarParts first{};
    for (const AvatarKind kind : kAvatarKinds) {
        const auto parts = avatarPartsOf(m_sex, kind);
        if (!parts.empty()) first[kind] = parts.front()->ID;
    }
    return first;
}

void AvatarModule::sendMesGetAllAvatar() {
    sendRequest(Command::OwnedAvatars);
}

void AvatarModule::sendMesGetEquipedAvatar() {
    sendRequest(Command::WornAvatar);
}

void AvatarModule::sendMesBuyAvatar(const std::vector<int>& ids) {
    sendRequest(Command::BuyAvatar, json::object({{"avatar_id", json::array(ids)}}));
}

void AvatarModule::sendMesSaveAvatar(const AvatarParts& parts) {
    sendRequest(Command::SaveAvatar, json::object({{"new_avatar", AvatarLook::toJson(parts)}}));
}

// Merges into the set, so ids already there stay and duplicates have no effect.
void AvatarModule::onOwnedParts(engine::Object* payload) {
    if (const auto answer = acceptAnswer(payload, MissingRet::Succeeds)) addParts(*answer);
}

void AvatarModule::onWornParts(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    const AvatarLook look = AvatarLook::fromJson(json::member(*answer, "cur_avatar"));
    m_worn = look.parts;
    // Folded to 0 or 1, whatever number the record holds.
    m_sex = look.sex != 0;
}

void AvatarModule::onBought(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // The answer carries the new balances, not the price. Parts and balances are stored before the
    // event is posted, so its listeners read the new state.
    addParts(*answer);
    UserInfo::getInstance()->setUserGold(json::getInt64(*answer, "cur_gold"));
    UserInfo::getInstance()->setDiamond(json::getInt(*answer, "cur_diamond"));
    post(Event::AvatarBought);
}

void AvatarModule::addParts(const json::Value& answer) {
    for (const int id : json::getInts(answer, "avatar_id")) addNewAvatar(id);
}
