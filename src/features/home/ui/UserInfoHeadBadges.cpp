// What draws the eye to the header's buttons: counts of new things, and the effects of new features.

#include "base/Numbers.h"
#include "features/home/ui/UserInfoHeadUI.h"

#include "data/player/UserInfo.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/home/ui/UnlockEffect.h"

namespace {

// The largest count that is still written out: 99 shows as "99", 100 shows as "..".
constexpr int kLargestCount = 99;
constexpr int kMenuBadgeZOrder = 100;
// Inclusive: at level 28 a new skill refresh still lights the skill button, from level 29 on just
// the skills feature itself does.
constexpr int kLastLevelToShowSkillRefresh = 28;

Widget* addBadge(Widget* parent, int count, Vec2 position) {
    auto* badge = ImageView::create("common_newTipsBack.png");
    badge->addChild(Label::create(count > kLargestCount ? ".." : std::to_string(count), 18));
    badge->setPosition(position);
    parent->addChild(badge);
    return badge;
}

}  // namespace

// Every observer here stores the value first and redraws afterwards, because the setters do not
// redraw and the refresh methods read the fields. The header's constructor posts NewItemCount
// without a payload, so the first one also does the first drawing of the bag badges.
void UserInfoHeadUI::observeBadges() {
    observe(Event::NewItemCount, [this](auto* count) {
        setNewItemNum(payloadInt(count, m_newItemNum));
        refreshBagBadges();
    });
    observe(Event::NewHeroCount, [this](auto* count) {
        setNewHeroNum(payloadInt(count, m_newHeroNum));
        refreshHeroBadge();
    });
    observe(Event::HasNewHeroExp, [this](auto* flag) {
        setHasNewHeroExp(payloadBool(flag, m_hasNewHeroExp));
        if (Widget* notice = tryFind("UserInfoBlock/heroNotice")) notice->removeFromParent();
    });
    observe(Event::HasNewSkillExp, [this](auto* flag) {
        setHasNewSkillExp(payloadBool(flag, m_hasNewSkillExp));
        refreshSkillBadge();
    });
    observe(Event::NewSkillCount, [this](auto* count) {
        if (!count) return;
        setNewSkillTips(payloadInt(count, m_newSkillTips));
        refreshSkillBadge();
    });
}

// The main button repeats the count, because the bag button is folded away.
void UserInfoHeadUI::refreshBagBadges() {
    Widget* bag = find("btn_toBag");
    // The two copies of the badge hang in different places. The bag's own is its child and goes
    // with the other children, while the main button's is a sibling of that button and has to be
    // found by its name.
    bag->removeAllChildren();
    if (Widget* old = tryFind("newTips")) old->removeFromParent();

    // Completed pieces raise the count too: 3 new items and a result of 1 give 4. The sum stops at
    // the limit of int instead of wrapping round to a negative count, which would hide the badge.
    const int count = saturatingAdd(m_newItemNum, PieceCollectionModule::getInstance()->hasCompletedPiece());
    if (count <= 0) return;

    addBadge(bag, count, {20, 20});
    const Widget* mainButton = find("ShowMainBtn");
    // The badge joins the main button's parent, so its place is worked out in the parent's
    // coordinates: the button's position plus 40 each way. Being no child of the button, it does
    // not fade with it, and setLocked() looks it up under the name given here.
    Widget* badge = addBadge(mainButton->parentWidget(), count, mainButton->position() + Vec2{40, 40});
    badge->setName("newTips");
    badge->setZOrder(kMenuBadgeZOrder);
}

void UserInfoHeadUI::refreshHeroBadge() {
    Widget* button = find("heroheadBtn");
    button->removeAllChildren();
    if (m_newHeroNum >= 1) addBadge(button, m_newHeroNum, {45, 45});
}

void UserInfoHeadUI::refreshSkillBadge() {
    Widget* button = find("btn_toSkill");
    button->removeAllChildren();
    // Either sign is enough, new skill experience or a count above zero. The old notice is already
    // gone at this point, so returning leaves the button bare.
    if (!m_hasNewSkillExp && m_newSkillTips <= 0) return;

    auto* notice = ImageView::create("common_newTipsBackNew.png");
    notice->setName("heroNotice");
    notice->setPosition({20, 20});
    button->addChild(notice);
}

// The skill button and the main button get the same effect, since the skill button cannot be seen
// while the menu is folded. The last call then leaves one of the two visible, depending on whether
// the menu is open.
void UserInfoHeadUI::checkUnlockState() {
    Node* heroEffect = markNewFeatures(find("heroheadBtn"), {Feature::HeroResearch, Feature::JadeAnalysis}, {-30, 30});
    if (heroEffect) heroEffect->setZOrder(2);

    const bool skillsAreNew = unlocks().sholdShowFunctionButtonUnlockEffect(Feature::Skills) ||
                              (UserInfo::getInstance()->getLevel() <= kLastLevelToShowSkillRefresh &&
                               unlocks().sholdShowFunctionButtonUnlockEffect(Feature::SkillRefresh));
    showUnlockEffect(find("btn_toSkill"), skillsAreNew, {30, 30});
    showUnlockEffect(find("ShowMainBtn"), skillsAreNew, {-30, 30});
    updateEffectVisibility();
}

// Relies on isMenuOpen(), so it has to run after the menu's state has changed. A button without an
// effect is passed over.
void UserInfoHeadUI::updateEffectVisibility() {
    if (Node* effect = unlockEffectOn(find("btn_toSkill"))) effect->setVisible(isMenuOpen());
    if (Node* effect = unlockEffectOn(find("ShowMainBtn"))) effect->setVisible(!isMenuOpen());
}
