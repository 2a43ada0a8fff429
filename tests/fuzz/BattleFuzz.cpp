#include <cstdlib>
#include <cstring>

#include "features/battle/sim/BattleJson.h"
#include "tools/battle/digest/GeneratedBattles.h"

namespace {

constexpr int kSteps = 1000;

void collectNumbers(json::Value& value, std::vector<json::Value*>& numbers) {
    if (value.isNumeric()) numbers.push_back(&value);
    for (auto& child : value) collectNumbers(child, numbers);
}

// Random text is hardly ever a battle, so other input picks a generated one and overwrites numbers in it.
json::Value battleFrom(std::string_view input) {
    struct Edit {
        std::uint32_t index;
        std::int32_t value;
    } edit{};
    const auto takeEdit = [&] {
        if (input.size() < sizeof edit) return false;
        std::memcpy(&edit, input.data(), sizeof edit);
        input.remove_prefix(sizeof edit);
        return true;
    };

    takeEdit();
    auto battle = toJson(BattleGenerator(edit.index).next());
    std::vector<json::Value*> numbers;
    collectNumbers(battle, numbers);
    while (takeEdit()) *numbers[edit.index % numbers.size()] = edit.value;
    return battle;
}

}  // namespace

// Any description is refused or can be played, with the player swapping fighters at odd moments.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    const auto parsed = input.starts_with('{') ? json::parse(input) : std::nullopt;
    BattleField field;
    BattleControl control;
    if (!field.setUp(readBattleInfo(parsed ? *parsed : battleFrom(input)), control)) return 0;

    const auto checkAndSwap = [&](const BattleOneAttack& step) {
        for (const auto& harm : step.attackArray) {
            if (harm.playerHp < 0 || !field.getPlayer(harm.place)) std::abort();
        }
        if (const int place = *control.getSeed() % 64; place <= kPlaceCount && !step.isChangeHero) {
            control.changeHero(place);
            control.removeAllBuffByChangeHero(place);
        }
    };
    autoPlay(control, checkAndSwap, kSteps);
    return 0;
}
