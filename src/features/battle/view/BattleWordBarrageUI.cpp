/*
 * Sends lines of text drifting from right to left in a chain that setHeroPlace starts and
 * createOneTalkText keeps alive by calling itself again after each interval.
 */
#include "features/battle/view/BattleWordBarrageUI.h"

#include "data/tables/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"

using namespace engine::actions;

namespace {

constexpr float kStartX = 660;
constexpr int kLowestY = 400;
constexpr int kBandHeight = 500;
constexpr Vec2 kDrift{-1000, 0};
constexpr float kDriftTime = 9;
constexpr float kInterval = 3;

}  // namespace

BattleWordBarrageUI* BattleWordBarrageUI::create() {
    return engine::make<BattleWordBarrageUI>();
}

BattleWordBarrageUI::BattleWordBarrageUI() {
    BattleWordBarrageConfigManager::getInstance()->loadingConfig();
}

void BattleWordBarrageUI::setHeroPlace(int place) {
    m_textIndex = 0;
    m_heroPlace = place;
    createOneTalkText();
}

void BattleWordBarrageUI::createOneTalkText() {
    const auto* table = BattleWordBarrageConfigManager::getInstance();
    const auto* lines = table->getConfigArray(m_heroPlace);
    // Returning here also ends the chain, as the next call is scheduled further down.
    if (!lines || lines->empty()) return;
    // After the last line the first comes round again.
    if (m_textIndex >= std::ssize(*lines)) m_textIndex = 0;

    auto* label = Label::create((*lines)[m_textIndex++].talkText, static_cast<float>(table->getTextSize()));
    label->setColor(table->getColor());
    label->setAnchor({0, 0.5f});
    label->setPosition({kStartX, kLowestY + engine::random::below(kBandHeight)});
    addChild(label);
    // Goes from x 660 to -340 in 9 seconds; with a new line every 3, about three of a stream are
    // under way at once.
    label->runAction(sequence({moveBy(kDriftTime, kDrift), call([label] { removeLabel(label); })}));
    runAction(sequence({delay(kInterval), call([this] { createOneTalkText(); })}));
}
