/*
 * Declares the screen on which items are dragged between backpack cells and one hero's worn slots,
 * sold several at once, and paged through. A place ties the parts together: m_cells finds the box
 * for it, the record inside an icon carries it, and m_selection collects the places ticked for
 * sale. The paging controls are derived from m_page and m_unlockedPages, so updatePaging() has to
 * follow a change to either.
 */
#pragma once

#include <map>

#include "data/items/PropPlace.h"
#include "features/common/ui/HeroHeadStrip.h"
#include "features/common/ui/Prop.h"
#include "features/common/ui/PropDrag.h"
#include "features/equipment/ui/HeldSounds.h"

class HeroEquipUI;

/// The bag screen: the pages of the backpack, and above them what one hero of the line-up wears.
class EquipmentsBagUI : public PropDrag {
public:
    static EquipmentsBagUI* create() { return engine::make<EquipmentsBagUI>(); }
    EquipmentsBagUI();
    ~EquipmentsBagUI() override;

protected:
    void onExit() override;

    // Dragging and selling (EquipmentsBagUIItems.cpp)
    void touchBegin(PropBox* box) override;
    void touchMove(PropBox* box) override;
    void touchRelease(PropBox* box) override;

private:
    void startWork();
    void bindButtons();
    void addCells();
    PropBox* addCell(Widget* panel, PropPlace place, Vec2 position);
    void backBtnCallBack();
    void changToModule();
    void trimBtnCall();
    void updateGold();
    void updateFragmentBadge();

    void CallbackChangeShowingHero(int stagePos);
    void showCurrentHero();
    void updateHero(int stagePos);
    void updateLighten();

    // Pages (EquipmentsBagUIPages.cpp)
    int shownPageCount() const;
    void upPageBtnCallBack();
    void nextPageBtnCallBack();
    void turnToPage(int page);
    // Without hideOthers the cells of other pages keep their visibility, which lets two pages be
    // seen while one slides out.
    void showCellsOf(int page, bool hideOthers);
    void updatePaging();
    void showWarningUnLock();
    void unlockBtnBagCall();
    void unlockBagCall();

    // EquipmentsBagUIItems.cpp
    void updateAllProp();
    Prop* makeIcon(PropMes& item) const;
    PropBox* cellAt(Vec2 point) const;
    // False means the icon was dropped on the cell it came from, and the caller has to put it
    // back.
    bool dropInto(PropBox* cell, Prop* icon);
    void quickSellBtnCallBack();
    void makeSureSellBtnCall();
    void setSellMode(bool selling);
    void addSellBox(PropPlace place);
    void propSellSelectCall(PropPlace place);
    void propSellUnSelectCall(PropPlace place);

    static constexpr int kMostPages = 10;
    static constexpr float kPageWidth = 640;
    static constexpr Vec2 kFirstPagePosition{-11, 0};

    HeldSounds m_sounds{"sound_equip", "sound_leftSlide", "sound_takeOffEquip"};
    Widget* m_layout = nullptr;
    Layout* m_backpackPanel = nullptr;
    HeroEquipUI* m_heroPanel = nullptr;
    Skeleton* m_aura = nullptr;
    HeroHeadStrip m_heads;
    std::map<PropPlace, PropBox*> m_cells;
    std::vector<RefPtr<Prop>> m_icons;

    int m_page = 0;
    // As pages count from 0, this number is also the index of the first locked page: with 3
    // unlocked, page 3 is the locked one.
    int m_unlockedPages = 0;
    int m_hero = 0;

    bool m_selling = false;
    std::vector<PropPlace> m_selection;
    std::vector<RefPtr<CheckBox>> m_sellBoxes;
};
