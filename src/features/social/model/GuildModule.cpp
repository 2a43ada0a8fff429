/*
 * Turns the server's answers about guilds into the module's lists and totals and into the player's
 * own guild record, then posts events so that listeners can read the result. The constructor ties
 * commands to handlers. Apart from onApplicantHandled, which reads the result code itself, a
 * handler runs only when its answer was accepted; it stores what came and posts afterwards. A load
 * replaces a list whole, while later answers about one member or applicant edit it in place. The
 * player's guild is reached through ownGuild, so several handlers write to a record held by
 * UserInfo, not by this class.
 */
#include "features/social/model/GuildModule.h"

#include <algorithm>
#include <functional>

#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "net/Net.h"

namespace {

// Record needs a static create that takes one JSON element. The array's order is kept, which
// matters for the donation options, because onDonated finds one by its index.
template <class Record>
std::vector<Record> readRecords(const json::Value& object, const char* key) {
    std::vector<Record> records;
    for (const auto& entry : json::elements(object, key)) records.push_back(Record::create(entry));
    return records;
}

// The first member whose field has that value, or null.
auto* findMember(auto& members, auto field, auto value) {
    // The pointer leads into the vector itself, so it holds only until the list is reloaded or a
    // member is erased. Among duplicates the first match wins.
    const auto member = std::ranges::find(members, value, field);
    return member == members.end() ? nullptr : &*member;
}

// An id that is not in the list changes nothing.
void removeMember(GuildModule::Members& members, UserId userId) {
    const auto member = std::ranges::find(members, userId, &GuildMember::userId);
    if (member != members.end()) members.erase(member);
}

void applyAward(const json::Value& answer) {
    const auto& award = json::member(answer, "award");
    if (!award.empty()) UserInfo::getInstance()->addAwardInfo(award, Bonus_system);
}

// Sets the total, and returns by how much it grew.
std::int64_t raiseTo(int& total, int newTotal) {
    // With a total of 120 and a new total of 150 this stores 150 and returns 30. Widening before
    // the subtraction keeps the difference of two ints from overflowing.
    return std::int64_t{newTotal} - std::exchange(total, newTotal);
}

}  // namespace

// There is no null check, so UserInfo must already hold a guild record. onGuildInfo and onCreated
// hand it a new one, so call this afresh instead of keeping the reference.
GuildMes& ownGuild() {
    return *UserInfo::getInstance()->getGuildInfo();
}

GuildModule::GuildModule() {
    // Only the guild that the player asked about is taken for theirs, and only then does the guild button lead on.
    onOwnSuccess(Command::GuildInfo, &GuildModule::onGuildInfo);
    onOwnSuccess(Command::CreateGuild, &GuildModule::onCreated);
    onSuccess(Command::GuildList, &GuildModule::onGuildList);
    onSuccess(Command::SearchGuilds, &GuildModule::onGuildList);
    onOwnSuccess(Command::ApplyToGuild, &GuildModule::onApplied);
    onSuccess(Command::GuildApplicants, &GuildModule::onApplicants);
    // The raw payload is passed on, because one failing result code still has to change the list
    // of applicants.
    observeOwnAnswers(*this, Command::ConfirmGuildApplicant, [this](auto* payload) { onApplicantHandled(payload); });
    // For the status and for donations, an answer without a result code counts as a success.
    onSuccess(Command::GuildStatus, &GuildModule::onStatus, MissingRet::Succeeds);
    onOwnSuccess(Command::DonateToGuild, &GuildModule::onDonated, MissingRet::Succeeds);
    onOwnSuccess(Command::UpgradeGuild, &GuildModule::onUpgraded);
    onOwnSuccess(Command::DisbandGuild, &GuildModule::onDisbanded);
    onOwnSuccess(Command::SetGuildNotice, &GuildModule::onNoticeChanged);
    // Nothing is stored or posted for a new declaration; the answer is only checked.
    observeOwnAnswers(*this, Command::SetGuildDeclaration,
                      [](auto* payload) { acceptAnswer(payload, MissingRet::Fails); });
    onSuccess(Command::GuildMembers, &GuildModule::onMembers);
    onOwnSuccess(Command::SetViceChairman, &GuildModule::onViceChanged);
    onOwnSuccess(Command::FireGuildMember, &GuildModule::onMemberFired);
}

