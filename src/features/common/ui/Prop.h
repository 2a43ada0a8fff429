#pragma once

#include "data/items/PropMes.h"
#include "features/common/ui/PropBox.h"

/// The icon of one item. It has a copy of the item, so a screen can move it before the server has agreed.
class Prop : public PropBox {
public:
    static Prop* create() { return engine::make<Prop>(); }

    PropMes* getPropMes() const { return m_propMes; }

    /// Off, the screen lets it be neither dragged nor tapped.
    bool isMovable() const { return m_movable; }
    void setMovable(bool movable) { m_movable = movable; }

private:
    RefPtr<PropMes> m_propMes = PropMes::create();
    bool m_movable = true;
};
