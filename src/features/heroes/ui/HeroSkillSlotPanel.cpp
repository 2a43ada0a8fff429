/*
 * Draws a hero's skill slots and opens the right pop-up when one is tapped. setHero and reloadView
 * redraw all slots through showSlot, which clears a slot and then draws it as locked, open or
 * holding a skill of the hero's own. An open slot of a hero in the bag points to a skill in the
 * player's backpack, so its icon and level are looked up in SkillModule. Both skill upgrade events
 * trigger a redraw with the background last used.
 */
#include "features/heroes/ui/HeroSkillSlotPanel.h"

#include "base/Format.h"
#include "data/player/Hero.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/ui/BitmapLabel.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/heroes/ui/SkillDescribeUI.h"
#include "features/heroes/ui/SkillUpgradeUI.h"

namespace {

constexpr int kGeniusSkill = 3;
constexpr int kProfessionSkill = 2;
// Backgrounds 0 to 2 have a numbered picture; a higher number leaves the open slot without one.
constexpr int kHighestBackground = 2;
constexpr Vec2 kTagPosition{-14, 35};
constexpr Vec2 kLevelPosition{0, -25};

// Fills the rows from left to right and from the top down: slot 0 is at (50, 240), slot 3 at (150,
// 145) and slot 5 at (150, 50). The division by 2 must stay an integer one, or the two slots of a
// row would differ in height.
Vec2 slotPosition(int index) {
    return {50.0F + 100.0F * static_cast<float>(index % 2), 240.0F - 95.0F * static_cast<float>(index / 2)};
}

}  // namespace

HeroSkillSlotPanel* HeroSkillSlotPanel::create(bool skillTouchEnable) {
    return engine::make<HeroSkillSlotPanel>(skillTouchEnable);
}

HeroSkillSlotPanel::HeroSkillSlotPanel(bool skillTouchEnable) : m_skillTouchEnable(skillTouchEnable) {
    setName("heroSkillSlotPanel");
    setSize(kSize);
    // m_slots has room for six, so kSkillSlots must not exceed that.
    for (int index = 0; index < Hero::kSkillSlots; ++index) {
        ImageView* slot = addImage(this, {}, slotPosition(index));
        slot->setName(formatText("skillSlot%d", index));
        m_slots[static_cast<std::size_t>(index)] = slot;
    }
    observe(Event::SkillUpgraded, [this] { reloadView(m_background); });
    observe(Event::SpecialSkillUpgraded, [this] { reloadView(m_background); });
}

void HeroSkillSlotPanel::setHero(Hero* hero, int background) {
    m_hero = hero;
    reloadView(background);
}

void HeroSkillSlotPanel::reloadView(int background) {
    m_background = background;
    for (int index = 0; index < Hero::kSkillSlots; ++index) showSlot(index);
}

void HeroSkillSlotPanel::showSlot(int index) {
    ImageView* slot = this->slot(index);
    // The button, tag and level label of the last drawing are children of the slot and would pile
    // up if they stayed. With no hero, the slot is left blank.
    slot->removeAllChildren();
    slot->setPicture({});
    if (!m_hero) return;

    const SkillMes* skill = m_hero->getSkillBySkillPos(index);
    if (!skill || skill->m_status == SkillStatus::Locked) return showLockedSlot(slot, index);

    Button* button = nullptr;
    // A slot with skill id 0 is open but unfilled: it gets its background and no button, so it
    // can't be tapped.
    if (skill->m_skillId != 0) {
        button = Button::create();
        button->setName("skillButton");
        button->setTag(index);
        button->setTouchable(m_skillTouchEnable);
        // Captures the index and not the skill, which is looked up afresh at the tap.
        button->onRelease([this, index] { showSkillDescription(index); });
        slot->addChild(button);
    }

    const auto* skills = SkillConfigManager::GetInstance();
    int level = 0;
    if (skill->m_status == SkillStatus::Open) {
        if (m_background == kOwnBackground) {
            slot->setPicture("common_skillbg2.png");
        } else if (m_background <= kHighestBackground) {
            slot->setPicture(formatText("common_skillbg2_%d.png", m_background));
        }
        // A hero outside the bag carries the skill's id and level in its own slot data. For one in
        // the bag, m_bpPos leads to the backpack skill; if none is found, the button has no icon
        // and no level is shown.
        const SkillMes* shown =
            m_hero->bp_pos == Hero::kNotInBag ? skill : SkillModule::getInstance()->getPlayerSkillByPos(skill->m_bpPos);
        if (button && shown) {
            const std::string& icon = skills->getIconName(shown->m_skillId);
            button->setPictures(icon, icon, icon);
            level = shown->m_level;
        }
    } else {
        // The hero's own skills take their level from the skill table, by id. A type other than
        // these two gets no background, icon or level.
        const int type = skills->getSkillType(skill->m_skillId);
        if (type == kGeniusSkill || type == kProfessionSkill) {
            const bool genius = type == kGeniusSkill;
            slot->setPicture(genius ? "common_skillbg3.png" : "common_skillbg1.png");
            if (button) {
                const std::string& icon = skills->getIconName(skill->m_skillId);
                button->setPictures(icon, icon, icon);
                level = skills->getLevel(skill->m_skillId);
            }
            addImage(slot, genius ? "common_skillTag_genius.png" : "common_skillTag_pro.png", kTagPosition)
                ->setZOrder(1);
        }
    }

    if (level > 0) {
        auto* label = BitmapLabel::create("res/CommonUI/common_equipLevelNum.fnt");
        label->setName("levelLabel");
        label->setText(formatText("LV%d", level));
        label->setPosition(kLevelPosition);
        slot->addChild(label, 2);
    }
}

void HeroSkillSlotPanel::showLockedSlot(ImageView* slot, int index) const {
    hero_ui::showLockedSkillSlot(slot, m_hero->m_id, index);
}

void HeroSkillSlotPanel::showSkillDescription(int index) {
    // setSkillTouchEnable doesn't touch buttons already drawn, so the flag is tested again here.
    if (!m_skillTouchEnable || !m_hero) return;
    const SkillMes* skill = m_hero->getSkillBySkillPos(index);
    if (!skill) return;

    playClickSound();
    // Only the special skill in the first slot takes potions; the others can only be read about.
    const bool ownSpecial = skill->isOwn() && skill->m_pos == 0;
    // Reading only applies to heroes outside the bag and to own skills beyond the first slot. What
    // goes on to the upgrade is the special skill or a backpack skill.
    if (m_hero->bp_pos == Hero::kNotInBag || (skill->isOwn() && !ownSpecial)) {
        auto* popup = SkillDescribeUI::create();
        popup->initUI(skill->m_skillId, false, false);
        openPopup(popup);
        return;
    }

    auto* popup = SkillUpgradeUI::create();
    if (ownSpecial) {
        // The second argument tells the upgrade whose skill it is: the hero's bag position here,
        // kBackpackSkill for one from the backpack.
        popup->setID(skill->m_skillId, m_hero->bp_pos);
    } else if (const SkillMes* backpackSkill = SkillModule::getInstance()->getPlayerSkillByPos(skill->m_bpPos)) {
        popup->setID(backpackSkill->m_skillId, SkillUpgradeUI::kBackpackSkill);
    }
    openPopup(popup);
}
