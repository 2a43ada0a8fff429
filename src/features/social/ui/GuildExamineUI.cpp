/*
 * Pages through and searches the guild list, and lets a player without a guild apply to one or
 * found one. The buttons only send requests and note which page was asked for; the loaded event
 * then makes that page the shown one and rebuilds the rows. Rows stand in the order of the
 * module's list, so an application's answer finds its row by the guild's index.
 */
#include "features/social/ui/GuildExamineUI.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/social/model/GuildModule.h"
#include "features/social/ui/GuildCreateUI.h"
#include "scene/SceneController.h"
#include "toolkit/VNInputView.h"

namespace {

constexpr float kRowHeight = 150;
constexpr float kLargeRankScale = 0.6f;
constexpr int kHeadedPlaces = 3;

GuildModule& guildModule() {
    return *GuildModule::getInstance();
}

bool isInGuild() {
    return ownGuild().guildId != 0;
}

}  // namespace

GuildExamineUI::GuildExamineUI() {
    useResource("res/Module/GuildExamineUI/GuildExamineUI0.plist");
    observe(Event::GuildCreated, [this] { createGuildCall(); });
    observe(Event::GuildListLoaded, [this] { updateGuildCell(); });
    observe(Event::GuildApplicationSent, [this](auto* payload) { applyJoinCall(payload); });

    addLayout("res/Module/GuildExamineUI/GuildExamineUI.ExportJson");
    onClick("closeBtn", [this] { closePopup(this); });
    onTap("upBtn", [this] { prePageBtnCall(); });
    onTap("nextPageBtn", [this] { nextPageBtnCall(); });
    static_cast<Button*>(onTap("searcgBtn", [this] { searchBtnCall(); }))->setZoomsWhenPressed(true);
    // The trailing space is part of the name looked up, and the line that hides the button must
    // spell it the same way.
    onTap("showCreateGuidBtn ", [this] { createGuildBtnCall(); });
    if (isInGuild()) {
        setShown("showCreateGuidBtn ", false);
        setVisible("creatBack", false);
    }
    setText("nowPageLabel", "1");

    Widget* block = find("inputBlock");
    m_search = VNInputView::create(block->size());
    block->addChild(m_search);
    guildModule().getGuildList(0, kPageSize - 1);
}

void GuildExamineUI::searchBtnCall() {
    playClickSound();
    if (const std::string& text = m_search->getText(); !text.empty()) {
        // The requested page stays as it was, and the flag hides the pager when results come. An
        // empty search asks for page 0 and so brings the pager back.
        m_searching = true;
        guildModule().researchGuild(text);
    } else {
        requestPage(0);
    }
}

void GuildExamineUI::prePageBtnCall() {
    if (m_shownPage == 0) return;
    playClickSound();
    requestPage(m_shownPage - 1);
}

void GuildExamineUI::nextPageBtnCall() {
    // A list shorter than ten is taken as the last page, so nothing more is asked for.
    if (std::ssize(guildModule().getGuilds()) < kPageSize) return;
    playClickSound();
    requestPage(m_shownPage + 1);
}

void GuildExamineUI::requestPage(int page) {
    m_requestedPage = page;
    m_searching = false;
    // The second bound is the last index wanted, not one past it: page 2 asks for 20 to 29.
    guildModule().getGuildList(page * kPageSize, page * kPageSize + kPageSize - 1);
}

void GuildExamineUI::createGuildBtnCall() {
    playClickSound();
    if (!unlocks().functionEnable(Feature::CreateGuild))
        return unlocks().showFunctionDisableAlert(Feature::CreateGuild);
    openPopup(GuildCreateUI::create());
}

