// What no battle uses at present: dramas, the step recorder, the item reveal and battles in several parts.

#include <json/writer.h>

#include <fstream>
#include <iterator>

#include "data/player/UserInfo.h"
#include "data/tables/StoryTables.h"
#include "engine/action/Actions.h"
#include "features/battle/sim/BattleJson.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/BattleScene.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/DramaDialogueCell.h"
#include "features/battle/view/SkillPlay.h"
#include "features/common/ui/InfoPopups.h"

using namespace engine::actions;

namespace {

// Holds side features of the battle screen that run apart from the main loop. A drama shows one
// dialogue cell per tap and closes on the tap after the last line, with the list of cells serving
// as the reading position. Recorded steps gather in memory until they are written to a file, which
// can be read back as a replay. New items appear one by one through a call that schedules itself
// again, and a few small hooks fade in enemies, change the music or play an attached skill.
constexpr int kOldCellZ = 8;
constexpr int kDialogueZ = 9;
constexpr int kNewCellZ = 10;
constexpr float kCellHeight = 480;
constexpr float kCellOverlap = 10;
constexpr float kCellMoveTime = 0.2f;

constexpr const char* kRecordFile = "battlejson.json";

constexpr float kPropPitch = 96;
constexpr float kPropInterval = 0.3f;

// Null when there are no gains or the index is out of range, which is also how the item reveal
// finds its end.
PropMes* newProp(int index) {
    const userChangedInfo* gains = UserInfo::getInstance()->getChangedInfo();
    return gains && index >= 0 && index < std::ssize(gains->getPropList()) ? gains->getPropList()[index].get()
                                                                           : nullptr;
}

}  // namespace

void BattleScene::addDialogueLayer() {
    m_dialogueLayer = addLayer(kDialogueZ);
    m_dialogueLayer->addLayout("res/Scenes/BattleScene/BattleDialogueBG_1.ExportJson");
    m_dialogueLayer->onTap("bgPanel", [this] { dramaBgTouchCall(); });
    createDrama();
}

// Builds nothing: it hides the layer and its touch panel, both at the start and when a drama ends.
void BattleScene::createDrama() {
    m_dialogueLayer->setShown("bgPanel", false);
    m_dialogueLayer->setVisible(false);
}

void BattleScene::dramaPlay(const DialogueConfig* drama) {
    // A drama already showing is left to finish, and the new one is dropped. The config is kept by
    // pointer, so it must outlive the drama.
    if (!drama || !m_dramaCells.empty()) return;
    m_drama = drama;
    m_dialogueLayer->setShown("bgPanel", true);
    m_dialogueLayer->setVisible(true);
    dramaBgTouchCall();
}

void BattleScene::dramaBgTouchCall() {
    if (!m_dialogueLayer->isVisible()) return;
    if (m_dramaCells.size() < m_drama->dialogue.size()) return playOneDrama();
    createDrama();
    // Emptying the list is what lets dramaPlay() accept another drama.
    for (DramaDialogueCell* cell : std::exchange(m_dramaCells, {})) cell->removeFromParent();
}

void BattleScene::playOneDrama() {
    const DialogueCellConfig& line = m_drama->dialogue[m_dramaCells.size()];
    auto* cell = DramaDialogueCell::create(line);
    for (DramaDialogueCell* earlier : m_dramaCells) {
        earlier->setZOrder(kOldCellZ);
        earlier->setDark();
        // Earlier cells rise by the new cell's height less the overlap: a cell 200 high pushes
        // them up 190.
        earlier->runAction(moveBy(kCellMoveTime, {0, cell->getBgSize().height - kCellOverlap}));
    }
    // Both starting points lie 420 from the middle, so cells slide in equally far from the right
    // or the left.
    cell->setPosition({line.headImagePlace ? 740 : -100, kCellHeight});
    m_baseLayer->addChild(cell, kNewCellZ);
    cell->runAction(moveTo(kCellMoveTime, {kMiddleX, kCellHeight}));
    m_dramaCells.push_back(cell);
}

void BattleScene::recordAttack(const BattleOneAttack& step) {
    m_recordRoot["oneAttack"][m_recordCount++] = toJson(step);
}

void BattleScene::writeAttack() const {
    // Opening the stream this way replaces whatever an earlier recording left in the file.
    std::ofstream(kRecordFile) << Json::FastWriter().write(m_recordRoot);
}

void BattleScene::readJson() {
    std::ifstream file(kRecordFile);
    // A missing file reads as empty text, and text that cannot be parsed leaves a default value
    // instead of an error.
    m_replayRoot = json::parse(std::string(std::istreambuf_iterator<char>(file), {})).value_or(json::Value());
}

void BattleScene::showEquipMentByIndex(int index) {
    PropMes* prop = newProp(index);
    if (!prop || !m_resultLayer) return;
    ImageView* icon = prop->getIcon();
    icon->setPosition({kPropPitch * index, 0});
    // The index becomes the icon's tag, from which getPropBtnCall() finds the item again.
    m_resultLayer->setVisible("showPanel", true)->addChild(icon, 0, index);
    bindTap(icon, [this](Widget* tapped) { getPropBtnCall(tapped); });
    icon->runAction(getPropAction());
    // Ends by itself: the call with the index past the last item finds no prop and schedules
    // nothing more.
    after(kPropInterval, [this, index] { showEquipMentByIndex(index + 1); });
}

engine::Action* BattleScene::getPropAction() {
    return CardActionsFactory::popup();
}

void BattleScene::getPropBtnCall(Widget* icon) {
    playClickSound();
    showEquipProperty(icon->tag());
}

void BattleScene::showEquipProperty(int index) {
    if (const PropMes* prop = newProp(index)) showItemInfoPopView(prop->getId());
}

void BattleScene::goForwardCall() {
    playClickSound();
    battle().UIBattleOver();
}

void BattleScene::nextCustomBattleCall() {
    initBattlefield();
}

void BattleScene::showEnemy() {
    constexpr float kFadeTime = 0.5f;
    for (const auto& [place, card] : m_cards) {
        if (isDefenderPlace(place)) card->setFadeIn(kFadeTime);
    }
    // The loop resumes only after the fade time, so no step is asked for while the enemies are
    // still appearing.
    after(kFadeTime, [this] { oneAttack(); });
}

void BattleScene::battleOver() {
    if (battle().isHaveNextCustomBattle()) {
        sendMesNextBattle();
    } else {
        SoundController::getInstance()->stopBackgroundMusic(false);
    }
}

void BattleScene::sendMesNextBattle() {
    playSound("sound_reinforcementsApear");
    SoundController::getInstance()->playBackgroundMusic("Battle_yuanjunSoun", true);
}

void BattleScene::showAttachSkill() {
    // Nothing is played when the attacker's place is empty.
    if (BattleCard* caster = getCard(m_attachedAttack.attackPlace)) {
        m_baseLayer->addChild(
            SkillPlay::create(m_attachedAttack.skillID, caster, m_cards, m_attachedAttack.attackArray),
            SkillPlay::kZOrder);
    }
}
