// The numbers and status words that pop over a card.

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/tables/LocalizedStrings.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/CardActionsFactory.h"

using namespace engine::actions;
using engine::Action;

namespace {

constexpr const char* kHealDigits = "res/Scenes/BattleScene/Battle_addHarm.png";
constexpr const char* kPlainDigits = "res/Scenes/BattleScene/Battle_norHarm.png";
constexpr const char* kSkillDigits = "res/Scenes/BattleScene/Battle_skillHarm.png";
constexpr const char* kCritDigits = "res/Scenes/BattleScene/Battle_critHarm.png";
constexpr Size kDigitSize{35, 48};

constexpr int kPlainAttack = 110001;
constexpr int kMonsterPlainAttack = 200001;

constexpr int kNumberZ = 22;
constexpr float kRowHeight = 60;  // of the stack of numbers, which starts one row up
constexpr float kWordSeconds = 2;
constexpr Vec2 kLeftEdge{0, 0.5f};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kRightEdge{1, 0.5f};

// Must stay the same text as the Crit key in kStatusWords, because showStatus recognises the crit
// word by comparing keys.
const std::string kCritWord = "Battle_baojiText";

struct StatusWord {
    int bit;
    const char* key;  // its text is the word's frame
};

// Table order is display order: showStatuses walks down it, and each word it shows pushes the
// earlier ones up a row. Extra and SecondExtra share one key, so a harm with both bits shows that
// word twice.
constexpr StatusWord kStatusWords[] = {
    {HarmStatus::Extra, "Battle_fujiaText"},  {HarmStatus::SecondExtra, "Battle_fujiaText"},
    {HarmStatus::Dodge, "Battle_shanbiText"}, {HarmStatus::Crit, "Battle_baojiText"},
    {HarmStatus::Cursed, "Battle_zuzouText"}, {HarmStatus::Invincible, "Battle_wudiText"},
    {HarmStatus::Behead, "battle_zhansha"},   {HarmStatus::Immune, "battle_mianyi"},
    {HarmStatus::Resisted, "battle_dikang"},  {HarmStatus::Parry, "battle_gedangText"},
};
constexpr int kExtraBits = HarmStatus::Extra | HarmStatus::SecondExtra;
/// The great skills show these as a mark beside their numbers, not as a word.
constexpr int kMarkedBits = HarmStatus::Crit | HarmStatus::Parry;

// A range test on the CardAction values: ThousandSwords and TimingBurst must stay the ends of the
// range, and a value put between them counts as a great skill here.
bool isGreatSkill(int action) {
    return action >= CardAction::ThousandSwords && action <= CardAction::TimingBurst;
}

/// How a great skill breaks its damage up into equal numbers.
struct Shower {
    int action;
    // Divides the harm in showManyNumbers, so it must not be 0; for AMomentHit it must not exceed
    // the ten kDrumSpots either.
    int pieces;
    Vec2 anchor;
    Vec2 corner;  // from the card; each piece lands anywhere in the spread beyond it
    int spreadX, spreadY;
    Action* (*motion)(int piece, int place);
    float markGap = 10;
    int zOrder = 100;
};

Action* inTurn(int piece, int) {
    return CardActionsFactory::getThousandBlood(static_cast<float>(piece) * 0.2f);
}
Action* swept(int, int place) {
    return CardActionsFactory::getZhanFengBlood(place);
}
Action* sweptSlowly(int, int place) {
    return CardActionsFactory::getArrowBlood(place);
}
Action* rising(int, int) {
    return CardActionsFactory::getBlackBlood(141);
}
Action* drummed(int piece, int) {
    // Shrinks the label to almost nothing, waits for its beat and brings it back, so the numbers
    // appear one after another: piece 3 waits about 0.25 s and piece 9 about 0.75 s.
    return sequence({scaleTo(0, 0.0001f), delay(static_cast<float>(piece) * 0.0833f), scaleTo(0.00001f, 1),
                     CardActionsFactory::showBlood2()});
}
Action* whole(int, int) {
    return CardActionsFactory::showBlood3();
}

// clang-format off
constexpr Shower kShowers[] = {
    {CardAction::ThousandSwords, 7,  kMiddle,   {0, 180},    0,   0,   inTurn, 25, 10},
    {CardAction::FengZhan,       30, kMiddle,   {0, 60},     50,  320, swept},
    {CardAction::Black,          30, kLeftEdge, {-50, 50},   100, 220, rising},
    {CardAction::DoubleGun,      30, kMiddle,   {-70, -10},  50,  320, swept},
    {CardAction::GravityFist,    1,  kLeftEdge, {-100, 10},  0,   0,   whole},
    {CardAction::AMomentHit,     10, kMiddle,   {},          0,   0,   drummed},
    {CardAction::GoldenStick,    10, kLeftEdge, {-50, 50},   100, 220, swept},
    {CardAction::EarthDark,      1,  kLeftEdge, {-100, 210}, 0,   0,   whole},
    {CardAction::JungleHunter,   30, kMiddle,   {0, 60},     50,  320, sweptSlowly},
};
// clang-format on

/// Where the ten drummed numbers land on the player's side. The enemy's are mirrored about x = -50.
constexpr std::array<Vec2, 10> kDrumSpots{
    {{-150, 0}, {103, 41}, {80, 42}, {-66, 119}, {69, 186}, {-133, 333}, {28, 366}, {-52, 329}, {6, 376}, {9, 376}}};

Vec2 spotOf(const Shower& shower, int piece, bool enemy) {
    if (shower.action == CardAction::AMomentHit) {
        const Vec2 spot = kDrumSpots[piece];
        // The mirror keeps the distance from x = -50: a spot at -150 lies 100 to the left, and
        // -100 - (-150) gives 50, which is 100 to the right.
        return {enemy ? -100 - spot.x : spot.x, spot.y};
    }
    // A spreadX of 0 means no spread in either direction. With FengZhan, draws of 20 and 100 give
    // {0, 60} + {20, 100}, or {20, 160}.
    if (shower.spreadX == 0) return shower.corner;
    const int x = engine::random::below(shower.spreadX);
    const int y = engine::random::below(shower.spreadY);
    return shower.corner + Vec2{static_cast<float>(x), static_cast<float>(y)};
}

Action* numberPop() {
    // Starts at a tenth of the size, swells to three times and settles at 1 within 0.2 s, stays
    // for 1.5 s and fades for 0.5 s: 2.2 s in all.
    return sequence({scaleTo(0, 0.1f), scaleTo(0.1f, 3), scaleTo(0.1f, 1), delay(1.5f), fadeOut(0.5f)});
}

}  // namespace

