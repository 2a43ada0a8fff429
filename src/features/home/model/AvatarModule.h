#pragma once

#include <optional>
#include <set>

#include "base/Notifications.h"
#include "features/home/model/AvatarLook.h"

/// The player's own dress-up state: the parts owned, those worn, and the shop's last tab.
class AvatarModule : public Model<AvatarModule> {
public:
    /// 1 a boy, 0 a girl.
    int getSex() const { return m_sex; }
    AvatarKind getSaleIndex() const { return m_saleIndex; }
    void changeSaleIndex(AvatarKind tab) { m_saleIndex = tab; }

    const std::set<int>& getAllHaveAvatar() const { return m_owned; }
    void addNewAvatar(int id) { m_owned.insert(id); }

    /// Until the server has said, the first part of each kind.
    AvatarParts getEquipAvatar() const;
    void setEquipAvatar(const AvatarParts& parts) { m_worn = parts; }
    /// What Avatar::getMyAvatar() draws.
    AvatarLook createSelfAvatar() const { return {m_sex, getEquipAvatar()}; }

    /// Another role signed in: it owns and wears nothing until the server says, and the shop opens on its first tab.
    void forgetRole() {
        m_saleIndex = kAvatarHead;
        m_sex = 0;
        m_owned.clear();
        m_worn.reset();
    }

    void sendMesGetAllAvatar();
    void sendMesGetEquipedAvatar();
    void sendMesBuyAvatar(const std::vector<int>& ids);
    /// The worn parts change only when the shop sets them, on Event::AvatarSaved.
    void sendMesSaveAvatar(const AvatarParts& parts);

private:
    friend Singleton;
    AvatarModule();

    void onOwnedParts(engine::Object* payload);
    void onWornParts(engine::Object* payload);
    void onBought(engine::Object* payload);
    void addParts(const json::Value& answer);

    AvatarKind m_saleIndex = kAvatarHead;
    int m_sex = 0;
    std::set<int> m_owned;
    std::optional<AvatarParts> m_worn;
};
