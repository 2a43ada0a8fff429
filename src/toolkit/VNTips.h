#pragma once

#include "toolkit/Ui.h"

/// A line of text that pops up in the middle of the screen, rises, fades and removes itself after 2.7 s.
class VNTips : public Node {
public:
    /// Above everything else in a scene.
    static constexpr int kZOrder = 10000;

    static VNTips* create(const std::string& text);

    explicit VNTips(const std::string& text);

    const std::string& text() const { return m_label->text(); }

private:
    RefPtr<TextNode> m_label;
};
