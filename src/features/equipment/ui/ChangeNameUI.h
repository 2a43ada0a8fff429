#pragma once

#include "toolkit/Screen.h"

class VNInputView;

/// The pop-up that the rename item opens.
class ChangeNameUI : public Screen {
public:
    static ChangeNameUI* create() { return engine::make<ChangeNameUI>(); }
    ChangeNameUI();

private:
    void startWork();
    void submit();
    void onRenamed(engine::Object* payload);

    VNInputView* m_input = nullptr;
};
