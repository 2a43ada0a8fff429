#pragma once

#include "engine/ui/BitmapLabel.h"

namespace engine::ui {

/// A label cut from a strip of equal cells, which show `first` and the characters after it.
class DigitLabel : public BitmapLabel {
public:
    static DigitLabel* create();
    static DigitLabel* create(const std::string& picture, Size cell, std::string text = {}, char first = '0');

    void setStrip(const std::string& picture, Size cell, char first = '0');

    std::string_view typeName() const override { return "digits"; }

protected:
    Widget* createBlank() const override { return create(); }
};

}  // namespace engine::ui
