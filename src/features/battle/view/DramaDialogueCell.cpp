/*
 * Builds a speech bubble once, in the constructor: the background first, then the head and the
 * text, both placed by the background's width.
 */
#include "features/battle/view/DramaDialogueCell.h"

#include "data/tables/StoryTables.h"
#include "features/battle/view/BattleEffects.h"

namespace {

constexpr const char* kFolder = "res/CardImage/headImage/";
constexpr float kHeadMargin = 16;
constexpr float kTextMargin = 26;
constexpr float kTextWidth = 400;
constexpr int kHeadZ = 5;

}  // namespace

DramaDialogueCell* DramaDialogueCell::create(const DialogueCellConfig& line) {
    return engine::make<DramaDialogueCell>(line);
}

// m_bg is added to m_layer, so m_layer must stay declared before it.
DramaDialogueCell::DramaDialogueCell(const DialogueCellConfig& line)
    : m_layer(WidgetLayer::create()), m_bg(addImage(m_layer, kFolder + line.dialogueBG)) {
    addChild(m_layer);
    ImageView* head = addImage(m_bg, kFolder + line.headImageIcon, {}, kHeadZ);
    const float halfWidth = getBgSize().width / 2;
    const float headWidth = head->size().width;
    const float headOffset = halfWidth - headWidth / 2 - kHeadMargin;
    // Offsets count from the bubble's middle: a bubble 560 wide and a head 100 wide give 280 - 50
    // - 16 = 214.
    head->setPositionX(line.headImagePlace ? headOffset : -headOffset);

    auto* label = Label::create(line.dialogueText, 20, "Helvetica");
    label->setArea({kTextWidth, 0});
    label->setAnchor({0, 0.5f});
    // With those widths the text starts at -154 beside a left head, at -254 otherwise.
    label->setPositionX(kTextMargin - halfWidth + (line.headImagePlace ? 0 : headWidth));
    m_bg->addChild(label);
}
