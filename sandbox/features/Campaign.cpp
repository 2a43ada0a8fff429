// Campaign progress: the star summary, the chests, the ranking, and how far seeded players have come.

#include <algorithm>

#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/StoryTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/rules/CampaignProgress.h"

namespace sandbox {
namespace {

// Reports and rewards what a player's CampaignProgress holds, and fills it for players who have
// not played their way there. The summary, the chests and the ranking read stars from that record,
// and opening a chest marks it there. Seeding goes the other way: travel calls clearRoad for each
// difficulty, which clears stages in road order through clearStage. The test control resets the
// record and walks the same road, so seeded and set progress follow the same rules.
constexpr int rankingLength = 30;
constexpr int openingStoryBase = 1000;     // plus the dungeon's number
constexpr int victoryStoryBase = 1000000;  // plus the mission's id
constexpr int veteranMissions = 69;

// Mission 1 is sent as stage_id 0, while the difficulty keeps its count from 1.
json::Value missionJson(const Player& player, int dungeon, int mission) {
    auto entry = json::object({{"stage_id", mission - 1}});
    for (int difficulty = 1; difficulty <= CampaignProgress::difficulties; ++difficulty) {
        const int state = static_cast<int>(stateOf(player, stageAt(dungeon, mission, difficulty)));
        entry["sub_stage_info"].append(json::object({{"difficulty", difficulty}, {"stage_state", state}}));
    }
    return entry;
}

// Unlike requests, the summary counts dungeons and missions from 0.
json::Value dungeonJson(const Player& player, int number) {
    const auto& progress = player.state<CampaignProgress>();
    const auto& dungeon = dungeonNumbered(number);
    auto entry = json::object({{"dungeon_id", number - 1}, {"dungeon_stars", progress.starsIn(dungeon)}});
    for (int mission = 1; mission <= dungeon.getMissionNum(); ++mission) {
        entry["stage_info"].append(missionJson(player, number, mission));
    }
    // A chest is known by its dungeon's number and its own index from 0; openChest stores the same
    // pair, so the two must keep to one form.
    for (int chest = 0; chest < CampaignProgress::chestsPerDungeon; ++chest) {
        const bool opened = progress.chests.contains({number, chest});
        entry["treasure_chest"].append(json::object({{"chest_id", chest}, {"recved", opened}}));
    }
    return entry;
}

void summary(Request& request) {
    const auto& player = request.player();
    // Dungeons beyond the player's main progress are left out rather than sent as locked.
    for (int number = 1; number <= player.mainProgress; ++number) {
        request.answer["dungeon_summary"].append(dungeonJson(player, number));
    }
}

void openChest(Request& request) {
    auto& player = request.player();
    auto& progress = player.state<CampaignProgress>();
    const auto& dungeon = dungeonNumbered(request.number("dungeon_id"));
    const int chest = request.index("chest_id", CampaignProgress::chestsPerDungeon);
    // Each chest asks for one more star per mission than the last: in a dungeon of 6 missions,
    // chest 0 needs 6 stars and chest 1 needs 12.
    require(progress.starsIn(dungeon) >= (chest + 1) * dungeon.getMissionNum(), RetCode::E_NOT_ENOUGH_STAR);
    // The insertion both tests and marks: it fails if the chest was opened before. It follows the
    // star check, so a refusal for too few stars leaves the chest unopened.
    require(progress.chests.insert({dungeon.getID(), chest}).second, RetCode::E_REDEEMED);

    player.give(dropList(dungeon.getAwardList()[chest]));
    request.replyAward();
}

int earnedStars(const Player& player) {
    return player.state<CampaignProgress>().earnedStars();
}

void ranking(Request& request) {
    // The ranking is ordered by the same function that fills star_count, so the order and the
    // numbers shown agree.
    const auto ranked = request.world.ranking(earnedStars);
    auto& top = request.answer["top_dungeon_user"] = Json::arrayValue;
    for (int rank = 0; rank < rankingLength && rank < std::ssize(ranked); ++rank) {
        const Player& player = *ranked[rank];
        top.append(json::object({{"ranking", rank},
                                 {"nick_name", player.name},
                                 {"level", player.level()},
                                 {"star_count", earnedStars(player)},
                                 {"avatar", figureJson(player)}}));
    }
    const auto& me = request.player();
    // Searched in the whole ranking, so a player below the listed ones still learns the place,
    // counted from 0. One who is not in it would get the ranking's length.
    const int myRank = static_cast<int>(std::ranges::find(ranked, me.id, &Player::id) - ranked.begin());
    request.reply({{"ranking", myRank}, {"star_count", earnedStars(me)}});
}

void markStorySeen(Player& player, int story) {
    // Not every dungeon or mission need have a story; only ids found in the table are marked.
    if (StoryConfigManager::GetInstance()->getConfigByID(story)) player.finishedGuides.insert(story);
}

// Clears that many missions from the start of the road, as if they had been played, stories included.
void clearRoad(Player& player, int difficulty, int missions) {
    for (const auto& dungeon : NewWorldMapConfigManager::GetInstance()->getConfig()) {
        for (int mission = 1; mission <= dungeon.getMissionNum(); ++mission) {
            const auto& stage = stageAt(dungeon.getID(), mission, difficulty);
            // The count is tested before it is lowered, so 0 clears nothing and 2 clears exactly
            // two. A locked stage ends the whole walk, even with missions left to clear.
            if (missions-- <= 0 || stateOf(player, stage) == CampaignProgress::StageState::Locked) return;
            clearStage(player, stage);
            markStorySeen(player, openingStoryBase + dungeon.getID());
            markStorySeen(player, victoryStoryBase + stage.getID());
        }
    }
}

// The harder difficulties trail behind.
void travel(Player& player, int missions) {
    // The shares round down: 69 missions become 69, 46 and 23.
    clearRoad(player, 1, missions);
    clearRoad(player, 2, missions * 2 / 3);
    clearRoad(player, 3, missions / 3);
}

void seedSimulated(Player& player) {
    // A player of level 20 gets between 22 and 36 missions; the product is taken before the
    // division, so the percentage is not lost to rounding.
    travel(player, player.level() * player.world().random().between(110, 180) / 100);
}

// Starts the campaign afresh, with "cleared" missions on each difficulty: [6, 2] is the first dungeon and two on hard.
void setProgress(Request& request) {
    auto& player = request.player();
    // Stars and main progress are kept on the player, outside this record, and so are reset beside
    // it. Stories already marked as seen stay seen.
    player.state<CampaignProgress>() = {};
    player.stars = 0;
    player.mainProgress = 1;
    int difficulty = 1;
    for (const int missions : json::getInts(request.body, "cleared")) clearRoad(player, difficulty++, missions);
}

const Registration registration("campaign", [](Rules& rules) {
    rules.on(Command::StarsSummary, summary);
    rules.on(Command::OpenStarChest, openChest);
    rules.on(Command::StarRanking, ranking);
    rules.onVeteran([](Player& player) { travel(player, veteranMissions); });
    rules.onSimulated(seedSimulated);
    rules.control("campaign", setProgress);
});

}  // namespace
}  // namespace sandbox
