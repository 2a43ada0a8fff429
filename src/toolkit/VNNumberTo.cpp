/*
 * Counts a label's number from a start to an end value as the action progresses, writing the
 * prefix in front each time. Each step computes its value from the start and the total difference,
 * not from the step before, so errors do not add up. The label is held weakly, and show() does
 * nothing once it is gone.
 */
#include "toolkit/VNNumberTo.h"

#include "base/Format.h"

namespace vorn {

VNNumberTo* VNNumberTo::createWithUILabel(TextWidget* label, std::uint64_t from, std::uint64_t to, float seconds,
                                          Style style, std::string prefix) {
    return engine::make<VNNumberTo>(label, from, to, seconds, style, std::move(prefix));
}

VNNumberTo* VNNumberTo::createWithUILabelAtlas(TextWidget* label, std::uint64_t from, std::uint64_t to, float seconds,
                                               std::string prefix) {
    return createWithUILabel(label, from, to, seconds, Style::Whole, std::move(prefix));
}

VNNumberTo::VNNumberTo(TextWidget* label, std::uint64_t from, std::uint64_t to, float seconds, Style style,
                       std::string prefix)
    : Action(seconds), m_label(label), m_from(from), m_to(to), m_style(style), m_prefix(std::move(prefix)) {
    show(from, Style::Whole);
}

void VNNumberTo::update(float progress) {
    // A float cannot hold every large difference, so the last step does not compute its value.
    if (progress == 1) return show(m_to, m_style);

    // The unsigned difference wraps and the signed cast restores its sign, so counting down works:
    // from 100 to 40 gives -60, and half way adds -30 to show 70.
    const auto difference = static_cast<float>(static_cast<std::int64_t>(m_to - m_from));
    show(m_from + static_cast<std::int64_t>(difference * progress), m_style);
}

void VNNumberTo::show(std::uint64_t value, Style style) {
    if (!m_label) return;
    if (style == Style::Whole) m_label->setText(m_prefix + std::to_string(value));
    if (style == Style::Percent) m_label->setText(formatText("%s%.2f%%", m_prefix, value / 100.0));
}

}  // namespace vorn
