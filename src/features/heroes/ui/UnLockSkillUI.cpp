/*
 * Steps through the newly gained skills one at a time. The button and the dismiss hook both lead
 * to nowShowOver, which closes the screen once the list is used up.
 */
#include "features/heroes/ui/UnLockSkillUI.h"

#include "data/player/UserInfo.h"
#include "data/tables/SkillConfigManager.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/heroes/model/SkillModule.h"

namespace {

const SkillModule::Skills& newSkills() {
    return SkillModule::getInstance()->getNewSkillArray();
}

}  // namespace

UnLockSkillUI::UnLockSkillUI() {
    observe(Event::HookDismissNewSkill, [this] { nowShowOver(); });

    useResource("res/Module/Skill/PlayerUpgrade0.plist");
    addFixedLayout("res/Module/Skill/PlayerUpgrade_1.ExportJson");
    find("bg")->setPosition(VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize().center());
    onTap("okBtn", [this] { nowShowOver(); });
    setText("LabelBMFontNum", UserInfo::getInstance()->getLevel());
    showNextSkill();
}

void UnLockSkillUI::nowShowOver() {
    if (m_index < newSkills().size()) return showNextSkill();

    // Keeps the screen alive through the post, since a handler may drop it and m_isSelfRemove is
    // still read afterwards.
    const RefPtr self(this);
    post(Event::HookNewSkillsClosed);
    m_isSelfRemove ? removeFromParent() : closePopup(this);
}

void UnLockSkillUI::showNextSkill() {
    if (m_index < newSkills().size()) {
        setImage("skillImage", SkillConfigManager::GetInstance()->getIconName(newSkills()[m_index]->m_skillId));
    }
    // Holds the number shown so far: with two skills, the second dismissal finds 2 and closes.
    ++m_index;
    find("bg")->runAction(CardActionsFactory::popup());
    playSound("sound_skillGetNew");
    post(Event::HookNewSkillShown);
}
