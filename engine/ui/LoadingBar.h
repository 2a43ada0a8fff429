#pragma once

#include "engine/ui/ImageView.h"

namespace engine::ui {

/// A picture that is uncovered from one end, by percent. At first it is full.
class LoadingBar : public ImageView {
public:
    static LoadingBar* create(const std::string& picture = {});

    int percent() const { return m_percent; }
    /// Held to 0..100.
    void setPercent(int percent);
    void setFillsFromRight(bool fromRight) { m_fromRight = fromRight; }

    std::string_view typeName() const override { return "bar"; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    int m_percent = 100;
    bool m_fromRight = false;
};

}  // namespace engine::ui