void GuildModule::onSuccess(Command command, void (GuildModule::*handler)(const json::Value&), MissingRet missingRet) {
    // The handler and missingRet are captured by copy, since the observer runs long after this
    // call has returned.
    observe(command, [=, this](auto* payload) {
        if (const auto answer = acceptAnswer(payload, missingRet)) std::invoke(handler, this, *answer);
    });
}

void GuildModule::onOwnSuccess(Command command, void (GuildModule::*handler)(const json::Value&),
                               MissingRet missingRet) {
    observeOwnAnswers(*this, command, [=, this](auto* payload) {
        if (const auto answer = acceptAnswer(payload, missingRet)) std::invoke(handler, this, *answer);
    });
}

const GuildMember* GuildModule::getMemberByUserID(UserId userId) const {
    return findMember(m_members, &GuildMember::userId, userId);
}

const GuildMember* GuildModule::getVicePresident() const {
    return findMember(m_members, &GuildMember::duty, GuildDuty::VicePresident);
}

void GuildModule::onGuildInfo(const json::Value& answer) {
    const auto& record = json::member(answer, "guild_info");
    // An empty record leaves the stored guild as it was, but the event is still posted, so whoever
    // waits for the answer hears of it.
    if (!record.empty()) UserInfo::getInstance()->setGuildInfo(GuildMes::create(record));
    post(Event::GuildInfoLoaded);
}

void GuildModule::onCreated(const json::Value& answer) {
    UserInfo::getInstance()->setGuildInfo(GuildMes::create(json::member(answer, "guild_info")));
    applyAward(answer);
    post(Event::GuildCreated);
}

void GuildModule::onGuildList(const json::Value& answer) {
    m_guilds.clear();
    for (const auto& record : json::elements(answer, "guild_info")) m_guilds.emplace_back(GuildMes::create(record));
    post(Event::GuildListLoaded);
}

void GuildModule::onApplied(const json::Value&) {
    // The answer's body is not read: the id is the one that sendMesApply noted before sending.
    post(Event::GuildApplicationSent, covertInt64ToString(m_lastAppliedGuild));
}

void GuildModule::onApplicants(const json::Value& answer) {
    m_applicants = readRecords<GuildMember>(answer, "member_info");
    post(Event::GuildApplicantsLoaded);
}

// An application that has lapsed is refused, and leaves the list all the same.
void GuildModule::onApplicantHandled(engine::Object* payload) {
    // acceptAnswer would drop every failure, so the result is read by hand. A success goes on
    // silently, a lapsed application shows its error and goes on, and any other error shows its
    // tip and leaves the list untouched.
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;
    if (!answer->ok()) showErrorTip(answer->ret);
    if (!answer->ok() && answer->ret != RetCode::E_APPLICATION_VOID) return;

    // Stays 0 when all were rejected, so listeners get "0" for the whole list and a real id for a
    // single applicant.
    UserId applicant = 0;
    if (json::getBool(answer->body, "reject_all")) {
        m_applicants.clear();
    } else {
        applicant = json::getUInt64(answer->body, "dest_user_id");
        removeMember(m_applicants, applicant);
    }
    post(Event::GuildApplicantHandled, covertInt64ToString(applicant));
}

