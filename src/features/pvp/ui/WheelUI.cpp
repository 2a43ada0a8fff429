/*
 * Runs one spin of a prize wheel, from the start tap to the closing of the popup. The start tap
 * sets the lamps blinking and the wheel turning, then sends the request. The result comes back as
 * an event whose amount picks the sector where the wheel comes to rest, and only after that turn
 * does the prize panel appear. The lamp loop runs on the popup and the rotation on the wheel
 * widget, so the two are stopped separately.
 */
#include "features/pvp/ui/WheelUI.h"

#include <algorithm>

#include "base/Format.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/pvp/model/MSBattleModule.h"

using namespace engine::actions;

namespace {

constexpr int kPotionsPerSector = 2000;
constexpr int kFirstSector = 1;
constexpr int kLastSector = 10;
constexpr float kSectorDegrees = 36;
// Twenty turns, and back from the sector's edge to its middle.
constexpr float kStopOffset = 7200 - 342;
constexpr float kStopSeconds = 5;
constexpr float kLampSeconds = 0.1f;
constexpr float kSpinStepSeconds = 0.5f;
constexpr int kSparksZ = 200;

constexpr Color3 kSectorColours[] = {{237, 133, 70}, {232, 222, 75}, {50, 157, 66},  {73, 231, 234}, {67, 148, 240},
                                     {75, 89, 232},  {144, 68, 239}, {208, 67, 240}, {212, 78, 132}, {227, 69, 69}};

void setLight(Widget* lamp, bool lit) {
    lamp->find("dark")->setVisible(!lit);
    lamp->find("show")->setVisible(lit);
}

// Amounts outside the ten sectors are shown in the nearest one; the label keeps the true amount.
int sectorOf(int amount) {
    // Integer division picks the sector: 7000 gives 3. An amount of 500 gives 0 and is raised to
    // 1, and 30000 gives 15 and is lowered to 10.
    return std::clamp(amount / kPotionsPerSector, kFirstSector, kLastSector);
}

}  // namespace

BigWheelUI* BigWheelUI::create() {
    return engine::make<BigWheelUI>();
}

BigWheelUI::BigWheelUI() {
    observe(Event::RewardWheelResult, [this](auto* payload) { StopTurning(payload); });
    // A refused spin gives no prize: the wheel closes rather than turn for ever.
    observe(Event::ErrorTip, [this] {
        // Errors count only while the wheel turns and no prize shows; at other times they leave
        // the popup open.
        if (!m_award->isVisible() && m_wheel->runningActionCount() > 0) giveUp();
    });
    SoundController::getInstance()->preloadEffect("sournd_wheelling");
    useResource("res/Animation/Equipment/EquipmentLvUp_Jiesuan.ExportJson");
    useResource("res/Animation/Equipment/EquipmentLvUp_Jiesuanlizi.ExportJson");

    addLayout("res/Module/BigWheel/bigWheel_1.ExportJson");
    m_award = addLayout("res/Module/BigWheel/bigWheel_2.ExportJson");
    m_award->setVisible(false);
    m_award->setTouchable(false);
    m_wheel = find("wheel");
    onTap("startBtn", [this] { CallbackStartTurn(); });

    std::vector<RefPtr<Widget>> lamps;
    for (int i = 1; i <= m_iLen; ++i) {
        Widget* lamp = find(formatText("node%d", i));
        setLight(lamp, false);
        // Lamp node1 goes to index 0, so lamp i is found at i - 1 later.
        lamps.emplace_back(lamp);
    }
    setList(std::move(lamps));
}

BigWheelUI::~BigWheelUI() {
    stopObservingAll();
    SoundController::getInstance()->stopAllEffects();
    SoundController::getInstance()->unloadEffect("sournd_wheelling");
}

void BigWheelUI::CallbackStartTurn() {
    // Nothing in this class enables the button again, so one popup sends one request.
    setUsable("startBtn", false);
    m_wheelSound = SoundController::getInstance()->playEffect("sournd_wheelling", true);
    m_phase = 0;
    stopAllActions();
    runAction(repeatForever(sequence({call([this] { CallbackLightNode(); }), delay(kLampSeconds)})));
    m_wheel->stopAllActions();
    m_wheel->runAction(repeatForever(rotateTo(kSpinStepSeconds, 360)));
    MSBattleModule::getInstance()->recvArenaAwardRequest(false);
}

void BigWheelUI::CallbackLightNode() {
    // Phase 0 lights the even lamps and phase 1 the odd ones. Because the lamp count is even, the
    // wrap from 15 back to 0 keeps the alternation.
    for (int i = 1; i <= m_iLen; ++i) setLight(m_lamps[static_cast<std::size_t>(i - 1)], (i + m_phase) % 2 == 0);
    m_phase = (m_phase + 1) % m_iLen;
}

void BigWheelUI::StopTurning(engine::Object* payload) {
    // A payload that is not an Integer is ignored, and the wheel goes on turning.
    if (!payloadAs<engine::Integer>(payload)) return;
    const int amount = payloadInt(payload);
    const int sector = sectorOf(amount);
    m_wheel->stopAllActions();
    // For 7000 the sector is 3 and the target 36 * 3 + 6858 = 6966 degrees, which is 126 past
    // nineteen full turns. The lamps keep blinking until ShowAward runs at the end of the
    // sequence.
    m_wheel->runAction(
        sequence({easeSineOut(rotateTo(kStopSeconds, kSectorDegrees * static_cast<float>(sector) + kStopOffset)),
                  call([this, amount] { ShowAward(amount); })}));
}

void BigWheelUI::ShowAward(int amount) {
    const int sector = sectorOf(amount);
    SoundController::getInstance()->stopEffect(m_wheelSound);
    // The lamp loop must end before the lamps are lit, or its next step would darken half of them
    // again.
    stopAllActions();
    for (const auto& lamp : m_lamps) setLight(lamp, true);

    Widget* effects = find("ImageView_198");
    auto* burst = Skeleton::create("EquipmentLvUp_Jiesuan");
    effects->addChild(burst, -2);
    burst->play("Animation1_Copy1");
    auto* sparks = Skeleton::create("EquipmentLvUp_Jiesuanlizi");
    effects->addChild(sparks, -1);
    // Replaces the order of -1 given to addChild.
    sparks->setZOrder(kSparksZ);
    sparks->play(1);

    m_award->setVisible(true);
    onTap(m_award, [this] { CollectJiNeng(); });
    setImage("ImageView_205", formatText("bigWheel_%d.png", sector));
    setText("text", formatText(localized("bigwheel_tips"), sector, amount));
    // The clamp in sectorOf keeps this index between 0 and 9, within the ten colours.
    setTint("color", kSectorColours[sector - 1]);
}

void BigWheelUI::CollectJiNeng() {
    post(Event::MatchStateChanged);
    closePopup(this);
}

// Unlike CollectJiNeng, this closes without posting MatchStateChanged, since no prize was shown.
void BigWheelUI::giveUp() {
    SoundController::getInstance()->stopEffect(m_wheelSound);
    stopAllActions();
    m_wheel->stopAllActions();
    closePopup(this);
}
