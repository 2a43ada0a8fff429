#pragma once

#include <optional>

#include "data/items/PropPlace.h"
#include "features/common/ui/Prop.h"

/// An icon of the smithy or the gem workshop, which shows one of the bag's own items or none. An item that is of no
/// use there is shaded and takes no touches, and the one that lies on the bench wears a mark.
class BenchIcon : public Prop {
public:
    BenchIcon();

    /// Null empties it.
    void initWithProp(PropMes* item);
    PropMes* item() const { return m_item; }

    /// An icon that is itself a place on the bench is inactive: it is never marked or hidden.
    bool getActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    /// Makes it such a place, which takes taps and drops in that area even while it is empty.
    void becomeDropArea(Size area);

protected:
    virtual bool admits(ItemType type) const = 0;

    void applyFilter();
    /// The payload is the place of the item on the bench, or none.
    void CallbacksetSelected(engine::Object* payload);
    /// Whether it is active and shows the item at the payload's place.
    bool isNamedBy(const engine::Object* payload) const;

private:
    void setCover(ImageView* cover);

    ImageView* m_holder;
    ImageView* m_cover = nullptr;
    RefPtr<PropMes> m_item;
    Size m_area{80, 80};
    bool m_isDropArea = false;
    bool m_active = true;
};

/// The smithy's, which admits equipment alone.
class PropIcon : public BenchIcon {
public:
    static PropIcon* create() { return engine::make<PropIcon>(); }
    PropIcon();

private:
    bool admits(ItemType type) const override { return type == ITEM_EQUIP; }
};

/// The gem workshop's. What it admits depends on the bench, and it hides while its gem waits to be combined.
class PropDiamondIcon : public BenchIcon {
public:
    enum class Filter { Equipment, Gems, EquipmentAndGems };
    /// Event::RefreshGemIcons applies a change to the icons that there are.
    static inline Filter m_pHideType = Filter::Equipment;

    static PropDiamondIcon* create() { return engine::make<PropDiamondIcon>(); }
    PropDiamondIcon();

    static bool checkType(ItemType type);

private:
    bool admits(ItemType type) const override { return checkType(type); }
    void CallbackRefreshItem() { applyFilter(); }
    void CallbackHideItem(engine::Object* place);
    void CallbackShowItem(engine::Object* place);
};
