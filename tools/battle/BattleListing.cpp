/*
 * Plays one battle on the game's single BattleModule and BattleControl and writes every step as
 * JSON. listBattle() clears the module, loads the field and then the optional record, and lets
 * autoPlay() hand each step to a Listing, which appends it to one growing string.
 */
#include "tools/battle/BattleListing.h"

#include <fmt/core.h>

#include <iterator>

#include "features/battle/sim/BattleModule.h"
#include "features/battle/sim/rules/AutoPlay.h"

namespace {

// Written straight into one string: a run can list a hundred thousand steps.
class Listing {
public:
    // Hp and seed come from `control`, not from the step, so this must run before the next step is
    // played.
    void addStep(const BattleOneAttack& step, BattleControl& control) {
        add(R"({{"attackPlace":{},"skillID":{},"changeHeroPlace":{},"attackArray":[)", step.attackPlace, step.skillID,
            step.changeHeroPlace);
        for (const auto& harm : step.attackArray) addHarm(harm);
        m_text += R"(],"nowHp":[)";
        for (int place = 0; place < kPlaceCount; ++place) {
            // Empty places are left out, so an index in nowHp is not a place number.
            if (const auto* fighter = control.getPlayer(place)) add("{}", fighter->getnowHp());
        }
        // Closes the list and goes on with the same object, so it bypasses add(), which would put
        // a comma before the bracket.
        fmt::format_to(std::back_inserter(m_text), R"(],"seed":{}}})", *control.getSeed());
    }

    const std::string& text() const { return m_text; }

private:
    void addHarm(const BattleHarmValue& harm) {
        add(R"({{"place":{},"harmValue":{},"playerHp":{},"status":{},"attachSkillID":{},"buffEffectArray":[)",
            harm.place, harm.harmValue, harm.playerHp, harm.status, harm.attachSkillID);
        for (const auto& effect : harm.buffEffectArray) {
            add(R"({{"buffID":{},"buffDam":{},"buffStatus":{},"haveTime":{},"buff_overlap_count":{},"isCopyBuff":{}}})",
                effect.buffID, effect.buffDam, effect.buffStatus, effect.haveTime, effect.buff_overlap_count,
                effect.isCopyBuff);
        }
        m_text += "]}";
    }

    // Begins an element of the open list.
    template <class... Args>
    void add(fmt::format_string<Args...> format, Args&&... args) {
        // Only the last character decides. After `"attackArray":[` the first harm gets no comma;
        // the second follows `]}` and gets one. The first step finds the text empty.
        if (!m_text.empty() && m_text.back() != '[') m_text += ',';
        fmt::vformat_to(std::back_inserter(m_text), format, fmt::make_format_args(args...));
    }

    std::string m_text;
};

}  // namespace

std::string listBattle(const json::Value& battle) {
    auto& module = *BattleModule::GetInstance();
    // Both instances outlive a call, so what the previous battle left must go before the next one
    // is loaded.
    module.removeAllRes();
    engine::drainPool();

    if (const auto ret = module.setBattleFieldMessage(json::member(battle, "battle_info"), true); ret != RetCode::OK) {
        throw UnplayableBattle(fmt::format("the battle is refused with result {}", static_cast<int>(ret)));
    }
    if (json::has(battle, "battle_record")) module.setBattleQueueMessage(json::member(battle, "battle_record"));

    auto& control = *BattleControl::GetInstance();
    Listing steps;
    const auto won = autoPlay(control, [&](const BattleOneAttack& step) { steps.addStep(step, control); });
    // An empty result means the step limit was reached; a battle that was lost holds false and is
    // listed as isWin 0.
    if (!won) throw UnplayableBattle(fmt::format("no end after {} steps", kAutoPlayStepLimit));
    return fmt::format(R"({{"isWin":{},"seed":{},"oneAttack":[{}]}})", *won ? 1 : 0, *control.getSeed(), steps.text());
}