void GuildExamineUI::updateGuildCell() {
    // The shown page moves only now, with the list here, so the page buttons count from what is on
    // screen and not from an unanswered request.
    m_shownPage = m_requestedPage;
    auto* list = find<ScrollView>("cellBg");
    list->setTouchable(true);
    list->removeAllChildren();
    list->setBounces(true);

    const auto& guilds = guildModule().getGuilds();
    // At least the view's own height, so that a short list still starts at the top: two rows need
    // 300, ten need 1500.
    const float innerHeight = std::max(kRowHeight * guilds.size(), list->size().height);
    list->setInnerSize({list->size().width, innerHeight});

    m_rows.clear();
    for (const auto& guild : guilds) {
        GuildExamineCell* row = m_rows.emplace_back(GuildExamineCell::create());
        row->setID(guild->guildId);
        row->setGuildChairmanName(guild->presidentName);
        row->setGuildDeclaration(guild->declaration);
        row->setGuildLevel(guild->level);
        row->setGuildName(guild->name);
        row->setIsHaveApply(guild->applying);
        row->setRank(guild->ranking);
        row->setPlayerNum(guild->members, guild->memberLimit);
        if (isInGuild()) row->setNoApply();
        // The new row is already counted in m_rows. With an inner height of 1500 the first row
        // lies at 1350 and the tenth at 0.
        row->setPosition({0, innerHeight - kRowHeight * m_rows.size()});
        list->addChild(row);
    }
    // Scrolls to the first row: a view of 600 over 1500 of rows gives -900, and rows that fit give
    // 0.
    list->setInnerPosition({0, std::min(0.0f, list->size().height - innerHeight)});

    setText("nowPageLabel", m_shownPage + 1);
    for (const char* pager : {"upBtn", "nextPageBtn"}) setShown(pager, !m_searching);
    setVisible("nowPageLabel", !m_searching);
}

void GuildExamineUI::applyJoinCall(engine::Object* payload) {
    const GuildId guildId = converStringToInt64(payloadText(payload));
    const auto& guilds = guildModule().getGuilds();
    for (std::size_t index = 0; index < guilds.size(); ++index) {
        if (guilds[index]->guildId != guildId) continue;
        // The record is marked as well as the row, so rows rebuilt from the same records still
        // show the application.
        guilds[index]->applying = true;
        if (index < m_rows.size()) m_rows[index]->setIsHaveApply(true);
        return;
    }
}

void GuildExamineUI::createGuildCall() {
    closePopup(this);
    goToModule(ModuleName::MODULE_GUILD);
}

GuildExamineCell::GuildExamineCell() {
    useResource("res/Module/GuildExamineUI/GuildExamineCell0.plist");
    addFixedLayout("res/Module/GuildExamineUI/GuildExamineUI_Cell.ExportJson");
    onTap("applyBtn", [this] { sendApply(); });
}

void GuildExamineCell::setGuildLevel(int level) {
    setText("level", formatText("LV%d", level));
}

void GuildExamineCell::setPlayerNum(int members, int limit) {
    setText("memberLabel", formatText("%d/%d", members, limit));
}

void GuildExamineCell::setRank(int ranking) {
    // A ranked row leaves "noRank" and "noImage" as the layout has them.
    if (ranking == -1) {
        setVisible("noRank", true);
        for (const char* name : {"noImage", "rankAtlas", "rankImage"}) setVisible(name, false);
        return;
    }
    // Ranking counts from 0 and places from 1, so ranking 2 becomes place 3 and takes the picture
    // ending in head3.
    const int place = saturatingAdd(ranking, 1);
    // From place 100 on, the number is drawn at 0.6 of its size.
    find("rankAtlas")->setScale(place > 99 ? kLargeRankScale : 1.0f);
    setText("rankAtlas", place);
    const bool headed = place >= 1 && place <= kHeadedPlaces;
    setVisible("rankImage", headed);
    if (headed) setImage("rankImage", formatText("GuildExamineCell_head%d.png", place));
}

void GuildExamineCell::setIsHaveApply(bool applying) {
    setShown("applyBtn", !applying);
    setVisible("haveApply", applying);
    // Has the last word over the two lines above, so a later call cannot bring the button back
    // once setNoApply has been called.
    if (!m_canApply) {
        setShown("applyBtn", false);
        setVisible("haveApply", false);
    }
}

void GuildExamineCell::setNoApply() {
    m_canApply = false;
    setShown("applyBtn", false);
    setVisible("haveApply", false);
}

void GuildExamineCell::sendApply() {
    guildModule().sendMesApply(m_guildId);
}
