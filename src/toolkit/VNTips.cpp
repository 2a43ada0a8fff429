/*
 * Shows a text on a padded plate in the middle of the design area, sets it moving and removes
 * itself at the end. The constructor starts it all, so a caller only has to add the tip to a
 * parent.
 */
#include "toolkit/VNTips.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePatch.h"
#include "toolkit/WidgetTools.h"

namespace {

constexpr float kFontSize = 25;
constexpr float kNarrowestText = 348;
constexpr float kWidestText = 520;
constexpr Size kPadding{72, 26};
constexpr Vec2 kRise{0, 300};

// A text too long for the screen wraps rather than running off its sides.
TextNode* makeLabel(const std::string& text) {
    auto* label = TextNode::create(text, kFontSize, "Marker Felt");
    auto style = label->style();
    style.align = engine::ui::Align::Center;
    // The width is measured before wrapping, so only a text wider than 520 gets a fixed area and a
    // shorter one keeps its own width.
    if (label->size().width > kWidestText) style.area = {kWidestText, 0};
    label->setStyle(style);
    return label;
}

}  // namespace

VNTips* VNTips::create(const std::string& text) {
    return engine::make<VNTips>(text);
}

VNTips::VNTips(const std::string& text) : m_label(makeLabel(text)) {
    setName("tip");

    auto* plate = engine::NinePatch::createWithFrame("common_tipsBack.png");
    // The label is already wrapped here. One of 200 by 30 gets a plate of 348 + 72 = 420 by 56.
    plate->setSize(
        {std::max(m_label->size().width, kNarrowestText) + kPadding.width, m_label->size().height + kPadding.height});
    plate->setPosition(engine::designSize().center());
    addChild(plate);

    m_label->setPosition(plate->size().center());
    plate->addChild(m_label);

    using namespace engine::actions;
    plate->runAction(sequence({tipMotion(plate->position() + kRise), call([this] { removeFromParent(); })}));
}
