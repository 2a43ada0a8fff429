#pragma once

#include "toolkit/Screen.h"

/// A modal message with an OK button and perhaps a Cancel button, above every band of the scene.
/// Either button runs its handler and then closes it. See showAlert() and showQuestion() for the short way.
class VNAlertView : public Screen {
public:
    using Handler = Callback<VNAlertView*>;

    static VNAlertView* create(const std::string& text, VNAlertButtonType type, bool showCancel, bool addToScene);

    VNAlertView(const std::string& text, VNAlertButtonType type, bool showCancel);

    /// An alert can outlive the screen that opened it, so a handler is dropped with its target, if it has one.
    void addAlertOkEvent(engine::Object* target, Handler handler);
    void addAlertCancelFullEvent(engine::Object* target, Handler handler);
    void setTextColor(Color3 color);

    void ok();
    void close();

protected:
    void onEnter() override;

private:
    void dressOkButton(VNAlertButtonType type);
    void answer(const Handler& handler);

    Handler m_onOk;
    Handler m_onCancel;
};
