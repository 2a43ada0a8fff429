/*
 * Fills a pop-up with one skill's icon, name, level, timing and description, looked up by skill
 * id. The constructor loads the layout and wires both ways of closing; initUI must follow, since
 * it brings the data and decides how close() takes the pop-up down. The description is drawn by a
 * label built in code, which takes the place of one in the layout.
 */
#include "features/heroes/ui/SkillDescribeUI.h"

#include "base/Format.h"
#include "data/tables/SkillConfigManager.h"
#include "toolkit/VNLabel.h"

namespace {

constexpr float kEffectFontSize = 24;
constexpr float kEffectWidth = 270;
constexpr int kEffectZ = 22;
constexpr Vec2 kEffectCorner{-135, 45};  // from the label that it stands in for

VNLabel* createEffectText(const SkillConfig& skill) {
    VNLabel* text = VNLabel::create();
    text->setFontSize(kEffectFontSize);
    text->setAnchor({0, 1});
    text->setKeepsWordsWhole(true);
    text->setFitWidth(kEffectWidth);
    text->setText(skill.description, TextColour::getColour(TextColour::WHITE));
    text->setColorWithJson(skill.colorJson);
    return text;
}

}  // namespace

SkillDescribeUI::SkillDescribeUI() {
    addFixedLayout("res/Module/Skill/SkillDescribeUI_1.ExportJson");
    onClick("closeBtn", [this] { close(); });
    onClick("touchbg", [this] { close(); });
    find("fatherPanel")->setPosition({0, VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize().height / 2});
}

void SkillDescribeUI::initUI(int skillId, bool showExp, bool selfRemove) {
    m_showExp = showExp;
    m_selfRemove = selfRemove;
    const SkillConfig* skill = SkillConfigManager::GetInstance()->getSkillConfigBySkillID(skillId);
    // An unknown id leaves the layout's texts as they are, but both flags are already stored, so
    // close() still knows what to do.
    if (!skill) return;

    setImage("skillIcon", skill->iconImage);
    setText("skillNameText", formatText("%sLV%d", skill->name, skill->level));
    setPercent("expBar", 100);
    setVisible("expText", false);
    setVisible("needExpText", false);
    setText("skillDelayTime", skill->skillDelayTime);
    setText("skilltrigger", skill->skillLaunch);

    // The hidden label lends its position and parent. With it at (200, 100), the new text's
    // top-left corner lands at (65, 145), and its 270 width is centred on x = 200.
    Widget* placeholder = setVisible("skillEffect", false);
    VNLabel* effect = createEffectText(*skill);
    effect->setPosition(placeholder->position() + kEffectCorner);
    if (placeholder->parent()) placeholder->parent()->addChild(effect, kEffectZ);
}

void SkillDescribeUI::close() {
    m_selfRemove ? removeFromParent() : closePopup(this);
}
