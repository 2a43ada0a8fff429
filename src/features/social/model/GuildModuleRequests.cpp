/*
 * Builds and sends the guild requests, and clears the module's state when the role changes.
 * Nothing is returned to the caller: results arrive later at the handlers in GuildModule.cpp,
 * which update the lists and post events. Most requests concern one guild and go through
 * sendAbout, which adds its id to the body.
 */
#include "base/Text.h"
#include "features/social/model/GuildModule.h"
#include "net/Net.h"

namespace {

// guild_id is written after the other fields, so it would replace a field of that name. Without
// fields the body holds the id alone.
void sendAbout(GuildId guildId, Command command, std::initializer_list<json::Field> fields = {}) {
    auto body = json::object(fields);
    body["guild_id"] = json::decimal(guildId);
    sendRequest(command, std::move(body));
}

}  // namespace

// Clears only what this object holds; the guild record in UserInfo is not touched, and no event is
// posted.
void GuildModule::forgetRole() {
    m_nextUpgradeCredits = 0;
    m_contribution = 0;
    m_accumulatedContribution = 0;
    m_history.clear();
    m_options.clear();
    m_guilds.clear();
    m_applicants.clear();
    m_members.clear();
    m_lastAppliedGuild = 0;
}

void GuildModule::getGuildInfo(GuildId guildId) {
    sendAbout(guildId, Command::GuildInfo);
}

void GuildModule::createGuild(const std::string& name, const std::string& declaration) {
    sendRequest(Command::CreateGuild,
                json::object({{"guild_name", stringEscape(name)}, {"hire_content", stringEscape(declaration)}}));
}

// Positions 0 and 9 ask for ten guilds. The answer replaces the current list, so pages do not add
// up, and a search overwrites the same list.
void GuildModule::getGuildList(int start, int end) {
    sendRequest(Command::GuildList, json::object({{"start_pos", start}, {"end_pos", end}}));
}

void GuildModule::researchGuild(const std::string& name) {
    sendRequest(Command::SearchGuilds, json::object({{"guild_name", stringEscape(name)}}));
}

void GuildModule::sendMesApply(GuildId guildId) {
    // Must be set before the answer arrives, since onApplied reports this id and not one from the
    // answer.
    m_lastAppliedGuild = guildId;
    sendAbout(guildId, Command::ApplyToGuild);
}

void GuildModule::getGuildStatusRequest() {
    sendAbout(ownGuildId(), Command::GuildStatus);
}

// pos is an index into getContridInfo(): onDonated uses the donate_pos of the answer to mark that
// entry as used.
void GuildModule::getDonateRequest(int pos) {
    sendAbout(ownGuildId(), Command::DonateToGuild, {{"donate_pos", pos}});
}

void GuildModule::getMemberList(GuildId guildId) {
    sendAbout(guildId, Command::GuildMembers);
}

void GuildModule::getApplicantsList(GuildId guildId) {
    sendAbout(guildId, Command::GuildApplicants);
}

// When the answer says reject_all, onApplicantHandled empties the whole list and does not read
// dest_user_id.
void GuildModule::confirmJoinGuildRequest(GuildId guildId, UserId destUserId, ConfirmOP op, bool rejectAll) {
    sendAbout(
        guildId, Command::ConfirmGuildApplicant,
        {{"dest_user_id", json::decimal(destUserId)}, {"reject_all", rejectAll}, {"confirm_op", static_cast<int>(op)}});
}

void GuildModule::upgradeGuild(GuildId guildId) {
    sendAbout(guildId, Command::UpgradeGuild);
}

void GuildModule::disbandGuild(GuildId guildId) {
    sendAbout(guildId, Command::DisbandGuild);
}

void GuildModule::changeAnnouncement(GuildId guildId, const std::string& text) {
    sendAbout(guildId, Command::SetGuildNotice, {{"guild_notice", stringEscape(text)}});
}

void GuildModule::changeDeclaration(GuildId guildId, const std::string& text) {
    sendAbout(guildId, Command::SetGuildDeclaration, {{"hire_content", stringEscape(text)}});
}

// With fire set, the post is taken away; otherwise destUserId is given it. onViceChanged reads the
// flag from the answer, so nothing is remembered here.
void GuildModule::setViceChairman(GuildId guildId, UserId destUserId, bool fire) {
    sendAbout(guildId, Command::SetViceChairman, {{"dest_user_id", json::decimal(destUserId)}, {"fire", fire}});
}

void GuildModule::fireMember(GuildId guildId, UserId destUserId) {
    sendAbout(guildId, Command::FireGuildMember, {{"dest_user_id", json::decimal(destUserId)}});
}
