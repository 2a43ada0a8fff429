#pragma once

#include "features/pvp/model/GradeDownStruc.h"
#include "toolkit/Screen.h"

/// A notice of the arena that pops in and closes on any tap.
class ArenaNotice : public Screen {
protected:
    ArenaNotice(const std::string& layout, const std::string& textKey);
    void onEnterFinished() override;

private:
    void CallbackClose();
};

/// The grade that the player had, and the lower one that they have now.
class GradeDownUI : public ArenaNotice {
public:
    static GradeDownUI* create() { return engine::make<GradeDownUI>(); }
    GradeDownUI();

    void setGradeInfo(const GradeDownStruc* record);
};

/// A promotion series has ended without promotion.
class UpgradeFailUI : public ArenaNotice {
public:
    static UpgradeFailUI* create() { return engine::make<UpgradeFailUI>(); }
    UpgradeFailUI();
};
