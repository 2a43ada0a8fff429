// What a player shows of themselves to others, and the signature that they write.

#include "base/Text.h"
#include "data/tables/StopWordsConfigManager.h"
#include "sandbox/Handlers.h"
#include "sandbox/features/Arena.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/rules/HeroAttributes.h"

namespace sandbox {
namespace {

// Answers profile requests and stores the player's signature. A profile is gathered afresh for
// each request from the other player's own fields, the arena tally, the guild info and the heroes
// on stage. Stage positions may have gaps, so the line-up renumbers its heroes, and the equipment
// places must follow the same new numbers.
constexpr int longestSignature = 40;  // characters
constexpr int speedShownInTenths = 10;

// The line-up without gaps: the client finds the equipment of the entry at index i at places i * 20 + k.
json::Value lineUpJson(const Player& player) {
    json::Value lineUp(Json::arrayValue);
    for (int stagePos = 0; stagePos < Roster::stageSlots; ++stagePos) {
        const OwnedHero* hero = player.roster.onStage(stagePos);
        if (!hero) continue;
        // The size before the append is the hero's index, so heroes at stage positions 0 and 2 go
        // out as 0 and 1.
        const int index = static_cast<int>(lineUp.size());
        auto shown = heroAttributes(player, *hero).panelJson();
        shown["speed"] = json::getInt(shown, "speed") * speedShownInTenths;
        shown["pos"] = index;

        json::Value worn(Json::arrayValue);
        for (int slot = 0; slot < Bag::placesPerHero; ++slot) {
            // The item is looked up by the real stage position but sent under the new index: a
            // hero at position 2 with index 1 is read from wornPlace(2, slot) and written as
            // wornPlace(1, slot).
            const Item* item = player.bag.find(Bag::wornPlace(stagePos, slot));
            if (item && item->id != 0) worn.append(itemJson(*item, Bag::wornPlace(index, slot)));
        }
        lineUp.append(json::object({{"show_attri", shown}, {"equip_item", worn}, {"hero", heroJson(player, *hero)}}));
    }
    return lineUp;
}

void sendProfile(Request& request) {
    const Player& other = found(request.world.find(request.id("dest_user_id")), RetCode::E_INVALID_PLAYER);
    const ArenaTally arena = arenaTallyOf(other);
    request.reply({
        {"nick_name", other.name},
        {"level", other.level()},
        {"vip_level", other.vipLevel()},
        {"signature", other.signature},
        {"ranking", other.arenaGrade},
        {"play_arena_grade_times", arena.battles},
        {"play_arena_grade_win_times", arena.wins},
        {"cur_avatar", figureJson(other)},
        {"sum_hero", lineUpJson(other)},
        {"guild_info", guildInfoJson(other)},
    });
}

void setSignature(Request& request) {
    auto& player = request.player();
    const std::string signature = request.escapedText("signature");
    // The limit counts UTF-8 characters, not bytes, in the text as escapedText returns it. Both
    // checks precede the assignment, so a refused text leaves the old signature.
    require(GetUtf8StrLen(signature) <= longestSignature, RetCode::E_SIGN_TOO_LOOG);
    require(!StopWordsConfigManager::getInstance()->haveStopWords(signature), RetCode::E_BANNED);
    player.signature = signature;
    request.reply({{"signature", signature}});
}

const Registration registration("profiles", [](Rules& rules) {
    rules.on(Command::PlayerProfile, sendProfile);
    rules.on(Command::SetSignature, setSignature);
});

}  // namespace
}  // namespace sandbox
