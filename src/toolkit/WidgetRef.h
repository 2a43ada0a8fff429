#pragma once

#include <string>
#include <string_view>

#include "toolkit/Ui.h"

/// A widget as a view's helpers take it: `"name"`, `"panel/name"`, `{under, "name"}` or the widget itself.
/// It is only ever an argument: it does not own its text.
class WidgetRef {
public:
    WidgetRef(const char* path) : m_path(path) {}
    WidgetRef(const std::string& path) : m_path(path) {}
    WidgetRef(std::string_view path) : m_path(path) {}
    WidgetRef(Widget* under, std::string_view path) : m_widget(under), m_path(path) {}
    WidgetRef(Widget* widget) : m_widget(widget) {}
    template <class T>
    WidgetRef(const RefPtr<T>& widget) : m_widget(widget.get()) {}

    /// Never null: see Widget::find().
    Widget* in(Widget& root) const;

private:
    Widget* m_widget = nullptr;
    std::string_view m_path;
};
