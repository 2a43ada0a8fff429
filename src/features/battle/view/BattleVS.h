#pragma once

#include <vector>

#include "features/battle/view/FighterLook.h"
#include "toolkit/Screen.h"

/// The intro of every battle: the two teams slide in, "VS" strikes between them, and the layer removes itself.
class BattleVS : public Screen {
public:
    static BattleVS* create();

    BattleVS();

    void playAni();
    /// 0 to 2 count the own fighters that are shown, 3 to 5 the enemies. Null when there is no such fighter.
    ImageView* getCardImage(int index) const;
    void continuePlayAni();
    void vsAniCall() { removeFromParent(); }

    // An older intro of flying bands, which nothing plays (BattleVSBands.cpp).
    void initUI();
    static engine::Action* moveInAction(bool enemy);
    static engine::Action* heroMoveAction(bool enemy);
    void moveInHead(int place);
    static engine::Action* moveAction(int place, float size);

private:
    void collectFighters();
    void slide(const char* panel, float fromX, float toX);
    void showTeam(bool enemy);

    std::vector<FighterLook> m_enemyPlayers;
    std::vector<FighterLook> m_ownPlayers;
};
