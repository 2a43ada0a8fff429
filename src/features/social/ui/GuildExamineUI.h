#pragma once

#include "features/social/model/UserId.h"
#include "toolkit/Screen.h"

class GuildExamineCell;
class GuildMes;
class VNInputView;

/// The list of guilds, ten to a page, with a search by name. A player without a guild applies here, and founds one.
class GuildExamineUI : public Screen {
public:
    static constexpr int kPageSize = 10;

    static GuildExamineUI* create() { return engine::make<GuildExamineUI>(); }
    GuildExamineUI();

private:
    void prePageBtnCall();
    void nextPageBtnCall();
    void searchBtnCall();
    void createGuildBtnCall();
    void requestPage(int page);
    void updateGuildCell();
    void applyJoinCall(engine::Object* payload);
    void createGuildCall();

    int m_shownPage = 0;
    int m_requestedPage = 0;
    bool m_searching = false;
    VNInputView* m_search = nullptr;
    std::vector<RefPtr<GuildExamineCell>> m_rows;
};

/// One guild of the list.
class GuildExamineCell : public Panel {
public:
    static GuildExamineCell* create() { return engine::make<GuildExamineCell>(); }
    GuildExamineCell();

    GuildId getID() const { return m_guildId; }
    void setID(GuildId guildId) { m_guildId = guildId; }
    void setGuildName(const std::string& name) { setText("guildLabel", name); }
    void setGuildChairmanName(const std::string& name) { setText("presidentLabel", name); }
    void setGuildDeclaration(const std::string& text) { setText("declarationLabel", text); }
    void setGuildLevel(int level);
    void setPlayerNum(int members, int limit);
    /// From 0; -1 when not ranked.
    void setRank(int ranking);
    void setIsHaveApply(bool applying);
    /// For a player who is in a guild already.
    void setNoApply();

private:
    void sendApply();

    GuildId m_guildId = 0;
    bool m_canApply = true;
};