void GuildModule::onStatus(const json::Value& answer) {
    const auto& status = json::member(answer, "guild_status");
    GuildMes& guild = ownGuild();
    guild.guildId = json::getUInt64(status, "guild_id");
    // The id is stored before this test, so a player without a guild ends up with id 0. The other
    // fields and totals keep their values, and GuildStatusLoaded is not posted.
    if (guild.guildId == 0) return;

    guild.credits = json::getInt(status, "guild_credits");
    guild.ranking = json::getInt(status, "ranking");
    guild.level = json::getInt(status, "guild_level");
    guild.members = json::getInt(status, "cur_guild_members");
    guild.memberLimit = json::getInt(status, "max_guild_members");
    m_nextUpgradeCredits = json::getInt(status, "next_upgrade_credits");
    m_contribution = json::getInt(status, "cur_guild_contri");
    m_accumulatedContribution = json::getInt(status, "accumu_guild_contri");
    setContridRecord(readRecords<cContriRecordMsg>(status, "contri_record"));
    setContridInfo(readRecords<cContriInfoMsg>(status, "contri_info"));
    post(Event::GuildStatusLoaded);
}

void GuildModule::onDonated(const json::Value& answer) {
    const auto& award = json::member(answer, "award");
    UserInfo::getInstance()->addAwardInfo(award, Bonus_system);

    const int option = json::getInt(answer, "donate_pos");
    // The position comes from the server and the options may have been cleared by forgetRole, so
    // it is checked first. With three options, 0 to 2 are accepted, while -1 and 3 are ignored.
    if (option >= 0 && option < std::ssize(m_options)) m_options[option].used = json::getBool(answer, "disable");

    // The award carries new totals, not amounts. If the contribution stood at 100 and the award
    // says 150, the tip shows 50. The old totals must therefore still be in place when raiseTo
    // runs.
    const auto contributionGained = raiseTo(m_contribution, json::getInt(award, "guild_contri"));
    const auto creditsGained = raiseTo(ownGuild().credits, json::getInt(award, "guild_credits"));
    m_accumulatedContribution = json::getInt(answer, "accumu_guild_contri");
    post(Event::TextTip, localized("guild_donatesuccess", contributionGained, creditsGained));
    post(Event::GuildDonated);
}

void GuildModule::onUpgraded(const json::Value& answer) {
    ownGuild().level = json::getInt(answer, "guild_level");
    applyAward(answer);
    ownGuild().memberLimit = json::getInt(answer, "max_guild_members");
    post(Event::GuildUpgraded);
}

void GuildModule::onDisbanded(const json::Value&) {
    // Only the id is cleared. The name, level and other fields stay, so test the id before using
    // them.
    ownGuild().guildId = 0;
    post(Event::GuildDisbanded);
}

// The stored record keeps its old notice until it is fetched again.
void GuildModule::onNoticeChanged(const json::Value& answer) {
    post(Event::GuildNoticeChanged, json::getString(answer, "guild_notice"));
}

void GuildModule::onMembers(const json::Value& answer) {
    m_members = readRecords<GuildMember>(answer, "member_info");
    post(Event::GuildMembersLoaded);
    post(Event::GuildManagedMembersLoaded);
}

void GuildModule::onViceChanged(const json::Value& answer) {
    UserId newVice = 0;
    // A dismissal is applied to whoever holds the post in the loaded list, without reading an id,
    // and is reported as "0". An appointment is reported with the member's id, even if that member
    // is not in the list.
    if (json::getBool(answer, "fire")) {
        if (auto* vice = findMember(m_members, &GuildMember::duty, GuildDuty::VicePresident))
            vice->duty = GuildDuty::Member;
    } else {
        newVice = json::getUInt64(answer, "dest_user_id");
        if (auto* member = findMember(m_members, &GuildMember::userId, newVice))
            member->duty = GuildDuty::VicePresident;
    }
    post(Event::GuildViceChairmanChanged, covertInt64ToString(newVice));
}

void GuildModule::onMemberFired(const json::Value& answer) {
    const UserId fired = json::getUInt64(answer, "dest_user_id");
    removeMember(m_members, fired);
    post(Event::GuildMemberFired, covertInt64ToString(fired));
}
