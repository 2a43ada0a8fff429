#pragma once

#include <optional>

#include "toolkit/Screen.h"

/// One page of the mission screen: the card of a mission's monster, which explodes when it is beaten.
class MonsterPanelContianer : public Panel {
public:
    static MonsterPanelContianer* create() { return engine::make<MonsterPanelContianer>(); }
    MonsterPanelContianer();
    ~MonsterPanelContianer() override;

    /// The card is loaded when the page enters the scene.
    void setMosnterId(int monsterId) { m_monsterId = monsterId; }
    /// Until the pages next turn.
    void hideMonster() { m_card->setVisible(false); }

protected:
    void onEnter() override;

private:
    void CallbackPlayArm();
    void CallbackBackToNormal();

    ImageView* m_card;
    ImageView* m_shadow;
    Skeleton* m_explosion;
    std::optional<int> m_monsterId;
    std::string m_cardPath;
};
