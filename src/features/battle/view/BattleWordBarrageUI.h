#pragma once

#include "toolkit/Ui.h"

/// The onlookers' chatter that drifts across an epic battle.
class BattleWordBarrageUI : public WidgetLayer {
public:
    static BattleWordBarrageUI* create();

    BattleWordBarrageUI();

    /// Starts a stream of the lines about the fighter at that place. Earlier streams go on, with the new lines.
    void setHeroPlace(int place);
    void createOneTalkText();
    static void removeLabel(Label* label) { label->removeFromParent(); }

private:
    int m_heroPlace = 0;
    int m_textIndex = 0;
};
