/*
 * Looks a path up under its given widget or the root, and swaps a null widget for a new, detached
 * one.
 */
#include "toolkit/WidgetRef.h"

#include "engine/core/Log.h"

Widget* WidgetRef::in(Widget& root) const {
    if (!m_path.empty()) return (m_widget ? m_widget : &root)->find(m_path);
    if (m_widget) return m_widget;

    engine::log::warn("A view was given a null widget");
    return Widget::create();
}
