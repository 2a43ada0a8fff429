#pragma once

#include "toolkit/Screen.h"

/// The floors of the tavern with how full each one is. Choosing one enters it.
class TavernFloorList : public Screen {
public:
    static TavernFloorList* create() { return engine::make<TavernFloorList>(); }
    TavernFloorList();
    ~TavernFloorList() override;

    static constexpr float kRowHeight = 72;

private:
    Widget* makeRow(int index);
    void selectFloor(Widget* button);
    void closeRlease();
};

/// Shown once to each player: what the tavern is for. Any touch closes it.
class TavernFirstIntroUI : public Screen {
public:
    static TavernFirstIntroUI* create() { return engine::make<TavernFirstIntroUI>(); }
    TavernFirstIntroUI();

private:
    void close();
};
