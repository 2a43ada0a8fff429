/*
 * Builds one player's row from a shared layout and passes its button presses to handlers set from
 * outside. The constructor fills in the record, binds every button to a slot, hides them, and then
 * shows those that suit the row's type. A press goes through fire(), which looks up the slot's
 * handler and gives it the row. The avatar is left to setHeadAvatar(), which the owner of the row
 * calls separately.
 */
#include "features/social/ui/FriendCell.h"

#include "base/Format.h"
#include "base/Text.h"
#include "features/common/ui/Avatar.h"
#include "features/social/ui/OtherInfoUI.h"

FriendCell::FriendCell(const FriendCellMes& record, FriendCellType type) : m_userId(record.userId) {
    addFixedLayout("res/Module/Friend/FriendCell_1.ExportJson");
    setSize(find("bg")->size());
    setName("friend" + covertInt64ToString(record.userId));

    setText("nameLabel", record.nickName);
    setText("LV", formatText("%d", record.level));
    // At level 0 the image is left as the layout has it.
    if (record.vipLevel > 0) setImage("VIP", formatText("common_VIP%d.png", record.vipLevel));
    setText("signature", record.signature);

    onTap("HeadImagezhezhao", [this] { showProfile(); });
    onTap("refuseBtn", [this] { fire(Refuse); });
    onTap("agreeBtn", [this] { fire(Agree); });
    onTap("addNewFriendBtn", [this] { fire(Apply); });
    getGiftButton()->setZoomsWhenPressed(true);
    onTap("giftStaminaBtn", [this] { fire(Gift); });
    onTap("receiveBtn", [this] { fire(Receive); });
    auto* check = find<CheckBox>("CheckBox");
    // One check box feeds two slots, so selecting and clearing can have separate handlers.
    check->onToggle([this](bool selected) { fire(selected ? CheckSelected : CheckUnselected); });

    // Binding makes them touchable; the layout has them all hidden.
    for (const char* name : {"refuseBtn", "agreeBtn", "addNewFriendBtn", "giftStaminaBtn", "receiveBtn", "CheckBox"}) {
        setShown(name, false);
    }
    // Has to follow the hiding loop, which would otherwise hide these buttons again.
    switch (type) {
        case FriendCellType::Friend: setShown("giftStaminaBtn", true); break;
        case FriendCellType::Request:
            setShown("agreeBtn", true);
            setShown("refuseBtn", true);
            break;
        case FriendCellType::Stranger: setShown("addNewFriendBtn", true); break;
        case FriendCellType::Selectable: setShown("CheckBox", true); break;
        case FriendCellType::Giver: setShown("receiveBtn", true); break;
    }
}

void FriendCell::setHeadAvatar(const FriendCellMes& record) {
    Widget* panel = find("avatarPanel");
    const auto& parts = record.look.parts;
    auto* avatar = Avatar::create(record.look.sex, parts[kAvatarHead], parts[kAvatarClothes], parts[kAvatarPants],
                                  parts[kAvatarShoes], 0);
    panel->addChild(avatar->getHeadIconImage(panel->size(), false));
}

void FriendCell::fire(Slot slot) {
    playSound("sound_button");
    // A slot without a handler still plays the sound but does nothing more.
    if (const auto& handler = m_handlers.at(slot)) handler(this);
}

void FriendCell::showProfile() {
    openPopup(OtherInfoUI::create(m_userId));
}