void BattleCard::showBloodText(ShowBlood* blood) {
    showBlood(blood->status, blood->harmValue, blood->playerHp, blood->beAttackActionID, blood->attachSkillID);
    std::erase(m_pendingBloods, blood);
}

void BattleCard::showLoss(int harm, int attachSkillID) {
    showBlood(HarmStatus::Plain, harm, ShowBlood::kSubtract, CardAction::Flinch, attachSkillID);
}

void BattleCard::showBlood(int status, int harmValue, int playerHp, int beAttackActionID, int attachSkillID) {
    // Three ways to show the harm are tried in order: words from the status, a shower, one number.
    // Whichever applies, harmOneTime gets the whole harmValue afterwards; the early return for the
    // gun skips that too.
    if (!showStatuses(status, harmValue, beAttackActionID)) {
        // There the gun's own panel shows the shots.
        if (!isAttacker() && beAttackActionID == CardAction::DoubleGun && BattleModule::getInstance()->isCustomBattle())
            return;

        const bool showered =
            !isAttacker() && showManyNumbers(harmValue, beAttackActionID, (status & kMarkedBits) != 0);
        if (!showered && harmValue != 0) showOneNumber(harmValue, beAttackActionID);
    }

    // A bomb's blast reaches the bar with the next record that carries the fighter's health.
    const bool isBlast =
        attachSkillID != 0 && playerHp == ShowBlood::kSubtract &&
        SkillConfigManager::GetInstance()->getBeAttackedActionID(attachSkillID) == CardAction::TimingBurst;
    harmOneTime(playerHp, harmValue, !isBlast);
}

/// True when the words carry the number, or the status wants none.
bool BattleCard::showStatuses(int status, int harmValue, int beAttackActionID) {
    // A great skill that lands with Crit alone leaves no bits here, so no word appears and the
    // caller goes on to the numbers.
    const int worded = isGreatSkill(beAttackActionID) ? status & ~kMarkedBits : status;
    // SelfHeal has no entry in kStatusWords: alone it shows nothing, yet the true result keeps the
    // caller from showing a number.
    bool shown = (status & HarmStatus::SelfHeal) != 0;
    for (const auto& [bit, key] : kStatusWords) {
        if ((worded & bit) == 0) continue;
        shown = true;
        // shown is already set, so an Extra bit with a harm of 0 brings neither word nor number.
        // With a harm, each word repeats it in a row of its own.
        if (harmValue != 0 || (bit & kExtraBits) == 0) showStatus(key, harmValue, 0);
    }

    if (status & HarmStatus::Dodge) runAction(CardActionsFactory::setDodgeAction(m_cardImage));
    // Tests the full status, so a great skill still plays the parry motion although its word was
    // masked out.
    if (status & HarmStatus::Parry) runAction(CardActionsFactory::getBrutalAction(m_cardImage));
    return shown;
}

