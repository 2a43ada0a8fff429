/*
 * Declares one screen class whose methods are spread over a shared source file and one for each
 * bench. The benches remember places in the bag instead of item pointers and look the items up on
 * each use, so a place whose item has gone counts as empty. m_bench tells which bench is open, and
 * the handlers check it before they change anything that belongs to only one of them.
 */
#pragma once

#include "features/equipment/ui/ForgeScreen.h"
#include "features/equipment/ui/HeldSounds.h"

class holeWidget;

/// The gem workshop. On the set bench one piece of equipment gets holes and gems; on the combine bench three gems
/// become a better one.
class DiamondWorkshopUI : public ForgeScreen {
public:
    static DiamondWorkshopUI* create() { return engine::make<DiamondWorkshopUI>(); }
    DiamondWorkshopUI();

private:
    enum class Bench { Set, Combine };
    static constexpr int kCombineCells = 3;

    void CallbackRefreshUI();
    void CallbackChangeFunc() override;
    void onHeroChanged() override { post(Event::RefreshGemWorkshop); }
    void touchMove(PropBox* icon) override;
    void touchRelease(PropBox* box) override;

    // DiamondWorkshopUISet.cpp
    void buildSetBench();
    void showSet();
    void showHoles(const PropMes* equipment);
    // Changes m_setPlace together with the icon filter. Assigning the place directly would leave
    // the gems' usability out of step with the bench.
    void setSetPosID(Place place);
    void dropOnSetBench(PropMes& item, PropBox* target);
    void CallbackRemoveSettingItem();
    void CallbackAddHole();
    void CallbackAddHoleSuccess(int openHoles);
    void CallbackRemoveDiamond(const holeWidget* hole);
    void CallbackConfirmRemoveDiamond();
    void CallbackShowDiamondInfo();

    // DiamondWorkshopUICombine.cpp
    void buildCombineBench();
    void showCombine();
    void showCombineOdds();
    bool isCombineBenchFull() const;
    void dropOnCombineBench(const PropMes& item);
    void clearCombineBench();
    void CallbackRemveCombiningItem();
    void CallbackCombineDiamond();
    void CallbackCombineSuccess(const PropMes* newGem);
    void CallbackRemoveItemSelf(Widget* effect);

    HeldSounds m_sounds{"sound_addhole"};
    Bench m_bench = Bench::Set;

    Widget* m_setPanel = nullptr;
    PropDiamondIcon* m_setIcon = nullptr;
    std::array<holeWidget*, PropMes::kGemHoles> m_holes{};
    Place m_setPlace;
    // Index of the hole that the removal question is about, kept from the question until the
    // player confirms.
    int m_removalHole = 0;

    Widget* m_combinePanel = nullptr;
    PropDiamondIcon* m_combineDropArea = nullptr;
    std::array<Widget*, kCombineCells> m_combineCells{};
    // Filled from the front. The first gem picks the recipe and with it the price, and the other
    // two go into the chance.
    std::array<Place, kCombineCells> m_combinePlaces;
};
