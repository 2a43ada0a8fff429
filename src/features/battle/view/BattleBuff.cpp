/*
 * Draws one buff icon, a background with a picture on it, under a digit label that counts the
 * layers. The label sits above the icon layer, so images added later do not cover it.
 */
#include "features/battle/view/BattleBuff.h"

#include "data/tables/SkillLookTables.h"

namespace {

const SkillBuffConfigManager& buffs() {
    return *SkillBuffConfigManager::GetInstance();
}

}  // namespace

BattleBuff::BattleBuff()
    : m_countLabel(DigitLabel::create("res/Module/Skill/SkillUpGradeUI_num.png", {16, 20})),
      m_iconLayer(Node::create()) {
    addChild(m_iconLayer);

    m_countLabel->setAnchor({1, 0.5f});
    m_countLabel->setPosition({22, -15});
    m_countLabel->setScale(0.8f);
    addChild(m_countLabel, 1);
    updateOverlapCount(1);
}

void BattleBuff::setBuffID(int buffID) {
    m_buffID = buffID;
    m_playTime = buffs().getAniPlayTime(buffID);
    // Earlier images are not removed, so the id is meant to be set once per icon.
    m_iconLayer->addChild(ImageView::create(buffs().getBuffbg(buffID)));
    m_iconLayer->addChild(ImageView::create(buffs().getbuffIconByID(buffID)));
}

void BattleBuff::setPauseTime(float seconds) {
    m_pauseTime = seconds;
    m_pausePassTime = 0;
    m_isPause = true;
}

void BattleBuff::setSuperposition(int harm) {
    // Adds up the harm of the layers: 30 and then 30 more hold 60, with a count of 2, at which the
    // label appears. The elapsed time starts over.
    m_harm += harm;
    setReplace();
    updateOverlapCount(m_overlapCount + 1);
}

void BattleBuff::setLengthen() {
    m_playTime += buffs().getAniPlayTime(m_buffID);
}

void BattleBuff::setReplace() {
    m_passTime = 0;
    m_tickTime = 0;
}

void BattleBuff::updateOverlapCount(int count) {
    m_overlapCount = count;
    m_countLabel->setText(std::to_string(count));
    m_countLabel->setVisible(count >= 2);
}
