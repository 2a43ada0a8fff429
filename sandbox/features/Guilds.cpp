// Guilds: founding, browsing, applying, the officers' work, donations and upgrades. Simulated players run most of the
// guilds, answer applications to them, apply to the guilds that real players run, and talk and donate to their guilds.

#include <algorithm>
#include <tuple>

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/tables/GuildConfigManager.h"
#include "data/tables/StopWordsConfigManager.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/rules/Chat.h"
#include "sandbox/rules/HeroAttributes.h"
#include "sandbox/rules/Search.h"

namespace sandbox {
namespace {

// Keeps a world's guilds and the players' ties to them, and answers the guild commands. A
// membership is recorded on both sides, in Guild::members and in the player's Membership, and
// join() and leave() change the two together. Handlers for a player's own guild mostly get it
// through ownGuildAs(), which also checks the duty. Donations raise a guild's credits, upgrades
// turn credits into levels, and the level decides the room for members and the ways to donate.
// Timed tasks put simulated players through the same join() and recordDonation() as real ones.
constexpr int longestName = 7;          // characters
constexpr int longestText = 25;         // of a declaration or a notice
constexpr std::size_t mostOptions = 3;  // donations a day; the screen has three places
constexpr std::size_t mostApplicants = 10;
constexpr std::size_t mostShownRecords = 8;
constexpr int mostListed = 50;  // in one page request

constexpr Seconds answeringPeriod = 20;
constexpr Seconds talkingPeriod = 3 * minute;
constexpr Seconds donatingPeriod = hour;
constexpr Seconds applyingPeriod = 90;
// Counts all applicants, real ones too: letSimulatedApply() adds nobody to a list that already
// holds two.
constexpr std::size_t mostSimulatedApplicants = 2;
// The president and at most three joiners; seedGuilds() stops when fewer unused simulated players
// than this remain.
constexpr std::size_t simulatedPerGuild = 4;

// The numbers are sent as "guild_duty", so changing them changes the messages. Member is also what
// dutyIn() gives for somebody outside the guild.
enum class Duty { Member = 0, President = 1, VicePresident = 2 };

// One line of the guild's donation record. The name is copied when the donation is made, so the
// line outlives the giver's membership, and the amount is the contribution earned, not the price
// paid or the guild's credits.
struct Donation {
    std::string nickName;
    unsigned amount = 0;
    Seconds time = 0;
    STORED(nickName, amount, time)
};

// The president is set at founding and stays in members until the guild is disbanded. A vice of 0
// means that the post is empty. A guild at level 1 with 0 credits counts as unranked.
struct Guild {
    std::uint64_t id = 0;
    std::string name;  // plain text, like every text here
    std::string declaration;
    std::string notice;
    int level = 1;
    int credits = 0;
    PlayerId president = 0;
    PlayerId vice = 0;
    std::vector<PlayerId> members;  // the president too, in the order in which they joined
    std::vector<PlayerId> applicants;
    std::vector<Donation> donations;  // newest last
    STORED(id, name, declaration, notice, level, credits, president, vice, members, applicants, donations)
};

// Keyed by Guild::id. Handlers hold a Guild& while other guilds are added or walked through, which
// works because a std::map does not move its elements.
struct Guilds {
    std::map<std::uint64_t, Guild> all;
    STORED_AS("guilds", all)
};

// The player's side of belonging to a guild; a guild of 0 means none. Both join() and leave()
// reset the whole record, so even the accumulated sum covers only the present guild.
struct Membership {
    std::uint64_t guild = 0;
    int contribution = 0;  // what is left to spend
    int accumulated = 0;   // all that was ever given
    Seconds joinedAt = 0;
    Seconds lastDonation = 0;
    STORED_AS("guildMembership", guild, contribution, accumulated, joinedAt, lastDonation)
};

// Positions in optionsOf() that the player has used today. It is kept apart from Membership, so
// changing guilds does not free a position, and a position used before an upgrade stays used after
// it.
struct DonationsToday {
    std::set<int> used;
    STORED_AS("guildDonations", used)
};

bool contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

const GuildConfigManager& config() {
    return *GuildConfigManager::getInstance();
}

// A level without a table row gives 0, which makes isFull() true and closes the guild to new
// members.
int memberLimit(const Guild& guild) {
    const GuildConfig* level = config().getConfigByGuildLevel(guild.level);
    return level ? level->maxPlayer : 0;
}

// The price stands in the row of the present level, so it has to be read before the level goes up.
int upgradePrice(const Guild& guild) {
    const GuildConfig* level = config().getConfigByGuildLevel(guild.level);
    return level ? level->upgradtNeddCredits : 0;
}

// Returns a copy cut to the places on the screen; the min keeps resize() from padding a shorter
// list with blank options. An index into this list is the "donate_pos" of the messages.
std::vector<GuildContributionConfig> optionsOf(const Guild& guild) {
    const GuildConfig* level = config().getConfigByGuildLevel(guild.level);
    auto options = level ? level->contributions : std::vector<GuildContributionConfig>{};
    options.resize(std::min(options.size(), mostOptions));
    return options;
}

Guilds& guilds(World& world) {
    return world.state<Guilds>();
}

std::uint64_t guildIdOf(const Player& player) {
    return player.state<Membership>().guild;
}

// Null when the player has no guild, or when the guild the membership names is not in the map.
Guild* guildOf(World& world, const Player& player) {
    const auto guild = guilds(world).all.find(guildIdOf(player));
    return guild == guilds(world).all.end() ? nullptr : &guild->second;
}

// Does not look at the member list: an outsider comes out as Member. Callers that act on another
// player check the list first, through namedPlayer().
Duty dutyIn(const Guild& guild, PlayerId id) {
    if (guild.president == id) return Duty::President;
    if (guild.vice == id) return Duty::VicePresident;
    return Duty::Member;
}

bool isFull(const Guild& guild) {
    return std::ssize(guild.members) >= memberLimit(guild);
}

// Unranked until it has earned something; then by level, then by credits. From 0; -1 for none.
int rankingOf(World& world, const Guild& guild) {
    // Such a guild has no place of its own, and the loop below does not count it as being ahead of
    // others either.
    if (guild.level == 1 && guild.credits == 0) return -1;
    int ahead = 0;
    for (const auto& [id, other] : guilds(world).all) {
        const bool unranked = other.level == 1 && other.credits == 0;
        // Level outweighs credits, and equals share a place. Guilds at level 3 with 50 credits,
        // level 2 with 900 and level 2 with 900 rank 0, 1 and 1.
        if (!unranked && std::pair(other.level, other.credits) > std::pair(guild.level, guild.credits)) ++ahead;
    }
    return ahead;
}

// Ranked first, best first; then the rest, newest first.
std::vector<const Guild*> rankedGuilds(World& world) {
    std::vector<const Guild*> list;
    for (const auto& [id, guild] : guilds(world).all) list.push_back(&guild);
    std::ranges::stable_sort(list, std::greater(), [&](const Guild* guild) {
        const int ranking = rankingOf(world, *guild);
        const bool ranked = ranking >= 0;
        // The sort is descending, so the ranking is negated to put 0 before 1. Guilds that share a
        // ranking, and all unranked ones, fall back to the higher id first.
        return std::tuple(ranked, ranked ? -ranking : 0, guild->id);
    });
    return list;
}

// Describes the guild as the viewer sees it: the duty and the "applying" flag are the viewer's
// own. The president has to be a player the world can find.
json::Value guildJson(World& world, const Guild& guild, const Player& viewer, int position) {
    const Player& president = found(world.find(guild.president));
    return json::object({
        {"guild_id", json::decimal(guild.id)},
        {"guild_name", guild.name},
        {"guild_level", guild.level},
        {"guild_credits", guild.credits},
        {"guild_chair_name", president.name},
        {"guild_chair_level", president.level()},
        {"cur_guild_members", static_cast<int>(guild.members.size())},
        {"max_guild_members", memberLimit(guild)},
        {"hire_content", guild.declaration},
        {"pos", position},
        {"guild_duty", static_cast<int>(dutyIn(guild, viewer.id))},
        {"applying", contains(guild.applicants, viewer.id)},
        {"ranking", rankingOf(world, guild)},
        {"guild_notice", guild.notice},
        {"disable", false},
    });
}

// An id of "0" is how the messages say that there is no guild; in requests, 0 stands for the
// player's own.
json::Value noGuildJson() {
    return json::object({{"guild_id", "0"}, {"disable", false}});
}

json::Value ownGuildJson(World& world, const Player& player) {
    const Guild* guild = guildOf(world, player);
    return guild ? guildJson(world, *guild, player, 0) : noGuildJson();
}

// Serves applicants as well as members. The contribution figures are 0 unless the player's
// membership names this very guild, so sums earned elsewhere do not show up here.
json::Value memberJson(World& world, const Guild& guild, PlayerId id, int position) {
    const Player& member = found(world.find(id));
    const auto& membership = member.state<Membership>();
    json::Value heroes(Json::arrayValue);
    json::Value power(Json::arrayValue);
    for (int stagePos = 0; stagePos < Roster::stageSlots; ++stagePos) {
        // Empty stage slots are skipped in both lists alike, so heroes and power stay in step, but
        // an index is not a stage position: with slots 0 and 2 filled, slot 2 is at index 1.
        if (const OwnedHero* hero = member.roster.onStage(stagePos)) {
            heroes.append(heroJson(member, *hero));
            power.append(fightingPower(member, stagePos));
        }
    }
    return json::object({
        {"user_id", json::decimal(id)},
        {"nick_name", member.name},
        {"level", member.level()},
        {"avatar", figureJson(member)},
        {"hero", heroes},
        {"guild_contri", membership.guild == guild.id ? membership.accumulated : 0},
        {"guild_duty", static_cast<int>(dutyIn(guild, id))},
        {"battle_index", power},
        {"pos", position},
        {"op_time", member.lastSeenAt},
        {"last_contri_time", membership.guild == guild.id ? membership.lastDonation : Seconds{0}},
    });
}

json::Value membersJson(World& world, const Guild& guild, const std::vector<PlayerId>& ids) {
    json::Value list(Json::arrayValue);
    for (const PlayerId id : ids) list.append(memberJson(world, guild, id, static_cast<int>(list.size())));
    return list;
}

// Checks neither for room nor for an earlier guild; callers do that first.
void join(World& world, Guild& guild, Player& player) {
    // Drops the player's applications everywhere, this guild included. Code that walks an
    // applicants list while calling join() therefore has to walk a copy.
    for (auto& [id, other] : guilds(world).all) std::erase(other.applicants, player.id);
    guild.members.push_back(player.id);
    auto& membership = player.state<Membership>();
    membership = Membership();
    membership.guild = guild.id;
    membership.joinedAt = world.now();
}

// Leaves guild.president as it is. That holds together because fireMember() refuses to remove the
// president, and disband() erases the guild right afterwards.
void leave(Guild& guild, Player& player) {
    std::erase(guild.members, player.id);
    if (guild.vice == player.id) guild.vice = 0;
    player.state<Membership>() = Membership();
}

// The player's own guild, when the request names it (0 does) and the player holds one of those duties there.
Guild& ownGuildAs(Request& request, std::initializer_list<Duty> duties) {
    // Having no guild gives E_NOTFOUND, while naming another guild or lacking the duty gives
    // E_INVALID_OP.
    Guild& guild = found(guildOf(request.world, request.player()), RetCode::E_NOTFOUND);
    const std::uint64_t named = request.id("guild_id");
    require(named == 0 || named == guild.id, RetCode::E_INVALID_OP);
    require(contains(duties, dutyIn(guild, request.player().id)), RetCode::E_INVALID_OP);
    return guild;
}

Guild& ownGuildAsOfficer(Request& request) {
    return ownGuildAs(request, {Duty::President, Duty::VicePresident});
}

Guild& ownGuildAsMember(Request& request) {
    return ownGuildAs(request, {Duty::President, Duty::VicePresident, Duty::Member});
}

// A member or an applicant that the request names by "dest_user_id", which the answer names too.
PlayerId namedPlayer(Request& request, const std::vector<PlayerId>& among) {
    const PlayerId id = request.id("dest_user_id");
    require(contains(among, id), RetCode::E_NOTFOUND);
    request.reply({{"dest_user_id", json::decimal(id)}});
    return id;
}

// An empty text passes, so officers can clear a notice or a declaration. Exactly the longest
// length still passes.
void requireGoodText(const std::string& text, int longest) {
    require(GetUtf8StrLen(text) <= longest, RetCode::E_SIGN_TOO_LOOG);
    require(!StopWordsConfigManager::getInstance()->haveStopWords(text), RetCode::E_BANNED);
}

void requireGoodName(World& world, const std::string& name) {
    require(!name.empty() && GetUtf8StrLen(name) <= longestName, RetCode::E_NICK_NAME_TOO_LONG);
    require(name.find_first_of(" %") == std::string::npos, RetCode::E_INVALID_USER_NAME);
    require(!StopWordsConfigManager::getInstance()->haveStopWords(name), RetCode::E_BANNED);
    // Only an exact match counts as taken. The walk covers every guild, simulated ones too.
    for (const auto& [id, guild] : guilds(world).all) require(guild.name != name, RetCode::E_NAME_EXISTED);
}

// Does not check the name or charge anything; createGuild() does both beforehand. The new guild
// starts at level 1 with no credits, and so unranked.
Guild& foundGuild(World& world, const std::string& name, const std::string& declaration, PlayerId president) {
    const std::uint64_t id = world.nextId();
    Guild& guild = guilds(world).all[id];
    guild.id = id;
    guild.name = name;
    guild.declaration = declaration;
    guild.president = president;
    join(world, guild, world.edit(president));
    return guild;
}

// Commands

void sendGuildInfo(Request& request) {
    const std::uint64_t named = request.id("guild_id");
    auto& all = guilds(request.world).all;
    // Only another guild is looked up by its id. For 0 or the player's own, the answer below also
    // copes with having no guild, without an error.
    if (named != 0 && named != guildIdOf(request.player())) {
        const auto guild = all.find(named);
        require(guild != all.end(), RetCode::E_NOTFOUND);
        request.reply({{"guild_info", guildJson(request.world, guild->second, request.player(), 0)}});
        return;
    }
    request.reply({{"guild_info", ownGuildJson(request.world, request.player())}});
}

void createGuild(Request& request) {
    auto& player = request.player();
    require(guildIdOf(player) == 0, RetCode::E_INVALID_OP);
    const std::string name = request.escapedText("guild_name");
    const std::string declaration = request.escapedText("hire_content");
    requireGoodName(request.world, name);
    requireGoodText(declaration, longestText);
    // Paid only after the name and the texts have passed, so a refused name costs nothing. Any
    // cost type other than gold is taken in diamonds.
    player.spend(config().createCostType == CURRENCY_TYPE_GOLD ? Balance::Gold : Balance::Diamond,
                 config().createCostValue);

    const Guild& guild = foundGuild(request.world, name, declaration, player.id);
    request.replyAward();
    request.reply({{"guild_info", guildJson(request.world, guild, player, 0)}});
}

void listGuilds(Request& request, const std::vector<const Guild*>& shown) {
    json::Value list(Json::arrayValue);
    for (const Guild* guild : shown) {
        // Positions count from 0 within this answer, not within the whole ranking.
        list.append(guildJson(request.world, *guild, request.player(), static_cast<int>(list.size())));
    }
    request.reply({{"guild_info", list}});
}

// Both ends are included.
void pageOfGuilds(Request& request) {
    const int start = std::max(0, request.number("start_pos"));
    // With a start of 10 and an end of 200 the end becomes 59, which makes 50 guilds. The sum is
    // done in 64 bits because a start near the top of int would overflow. An end before the start
    // gives an empty page.
    const int end = std::min(request.number("end_pos"), clampedTo<int>(std::int64_t{start} + mostListed - 1));
    const auto ranked = rankedGuilds(request.world);
    std::vector<const Guild*> shown;
    for (int index = start; index <= end && index < std::ssize(ranked); ++index) shown.push_back(ranked[index]);
    listGuilds(request, shown);
}

void searchGuilds(Request& request) {
    const std::string query = request.escapedText("guild_name");
    auto found = rankedGuilds(request.world);
    // An empty query finds nothing rather than everything. What remains keeps its ranked order,
    // and the page limit does not apply.
    std::erase_if(found, [&](const Guild* guild) { return query.empty() || !nameMatches(guild->name, query); });
    listGuilds(request, found);
}

void apply(Request& request) {
    auto& player = request.player();
    require(guildIdOf(player) == 0, RetCode::E_INVALID_OP);
    auto& all = guilds(request.world).all;
    const auto named = all.find(request.id("guild_id"));
    require(named != all.end(), RetCode::E_NOTFOUND);
    Guild& guild = named->second;
    require(!isFull(guild), RetCode::E_OVERLAP_LIMIT);
    require(guild.applicants.size() < mostApplicants, RetCode::E_TOO_MANY_UNCOMFIRMED);
    // Applying again to the same guild succeeds without adding a second entry.
    if (!contains(guild.applicants, player.id)) guild.applicants.push_back(player.id);
}

void listApplicants(Request& request) {
    const Guild& guild = ownGuildAsOfficer(request);
    request.reply({{"member_info", membersJson(request.world, guild, guild.applicants)}});
}

void answerApplicant(Request& request, Guild& guild, PlayerId id, bool accept) {
    std::erase(guild.applicants, id);
    if (!accept) return;
    auto& applicant = request.world.edit(id);
    // The row goes all the same: the application is void.
    if (guildIdOf(applicant) != 0) {
        request.result = RetCode::E_APPLICATION_VOID;
        return;
    }
    require(!isFull(guild), RetCode::E_OVERLAP_LIMIT);
    join(request.world, guild, applicant);
    notify(applicant, "Welcome to the guild " + guild.name + "!");
}

void confirmApplicant(Request& request) {
    Guild& guild = ownGuildAsOfficer(request);
    const bool rejectAll = request.flag("reject_all");
    request.reply({{"reject_all", rejectAll}});
    if (rejectAll) {
        guild.applicants.clear();
        request.reply({{"dest_user_id", "0"}});
        return;
    }
    const PlayerId id = namedPlayer(request, guild.applicants);
    // A "confirm_op" of 0 accepts; any other number rejects.
    answerApplicant(request, guild, id, request.number("confirm_op") == 0);
}

void sendStatus(Request& request) {
    auto& player = request.player();
    Guild* guild = guildOf(request.world, player);
    if (!guild) {
        request.reply({{"guild_status", json::object({{"guild_id", "0"}})}});
        return;
    }
    const auto& membership = player.state<Membership>();
    const auto& used = player.today<DonationsToday>().used;

    json::Value records(Json::arrayValue);
    const auto& donations = guild->donations;
    // Read from the back, because new donations are appended; the newest eight are shown.
    for (auto donation = donations.rbegin(); donation != donations.rend() && records.size() < mostShownRecords;
         ++donation) {
        records.append(json::object(
            {{"nick_name", donation->nickName}, {"contri", donation->amount}, {"last_contri_time", donation->time}}));
    }
    json::Value options(Json::arrayValue);
    for (const auto& option : optionsOf(*guild)) {
        options.append(json::object({{"currency", option.type},
                                     {"cost", option.value},
                                     {"got_guild_credits", option.guildCredits},
                                     {"got_guild_contri", option.contribution},
                                     {"disable", used.contains(static_cast<int>(options.size()))}}));
    }
    const int limit = memberLimit(*guild);
    request.reply({{"guild_status", json::object({
                                        {"guild_id", json::decimal(guild->id)},
                                        {"guild_credits", guild->credits},
                                        {"ranking", rankingOf(request.world, *guild)},
                                        {"guild_level", guild->level},
                                        {"cur_guild_members", static_cast<int>(guild->members.size())},
                                        {"max_guild_members", limit},
                                        {"next_upgrade_credits", upgradePrice(*guild)},
                                        {"cur_guild_contri", membership.contribution},
                                        {"accumu_guild_contri", membership.accumulated},
                                        {"contri_record", records},
                                        {"contri_info", options},
                                    })}});
}

// Only books the gift: the giver gains contribution and the guild gains credits, which may differ.
// With 20 and 10, both of the giver's sums rise by 20, the record shows 20 and the guild gets 10.
// Taking the payment and marking the day's position are left to the caller.
void recordDonation(World& world, Guild& guild, Player& giver, int contribution, int credits) {
    auto& membership = giver.state<Membership>();
    membership.contribution += contribution;
    membership.accumulated += contribution;
    membership.lastDonation = world.now();
    guild.credits += credits;
    guild.donations.push_back({giver.name, static_cast<unsigned>(contribution), world.now()});
    giver.announce(Deed::GuildDonated, static_cast<std::int64_t>(guild.id), contribution);
}

void donate(Request& request) {
    auto& player = request.player();
    Guild& guild = ownGuildAsMember(request);
    const auto options = optionsOf(guild);
    const int position = request.index("donate_pos", options.size());
    // The insert tests and marks in one step: it reports false when this position was already used
    // today.
    require(player.today<DonationsToday>().used.insert(position).second, RetCode::E_TIMES_EXHAUSTED);
    const auto& option = options[position];
    player.spend(option.type == CURRENCY_TYPE_GOLD ? Balance::Gold : Balance::Diamond, option.value);
    recordDonation(request.world, guild, player, option.contribution, option.guildCredits);

    const auto& membership = player.state<Membership>();
    request.replyAward();
    // The totals, not the gains.
    request.answer["award"]["guild_contri"] = membership.contribution;
    request.answer["award"]["guild_credits"] = guild.credits;
    request.reply({{"donate_pos", position}, {"disable", true}, {"accumu_guild_contri", membership.accumulated}});
}

void upgrade(Request& request) {
    Guild& guild = ownGuildAsOfficer(request);
    require(guild.level < config().getMaxLevel(), RetCode::E_TOP_LEVEL);
    // Taken at the old level. With a price of 500 and 620 credits, 120 stay. Spending them does
    // not cost the guild its ranking, as level is compared before credits.
    const int price = upgradePrice(guild);
    require(guild.credits >= price, RetCode::E_NOT_ENOUGH_CREDIT);
    guild.credits -= price;
    ++guild.level;
    request.reply({{"guild_level", guild.level}, {"max_guild_members", memberLimit(guild)}});
}

void disband(Request& request) {
    Guild& guild = ownGuildAs(request, {Duty::President});
    // Walks a copy, since leave() erases from guild.members. Every member's own record has to be
    // reset before the guild goes, or it would go on naming a guild that no longer exists.
    for (const PlayerId id : std::vector(guild.members)) leave(guild, request.world.edit(id));
    guilds(request.world).all.erase(guild.id);
}

void setNotice(Request& request) {
    Guild& guild = ownGuildAsOfficer(request);
    const std::string notice = request.escapedText("guild_notice");
    requireGoodText(notice, longestText);
    guild.notice = notice;
    request.reply({{"guild_notice", notice}});
}

void setDeclaration(Request& request) {
    Guild& guild = ownGuildAsOfficer(request);
    const std::string declaration = request.escapedText("hire_content");
    requireGoodText(declaration, longestText);
    guild.declaration = declaration;
    request.reply({{"hire_content", declaration}});
}

void listMembers(Request& request) {
    const std::uint64_t named = request.id("guild_id");
    auto& all = guilds(request.world).all;
    // Any guild can be listed, not just the player's own.
    const auto guild = all.find(named == 0 ? guildIdOf(request.player()) : named);
    require(guild != all.end(), RetCode::E_NOTFOUND);
    request.reply({{"member_info", membersJson(request.world, guild->second, guild->second.members)}});
}

void setVice(Request& request) {
    Guild& guild = ownGuildAs(request, {Duty::President});
    const bool fire = request.flag("fire");
    request.reply({{"fire", fire}});
    if (fire) {
        require(guild.vice != 0, RetCode::E_NOTFOUND);
        // The exchange empties the post and yields the old holder's id for the answer. That player
        // remains an ordinary member.
        request.reply({{"dest_user_id", json::decimal(std::exchange(guild.vice, 0))}});
        return;
    }
    // A vice president is not replaced in one step: the old one has to be dismissed first.
    require(guild.vice == 0, RetCode::E_INVALID_OP);
    const PlayerId id = namedPlayer(request, guild.members);
    // The name came from the member list, so this rules out just the president.
    require(dutyIn(guild, id) == Duty::Member, RetCode::E_INVALID_OP);
    guild.vice = id;
    notify(request.world.edit(id), "You are now vice president of " + guild.name + ".");
}

void fireMember(Request& request) {
    Guild& guild = ownGuildAsOfficer(request);
    const PlayerId id = namedPlayer(request, guild.members);
    // Neither officer can be removed this way, which also keeps officers from firing themselves. A
    // vice president has to lose the post first.
    require(dutyIn(guild, id) == Duty::Member, RetCode::E_INVALID_OP);
    auto& member = request.world.edit(id);
    leave(guild, member);
    notify(member, "You have left the guild " + guild.name + ".");
}

// Simulated players

std::vector<const Player*> simulatedWithoutGuild(World& world) {
    auto players = world.simulatedPlayers();
    std::erase_if(players, [](const Player* player) { return guildIdOf(*player) != 0; });
    return players;
}

// Hands out the simulated players in order, each to one guild at most: the first becomes
// president, the next vice president, and the rest are plain members. Runs for a new world.
void seedGuilds(World& world) {
    auto company = world.simulatedPlayers();
    const auto& seeds = serverData("Guilds.json");
    std::size_t next = 0;
    for (const auto& seed : json::elements(seeds)) {
        // A guild may need four players, so four must be left before it is founded. With 10
        // players and two guilds of four, 8 are used and no third is started.
        if (next + simulatedPerGuild > company.size()) break;
        Guild& guild =
            foundGuild(world, json::getString(seed, "name"), json::getString(seed, "declaration"), company[next++]->id);
        guild.notice = json::getString(seed, "notice");
        auto dice = companyDice(world, guild.id);
        guild.level = dice.between(1, std::max(1, config().getMaxLevel() - 2));
        const std::size_t members = dice.between(1, simulatedPerGuild - 1);
        for (std::size_t member = 0; member < members; ++member) {
            Player& joiner = world.edit(company[next++]->id);
            join(world, guild, joiner);
            if (member == 0) guild.vice = joiner.id;
            recordDonation(world, guild, joiner, 10 * dice.between(1, 25), 10 * dice.between(1, 25));
        }
        // One in three is new, and not ranked yet.
        if (dice.chance(1.0 / 3)) {
            // Level 1 with no credits is what rankingOf() treats as unranked. The members keep the
            // contributions recorded above.
            guild.level = 1;
            guild.credits = 0;
        }
    }
}

// Simulated presidents take whoever asks, while there is room.
void letSimulatedAnswer(World& world) {
    for (auto& [id, guild] : guilds(world).all) {
        const Player* president = world.find(guild.president);
        if (!president || !president->simulated) continue;
        // A copy, because both the erase below and join() change the list.
        for (const PlayerId applicant : std::vector(guild.applicants)) {
            std::erase(guild.applicants, applicant);
            Player& player = world.edit(applicant);
            // The application is already gone here, so those who no longer fit are dropped without
            // a message. With one place free and two applicants, the first joins and the second is
            // dropped.
            if (guildIdOf(player) != 0 || isFull(guild)) continue;
            join(world, guild, player);
            notify(player, "Welcome to the guild " + guild.name + "!");
        }
    }
}

// Guildless simulated players apply to the guilds that online players run.
void letSimulatedApply(World& world) {
    for (const Player* player : world.onlinePlayers()) {
        Guild* guild = guildOf(world, *player);
        // Only officers attract applicants, and only while there is room for them.
        if (!guild || dutyIn(*guild, player->id) == Duty::Member || isFull(*guild)) continue;
        if (guild->applicants.size() >= mostSimulatedApplicants) continue;

        auto candidates = simulatedWithoutGuild(world);
        // Leaves out those who have applied already, so no candidate is listed twice.
        std::erase_if(candidates, [&](const Player* candidate) { return contains(guild->applicants, candidate->id); });
        if (candidates.empty()) continue;
        // The number of applicants goes into the dice's seed, so it differs from one application
        // to the next.
        guild->applicants.push_back(companyDice(world, player->id + guild->applicants.size()).pick(candidates)->id);
    }
}

// Now and then a simulated member says something to the guild, where real members are online to hear it.
void letSimulatedMembersTalk(World& world) {
    const auto lines = json::getStrings(serverData("Company.json"), "guild_talk");
    if (lines.empty()) return;
    for (const auto& [id, guild] : guilds(world).all) {
        std::vector<const Player*> speakers;
        std::vector<const Player*> listeners;
        for (const PlayerId member : guild.members) {
            const Player* player = world.find(member);
            if (player && player->simulated) speakers.push_back(player);
            if (player && !player->simulated && world.isOnline(member)) listeners.push_back(player);
        }
        // A line needs somebody to say it and a real member online to hear it.
        if (speakers.empty() || listeners.empty()) continue;
        auto dice = companyDice(world, guild.id);
        auto line = chatLineJson(*dice.pick(speakers), MsgChanel::Guild, dice.pick(lines));
        line["ass_id"] = json::decimal(guild.id);
        // All listeners of a guild get the same line, drawn once above.
        for (const Player* listener : listeners) listener->push(Command::ChatPush, line);
    }
}

// The simulated members of a guild that real players belong to give its first way of donating, once a day each.
void letSimulatedMembersDonate(World& world) {
    // The task runs more often than once a day, and the used set keeps each member to one gift.
    // Later runs catch those who joined since.
    for (auto& [id, guild] : guilds(world).all) {
        const auto options = optionsOf(guild);
        const bool hasRealMember = std::ranges::any_of(guild.members, [&](PlayerId member) {
            const Player* player = world.find(member);
            return player && !player->simulated;
        });
        if (options.empty() || !hasRealMember) continue;
        for (const PlayerId member : guild.members) {
            const Player* player = world.find(member);
            if (!player || !player->simulated || player->today<DonationsToday>().used.contains(0)) continue;
            Player& giver = world.edit(member);
            // Position 0 is marked just as in donate(), but no currency is taken from simulated
            // members.
            giver.today<DonationsToday>().used.insert(0);
            recordDonation(world, guild, giver, options[0].contribution, options[0].guildCredits);
        }
    }
}

// A test control for the player's guild: "applicants" makes that many guildless simulated players apply at once, and
// "credits" sets its credits.
void controlGuild(Request& request) {
    Guild& guild = found(guildOf(request.world, request.player()));
    const int applicants = request.number("applicants");
    for (const Player* candidate : simulatedWithoutGuild(request.world)) {
        // The number is a total, not an addition: with 3 applicants present and 5 asked for, 2 are
        // added. Neither the applicant limit nor the room in the guild is checked here.
        if (std::ssize(guild.applicants) >= applicants) break;
        if (!contains(guild.applicants, candidate->id)) guild.applicants.push_back(candidate->id);
    }
    if (json::has(request.body, "credits")) guild.credits = request.number("credits");
    request.reply({{"applicants", static_cast<int>(guild.applicants.size())}, {"credits", guild.credits}});
}

// Nothing refers to this object by name: constructing it passes on the function that ties
// commands, the test control and the timed tasks to their handlers. A new command needs its line
// here.
const Registration registration("guilds", [](Rules& rules) {
    rules.on(Command::GuildInfo, sendGuildInfo);
    rules.on(Command::CreateGuild, createGuild);
    rules.on(Command::GuildList, pageOfGuilds);
    rules.on(Command::SearchGuilds, searchGuilds);
    rules.on(Command::ApplyToGuild, apply);
    rules.on(Command::GuildApplicants, listApplicants);
    rules.on(Command::ConfirmGuildApplicant, confirmApplicant);
    rules.on(Command::GuildStatus, sendStatus);
    rules.on(Command::DonateToGuild, donate);
    rules.on(Command::UpgradeGuild, upgrade);
    rules.on(Command::DisbandGuild, disband);
    rules.on(Command::SetGuildNotice, setNotice);
    rules.on(Command::SetGuildDeclaration, setDeclaration);
    rules.on(Command::GuildMembers, listMembers);
    rules.on(Command::SetViceChairman, setVice);
    rules.on(Command::FireGuildMember, fireMember);
    rules.control("guild", controlGuild);

    rules.onUserInfo(
        [](const Player& player, json::Value& fields) { fields["guild_info"] = ownGuildJson(player.world(), player); });
    rules.onNewWorld(seedGuilds);
    rules.every(answeringPeriod, letSimulatedAnswer);
    rules.every(applyingPeriod, letSimulatedApply);
    rules.every(talkingPeriod, letSimulatedMembersTalk);
    rules.every(donatingPeriod, letSimulatedMembersDonate);
});

}  // namespace

// Gives code outside this unnamed namespace the same JSON that user info carries as "guild_info",
// including the "0" form for a player without a guild.
json::Value guildInfoJson(const Player& player) {
    return ownGuildJson(player.world(), player);
}

}  // namespace sandbox
