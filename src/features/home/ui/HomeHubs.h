#pragma once

#include "base/Feature.h"
#include "base/ModuleName.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "toolkit/Screen.h"

/// A small screen between the home page and a few related features. It hides the header while it is open.
class HomeHub : public Screen {
protected:
    /// How an unlock effect, which is drawn for the whole screen, lies over its middle.
    struct EffectFit {
        float offsetY = 0;
        float tallOffsetY = 0;
        float tallStretch = 1;
    };

    HomeHub();

    virtual void checkUnlockState() = 0;
    /// Opens the feature's screen, or says when the feature opens.
    static void openEntry(Feature lock, ModuleName module);
    void lightEntry(const char* button, std::initializer_list<Feature> features, UnlockEffectType type, EffectFit fit);
    void close(ModuleName destination);
};

/// The smithy: equipment upgrades and the gem workshop.
class HomePage_ForgingUI : public HomeHub {
public:
    static HomePage_ForgingUI* create();

    HomePage_ForgingUI();

private:
    void checkUnlockState() final;
    void gotoEquipGrowUpUI();
    void gotoDiamondWorkshopUI();
};

/// The study: experience research, evolution and alchemy.
class HomePage_HeroResearchUI : public HomeHub {
public:
    static HomePage_HeroResearchUI* create();

    HomePage_HeroResearchUI();

private:
    void checkUnlockState() final;
    void gotoResearchEXP();
    void gotoResearchEvolution();
    void gotoResearchConvert();
};