void BattleCard::showStatus(const std::string& key, int value, int buffID) {
    const SkillBuffConfig* buff =
        buffID == 0 ? nullptr : SkillBuffConfigManager::GetInstance()->getSkillConfigBySkillID(buffID);
    // The buff's own text wins; a buffID of 0, a null lookup or an empty text falls back to the
    // localized text of key.
    ImageView* word = ImageView::create(buff && !buff->buffText.empty() ? buff->buffText : LocalizedStringByKey(key));
    Node* layer = addNumberLayer(position() + Vec2{0, kRowHeight});

    if (value == 0) {
        word->setVisible(key != kCritWord);
        layer->addChild(word);
        layer->runAction(sequence({delay(kWordSeconds), dropping(layer)}));
        return;
    }

    auto* label =
        DigitLabel::create(value < 0 ? kHealDigits : kSkillDigits, kDigitSize, std::to_string(std::abs(value)));
    label->setAnchor(kLeftEdge);
    label->setPosition({-40, 0});
    word->setAnchor(kRightEdge);
    word->setPosition({-10, 0});
    label->addChild(word);
    layer->addChild(label);
    label->runAction(sequence({numberPop(), dropping(layer)}));
}

void BattleCard::showOneNumber(int value, int beAttackActionID) {
    Node* layer = addNumberLayer(position() + Vec2{0, kRowHeight});
    auto* label = DigitLabel::create();
    showThousandBlood(label, value, beAttackActionID);
    layer->addChild(label);
    label->runAction(sequence({numberPop(), dropping(layer)}));
}

/// False when the action has no shower of numbers.
bool BattleCard::showManyNumbers(int harmValue, int beAttackActionID, bool marked) {
    const Shower* shower = std::ranges::find(kShowers, beAttackActionID, &Shower::action);
    if (shower == std::end(kShowers)) return false;

    // Integer division drops the remainder: a harm of 1000 over 30 pieces shows thirty times 33,
    // or 990, while showBlood still passes the full 1000 to harmOneTime. A share of 0, as for 20
    // over 30, makes no labels and the function still returns true.
    const int share = harmValue / shower->pieces;
    for (int piece = 0; share != 0 && piece < shower->pieces; ++piece) {
        auto* label = DigitLabel::create();
        showThousandBlood(label, share, beAttackActionID);
        label->setAnchor(shower->anchor);
        // Showers stay out of m_numberLayers: they neither lift the stacked rows nor need the card
        // afterwards, as each label removes itself.
        label->setPosition(position() + spotOf(*shower, piece, isEnemy()));
        label->setScale(0);  // until its motion has begun
        if (marked) {
            ImageView* mark = ImageView::create("battle_baoji.png");
            mark->setAnchor(kRightEdge);
            mark->setPosition({-mark->size().width / 2 - shower->markGap, 0});
            label->addChild(mark);
        }
        addAboveBattlefield(label, shower->zOrder);
        label->runAction(sequence({scaleTo(0, 1), shower->motion(piece, m_place), removeSelf()}));
    }
    return true;
}

void BattleCard::showThousandBlood(DigitLabel* label, int value, int beAttackActionID) const {
    const bool isPlain = (m_skillID == kPlainAttack || m_skillID == kMonsterPlainAttack) && !m_isBuffHarm;
    const bool isGreat = isGreatSkill(beAttackActionID) && beAttackActionID != CardAction::DeadElectricity &&
                         beAttackActionID != CardAction::ChaosStorm;
    // The plain attack wins over the great skill, and a negative value overrides both with the
    // heal digits.
    const char* harmDigits = isPlain ? kPlainDigits : isGreat ? kCritDigits : kSkillDigits;

    label->setStrip(value < 0 ? kHealDigits : harmDigits, kDigitSize);
    label->setText(std::to_string(std::abs(std::int64_t{value})));
    label->setVisible(value != 0);
}

/// A new bottom row for the stack of numbers.
Node* BattleCard::addNumberLayer(Vec2 position) {
    // Older rows move up before the new one joins the list, so the new one stays at the bottom:
    // three rows stand 60, 120 and 180 above the card.
    for (const auto& older : m_numberLayers) older->setPositionY(older->positionY() + kRowHeight);

    Node* layer = m_numberLayers.emplace_back(Node::create());
    layer->setPosition(position);
    addToBattlefield(layer, kNumberZ);
    return layer;
}

/// The last step of a row, which may outlive its card.
Action* BattleCard::dropping(Node* layer) {
    // The weak pointer turns null when the card dies first, and the layer then just leaves its
    // parent. The raw layer pointer still holds, because the action runs on the layer or on its
    // child label.
    return call([card = WeakPtr(this), layer] { card ? card->callBackAction(layer) : layer->removeFromParent(); });
}

void BattleCard::callBackAction(Node* layer) {
    layer->removeFromParent();
    std::erase(m_numberLayers, layer);
}
