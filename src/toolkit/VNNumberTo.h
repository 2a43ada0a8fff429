#pragma once

#include <cstdint>

#include "engine/action/Action.h"
#include "toolkit/Ui.h"

namespace vorn {

/// Counts a label from one number to another, after a prefix. The first number shows as soon as the action is made.
class VNNumberTo : public engine::Action {
public:
    enum class Style : int {
        Whole = 0,
        Percent = 2,  // of hundredths: 1234 shows as 12.34%
    };

    static VNNumberTo* createWithUILabel(TextWidget* label, std::uint64_t from, std::uint64_t to, float seconds,
                                         Style style = Style::Whole, std::string prefix = {});
    static VNNumberTo* createWithUILabelAtlas(TextWidget* label, std::uint64_t from, std::uint64_t to, float seconds,
                                              std::string prefix = {});

    VNNumberTo(TextWidget* label, std::uint64_t from, std::uint64_t to, float seconds, Style style, std::string prefix);

    const std::string& getPreStr() const { return m_prefix; }
    void setPreStr(std::string prefix) { m_prefix = std::move(prefix); }

protected:
    void update(float progress) override;

private:
    void show(std::uint64_t value, Style style);

    WeakPtr<TextWidget> m_label;
    std::uint64_t m_from;
    std::uint64_t m_to;
    Style m_style;
    std::string m_prefix;
};

}  // namespace vorn
