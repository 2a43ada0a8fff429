/*
 * Draws one reward row and sends its claim. The constructor picks the title images for the kind,
 * and setReward() must follow before a redraw or tap, since both use the state. A claim goes to
 * the activities model; the owning pop-up redraws the row once it succeeds.
 */
#include "features/shop/ui/ActivitieRewardCell.h"

#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/ui/ActivitieRewardUI.h"
#include "features/shop/ui/AwardIcon.h"

using enum ActivitieRewardType;

ActivitieRewardCell* ActivitieRewardCell::create(ActivitieRewardType kind) {
    return engine::make<ActivitieRewardCell>(kind);
}

ActivitieRewardCell::ActivitieRewardCell(ActivitieRewardType kind) : m_kind(kind) {
    addFixedLayout("res/Module/ActivitieReward/ActivitieRewardCell.ExportJson");
    setSize(kSize);
    onTap("recieveBtn", [this] { receiveAward(); });

    if (kind == Level) {
        setImage("titleImage", "ActivitieReward_cellTitle_Level.png");
        setImage("titleImage2", "ActivitieReward_cellTitle_Level_2.png");
    } else {
        setImage("titleImage",
                 kind == Login ? "ActivitieReward_cellTitle_Login.png" : "ActivitieReward_cellTitle_SignIn.png");
        setImage("titleImage2", "ActivitieReward_cellTitle_day.png");
    }
}

void ActivitieRewardCell::setReward(AwardState* state) {
    m_state = state;
    redraw();
}

void ActivitieRewardCell::redraw() {
    const auto* record = ActivitieRewardConfigManager::getInstance()->getConfig(m_kind, m_state->m_awardId);
    setText("numLabel", record ? record->requirement : 0);
    // The order matters: the number's width depends on its new text, and titleImage2 needs the
    // number's new position. With titleImage at 20 and 100 wide, a number 30 wide starts at 120
    // and titleImage2 at 150.
    placeAfter("numLabel", "titleImage");
    placeAfter("titleImage2", "numLabel");
    layoutRewards(find("rewardsBlock"), record);

    setVisible("receivedImage", m_state->m_recved);
    // A reward not yet claimable keeps its button, but unusable; a received one hides it.
    setVisible(setUsable("recieveBtn", m_state->isClaimable()), !m_state->m_recved);
}

void ActivitieRewardCell::placeAfter(const char* name, const char* before) {
    const Widget* previous = find(before);
    find(name)->setPositionX(previous->position().x + previous->size().width);
}

void ActivitieRewardCell::receiveAward() {
    // Set before the claim is sent, so the claimed event finds this row.
    ActivitieRewardUI::receivingAwardCell = this;
    if (m_kind == Level) activities().receiveLevelAward(m_state);
    if (m_kind == SignIn) activities().receiveSignInAward(m_state);
    if (m_kind == Login) activities().receiveLoginAward(m_state);
}
