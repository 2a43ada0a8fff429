#pragma once

#include "toolkit/Screen.h"

// Every VIP level's privileges and gifts, scrolled to one of them.
class VipPopLayer : public Screen {
public:
    static constexpr int kOwnLevel = -1;

    static VipPopLayer* creat(int level);
    explicit VipPopLayer(int level) : m_targetLevel(level) {}

protected:
    void onEnter() override;

private:
    void startWork();
    // Each adds to the column from height `y` up, and returns the height that it reaches.
    float addLevel(Layout* column, int level, float y);
    float addGifts(Layout* column, int level, float y);
    float addPrivileges(Layout* column, int level, float y);
    void close();

    int m_targetLevel;
};
