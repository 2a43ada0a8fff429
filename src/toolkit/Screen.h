#pragma once

#include "toolkit/View.h"

extern template class View<WidgetLayer>;
extern template class View<Layout>;
extern template class View<Widget>;

/// A module screen or a pop-up: a layer that goes into a band of the scene.
class Screen : public View<WidgetLayer> {
public:
    /// A bare one, for a pop-up that its opener fills.
    static Screen* create() { return engine::make<Screen>(); }
};

/// A cell or another part of a screen. It is anchored at its lower-left corner and takes the size of its first layout.
/// For a part that is anchored at its centre, derive from View<Widget>.
class Panel : public View<Layout> {
public:
    static Panel* create() { return engine::make<Panel>(); }
};
