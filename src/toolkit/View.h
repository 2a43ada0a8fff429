#pragma once

#include <concepts>
#include <initializer_list>
#include <string>

#include "base/Notifications.h"
#include "base/SoundController.h"
#include "toolkit/HeldResources.h"
#include "toolkit/Popups.h"
#include "toolkit/VNAutoLayoutController.h"
#include "toolkit/WidgetRef.h"
#include "toolkit/WidgetTools.h"

/// What screens, pop-ups, panels and cells share; see docs/adding-a-screen.md. Base is a widget or a widget layer,
/// and brings find<T>(), which is never null, and tryFind<T>(). Observing brings observe().
template <class Base>
class View : public Observing<Base> {
public:
    /// Adds the layout made for this design size and returns its root.
    Widget* addLayout(const std::string& path) {
        return adopt(VNAutoLayoutController::sharedInstance()->getLayoutWidget(path));
    }
    /// Adds that very file, whatever the design size.
    Widget* addFixedLayout(const std::string& path) { return adopt(engine::ui::loadLayout(path)); }
    /// Loads a sheet or a skeleton now, and unloads it with this view.
    void useResource(const std::string& path) { m_resources.hold(path); }

    // Each of these returns its widget.

    /// The handler takes the widget or nothing, and may close the view. onClick() plays the button sound first.
    Widget* onTap(WidgetRef widget, Widget::Handler handler) { return apply(bindTap, widget, std::move(handler)); }
    Widget* onClick(WidgetRef widget, Widget::Handler handler) { return apply(bindClick, widget, std::move(handler)); }

    Widget* setText(WidgetRef widget, std::string text) { return apply(setWidgetText, widget, std::move(text)); }
    Widget* setText(WidgetRef widget, std::integral auto number) { return setText(widget, std::to_string(number)); }
    Widget* setText(WidgetRef widget, std::string text, Color3 color) {
        return setTint(setText(widget, std::move(text)), color);
    }
    /// A label's colour is that of its letters.
    Widget* setTint(WidgetRef widget, Color3 color) { return apply(&Widget::setColor, widget, color); }
    Widget* setImage(WidgetRef widget, const std::string& picture) { return apply(setWidgetImage, widget, picture); }
    Widget* setPercent(WidgetRef widget, int percent) { return apply(setWidgetPercent, widget, percent); }

    /// Mind that an invisible widget still takes touches: a button that goes away wants setShown().
    Widget* setVisible(WidgetRef widget, bool visible) { return apply(&Widget::setVisible, widget, visible); }
    /// Visible and touchable, or neither.
    Widget* setShown(WidgetRef widget, bool shown) {
        return apply(&Widget::setTouchable, setVisible(widget, shown), shown);
    }
    /// Bright and touchable, or dimmed and untouchable.
    Widget* setUsable(WidgetRef widget, bool usable) { return apply(&Widget::setActive, widget, usable); }
    /// Dims the chosen tab, which is its selected look, and makes the others usable.
    Widget* selectTab(WidgetRef chosen, std::initializer_list<WidgetRef> tabs) {
        for (const WidgetRef& tab : tabs) setUsable(tab, true);
        return setUsable(chosen, false);
    }

    using Base::setVisible;
    void setVisible(const char*) = delete;  // a name alone would be taken for `true`

    /// An alert without, and one with, a Cancel button. The handler is dropped if this view goes first.
    VNAlertView* alert(const std::string& text, Callback<> onOk = {}, VNAlertButtonType look = VNAlertButtonType::Ok) {
        return showAlert(text, this, std::move(onOk), look);
    }
    VNAlertView* confirm(const std::string& text, Callback<> onOk, VNAlertButtonType look = VNAlertButtonType::Yes) {
        return showQuestion(text, this, std::move(onOk), look);
    }

private:
    Widget& topWidget() {
        if constexpr (std::derived_from<Base, Widget>) {
            return *this;
        } else {
            return *this->root();
        }
    }

    template <class Change, class Value>
    Widget* apply(Change change, const WidgetRef& ref, Value&& value) {
        Widget* widget = ref.in(topWidget());
        std::invoke(change, widget, std::forward<Value>(value));
        return widget;
    }

    Widget* adopt(Widget* layout) {
        this->addChild(layout);
        if constexpr (std::same_as<Base, Layout>) {
            if (this->size().isEmpty()) this->setSize(layout->size());
        }
        return layout;
    }

    HeldResources m_resources;
};
