#pragma once

#include "base/Answer.h"
#include "base/Notifications.h"
#include "features/social/model/ConfirmOP.h"
#include "features/social/model/GuildRecords.h"

// Every guild request, and the lists that their answers bring. The player's own guild is kept by UserInfo.
class GuildModule : public Model<GuildModule> {
public:
    using Guilds = std::vector<engine::RefPtr<GuildMes>>;
    using Members = std::vector<GuildMember>;

    // The last page or search result.
    const Guilds& getGuilds() const { return m_guilds; }
    const Members& getApplicants() const { return m_applicants; }
    const Members& getMembers() const { return m_members; }
    // Null when there is none.
    const GuildMember* getMemberByUserID(UserId userId) const;
    const GuildMember* getVicePresident() const;

    // From the last status, and the donations since.
    int getnextUpgradeCredits() const { return m_nextUpgradeCredits; }
    int getcurGuildContri() const { return m_contribution; }
    int getaccumuGuildContri() const { return m_accumulatedContribution; }
    const std::vector<cContriRecordMsg>& getContridRecord() const { return m_history; }
    void setContridRecord(std::vector<cContriRecordMsg> history) { m_history = std::move(history); }
    const std::vector<cContriInfoMsg>& getContridInfo() const { return m_options; }
    void setContridInfo(std::vector<cContriInfoMsg> options) { m_options = std::move(options); }

    // Another role signed in: no guild list, members, applicants or donations are known.
    void forgetRole();

    // Requests (GuildModuleRequests.cpp)
    // 0 stands for the player's own guild.
    void getGuildInfo(GuildId guildId);
    void createGuild(const std::string& name, const std::string& declaration);
    // Both positions are included.
    void getGuildList(int start, int end);
    void researchGuild(const std::string& name);
    void sendMesApply(GuildId guildId);
    void getGuildStatusRequest();
    void getDonateRequest(int pos);
    void getMemberList(GuildId guildId);

    // For officers
    void getApplicantsList(GuildId guildId);
    void confirmJoinGuildRequest(GuildId guildId, UserId destUserId, ConfirmOP op, bool rejectAll);
    void upgradeGuild(GuildId guildId);
    void disbandGuild(GuildId guildId);
    void changeAnnouncement(GuildId guildId, const std::string& text);
    void changeDeclaration(GuildId guildId, const std::string& text);
    void setViceChairman(GuildId guildId, UserId destUserId, bool fire);
    void fireMember(GuildId guildId, UserId destUserId);

private:
    friend Singleton;
    GuildModule();

    void onSuccess(Command command, void (GuildModule::*handler)(const json::Value&),
                   MissingRet missingRet = MissingRet::Fails);
    // The same for the answer to one of the player's own requests: a push under its number is set aside.
    void onOwnSuccess(Command command, void (GuildModule::*handler)(const json::Value&),
                      MissingRet missingRet = MissingRet::Fails);
    void onGuildInfo(const json::Value& answer);
    void onCreated(const json::Value& answer);
    void onGuildList(const json::Value& answer);
    void onApplied(const json::Value& answer);
    void onApplicants(const json::Value& answer);
    void onApplicantHandled(engine::Object* payload);
    void onStatus(const json::Value& answer);
    void onDonated(const json::Value& answer);
    void onUpgraded(const json::Value& answer);
    void onDisbanded(const json::Value& answer);
    void onNoticeChanged(const json::Value& answer);
    void onMembers(const json::Value& answer);
    void onViceChanged(const json::Value& answer);
    void onMemberFired(const json::Value& answer);

    int m_nextUpgradeCredits = 0;
    int m_contribution = 0;
    int m_accumulatedContribution = 0;
    std::vector<cContriRecordMsg> m_history;
    std::vector<cContriInfoMsg> m_options;
    Guilds m_guilds;
    Members m_applicants;
    Members m_members;
    GuildId m_lastAppliedGuild = 0;
};

// The player's own guild; its id is 0 when there is none.
GuildMes& ownGuild();
