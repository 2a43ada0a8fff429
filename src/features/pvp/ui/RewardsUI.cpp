/*
 * Runs the board from events and one index. Opening asks the model for the bounties; the answer
 * rebuilds the cards, chooses one and slides the drawer in, and later events redraw either
 * everything or just the chosen bounty's details. m_selected indexes both the model's list and
 * m_cards, so the cards must be rebuilt in list order before a choice is made; -1 stands for no
 * choice. Whether m_cover takes touches is the open or closed state that the methods test. Closing
 * runs one way: once m_closing is set, the board slides out and is dismissed.
 */
#include "features/pvp/ui/RewardsUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/player/TipsModule.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "data/tables/RewardsConfigManager.h"
#include "engine/action/Actions.h"
#include "features/common/ui/InfoPopups.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/GuideOverlay.h"
#include "features/pvp/model/RewardsModule.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/VNAlertView.h"
#include "toolkit/VNLabel.h"

using namespace engine::actions;

namespace {

// Times the drawer's slide and also the wait before finishClosing(), so the board is not dismissed
// in mid-slide.
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideRate = 1.5f;
constexpr Color3 kCardTint{200, 170, 120};
constexpr float kCardIconScale = 1.25f;
constexpr int kMinutesCondition = 3;
constexpr int kGuideBoardStep = 4;
constexpr int kGuideBoardLeftStep = 5;
constexpr Vec2 kTimerPlace{464, 465};
constexpr float kProgressWidth = 64;  // the room left of the conditions' text

Color3 colour(TextColour::COLOR_NAME name) {
    return TextColour::getColour(name);
}

// Channels other than 1 to 3 get white, the colour a condition's description already has.
Color3 channelColour(int channel) {
    switch (channel) {
        case 1: return colour(TextColour::BLUE);
        case 2: return colour(TextColour::GREEN);
        case 3: return colour(TextColour::PURPLE);
        default: return colour(TextColour::WHITE);
    }
}

// Can be null, so callers test the result before they read it.
const RewardConfig* configOf(const Reward& task) {
    return RewardsConfigManager::getInstance()->getRewardConfiByID(task.task_id);
}

// What a card shows for the first award: a fragment shows what it makes.
ImageView* awardIcon(int itemId) {
    const auto* items = EquipmentsConfigManager::getInstance();
    // Null for an item that is no known piece; the fragment cases then look up ID 0.
    const auto* piece = PieceCollectionConfigManager::getInstance()->getPieceConfig(itemId);
    switch (items->getAbilityType(itemId)) {
        case AbilityType::HeroFragment: {
            const auto* hero = HeroConfigManager::getInstance()->getConfigByHeroID(piece ? piece->gainID : 0);
            const std::string path = "res/BossHead/" + (hero ? hero->halfImage : std::string());
            auto* resources = ResourceManager::getInstance();
            resources->addSpriteSyncForLonelyPNG(path);
            auto* icon = ImageView::create(path);
            resources->rmSpriteSyncForLonelyPNG(path);
            return icon;
        }
        case AbilityType::ItemFragment: return ImageView::create(items->getIconNameByID(piece ? piece->gainID : 0));
        default: return ImageView::create(items->getIconNameByID(itemId));
    }
}

}  // namespace

// The layout is loaded in startWork(), not in the constructor, so a board made any other way has
// no drawer, cover or timer.
RewardsUI* RewardsUI::create() {
    auto* board = engine::make<RewardsUI>();
    board->startWork();
    return board;
}

RewardsUI::RewardsUI() {
    observe(Event::BountiesLoaded, [this] { getAllRewardsCall(); });
    observe(Event::BountyStarted, [this] { reloadCurrentReward(); });
    observe(Event::BountyClaimed,
            [this](engine::Object* payload) { receiveAwardCall(engine::unbox<bool>(payload, true)); });
    observe(Event::BountyGivenUp, [this] { giveupCall(); });
    observe(Event::BountyUpdated, [this] { statusUpdateCall(); });
    observe(Event::StartBountyFinishedGuide, [this] { finishClosing(); });
    TipsModule::getInstance()->clearTodoPubTasks();
}

RewardsUI::~RewardsUI() {
    stopObservingAll();
}

// Wires the buttons, builds the clock, puts everything in the closed state and then opens the
// board. m_drawer, m_cover and m_timer must be set before any handler runs, since those use them
// without a check.
void RewardsUI::startWork() {
    addLayout("res/Module/RewardsModule/RewardsModule.ExportJson");
    m_drawer = find("mainBackImage");
    m_cover = find("coverBack");
    onTap(m_cover, [this] { showOrHide(); });
    onTap("showBtn", [this] { showOrHide(); });
    onTap("prevPageBtn", [this] { turnPage(-1); });
    onTap("nextPageBtn", [this] { turnPage(1); });
    onClick("startBtn", [this] { tryStart(); });
    onClick("awardBtn", [this] {
        if (m_selected >= 0)
            RewardsModule::getInstance()->receiveAwards(RewardsModule::getInstance()->getRewards()[m_selected]);
    });
    onClick("cancelBtn", [this] {
        if (m_selected < 0 || BeginnerGuideModule::getInstance()->isRunning(Guide::Bounty)) return;
        // m_selected and the list can both change while the question is open, so the index is
        // checked again when the player agrees.
        confirm(localized("rewards_cancelAlert"), [this] {
            const auto& tasks = RewardsModule::getInstance()->getRewards();
            if (m_selected >= 0 && m_selected < std::ssize(tasks))
                RewardsModule::getInstance()->giveupReward(tasks[m_selected]);
        })->setTag(2);
    });

    Widget* details = find("mainBlock");
    m_timer = VNTimerLabel::create(0, VNTimerLabelStyle_full, false, "", "", localized("rewards_timeOver"));
    m_timer->setAnchor({0.5f, 0.5f});
    m_timer->setFontSize(26);
    m_timer->setPosition(kTimerPlace);
    m_timer->setName("rewardTime");
    // When time runs out the details are drawn again, which lets the buttons and the clock follow
    // the bounty's new state.
    m_timer->addTimerDoneEvent([this](VNTimerLabel*) { reloadCurrentReward(); });
    details->addChild(m_timer);

    // Nothing can be started or claimed until a bounty is chosen; reloadCurrentReward() then sets
    // both buttons.
    find("startBtn")->setEnabled(false);
    find("awardBtn")->setEnabled(false);
    details->setEnabled(false);
    setVisible("emptyLabel", false);
    m_drawer->setPositionX(kHiddenX);
    details->setVisible(false);
    // An untouchable cover means closed, so the showOrHide() below takes its opening branch. With
    // the cover still touchable it would close the board instead.
    m_cover->setTouchable(false);
    showOrHide();
}

// Toggles by the cover's state. Opening only sets m_opening and gets the list: the drawer moves
// later, in slideIn(), once getAllRewardsCall() has filled it. Closing starts the slide and leaves
// the dismissal to finishClosing().
void RewardsUI::showOrHide() {
    // A second tap during the 0.3 second slide out would otherwise queue another finishClosing().
    if (m_closing) return;
    playClickSound();
    if (!m_cover->isTouchable()) {
        m_opening = true;
        // During the guide the board shows the list that the model already holds. Otherwise it
        // waits for BountiesLoaded.
        if (BeginnerGuideModule::getInstance()->isRunning(Guide::Bounty)) {
            getAllRewardsCall();
        } else {
            RewardsModule::getInstance()->getRewardList();
        }
        return;
    }

    playSound("sound_cancel");
    setImage("showBtn", "Rewards_showBtn.png");
    m_drawer->stopAllActions();
    m_drawer->runAction(easeInOut(moveTo(kSlideSeconds, {kHiddenX, m_drawer->positionY()}), kSlideRate));
    // Run on the board itself and not on the drawer, whose actions are stopped whenever a new
    // slide begins.
    runAction(sequence({delay(kSlideSeconds), call([this] { finishClosing(); })}));
    m_closing = true;
    // From here the board counts as closed, so statusUpdateCall() ignores progress that arrives
    // during the slide.
    m_cover->setTouchable(false);
}

// Called only for a pending opening, after the cards are built. Making the cover touchable marks
// the board as open, and a tap beside the drawer then closes it.
void RewardsUI::slideIn() {
    playSound("sound_open");
    setImage("showBtn", "Rewards_hideBtn.png");
    m_cover->setTouchable(true);
    setVisible("mainBlock", true);
    m_drawer->stopAllActions();
    m_drawer->runAction(easeInOut(moveTo(kSlideSeconds, {kShownX, m_drawer->positionY()}), kSlideRate));

    auto* guides = BeginnerGuideModule::getInstance();
    const bool guided = guides->isRunning(Guide::Bounty);
    // Without the guide, or at its step 4, the panel is announced as shown; at other steps of the
    // guide its overlay is told to hide.
    guides->postFinishStepNotification(
        !guided || guides->stepOf(Guide::Bounty) == kGuideBoardStep ? Event::GuideBountyPanelShown : Event::GuideHide);
    TipsModule::getInstance()->clearTodoPubTasks();
    post(Event::CheckBountyBadge);
}

// Reached after the slide out, or at once through StartBountyFinishedGuide. It first puts the
// running guide right, then dismisses the board. A player who leaves at step 5 is taken back to
// step 4, the step slideIn() expects at the next opening.
void RewardsUI::finishClosing() {
    auto* guides = BeginnerGuideModule::getInstance();
    if (guides->isRunning(Guide::Bounty)) {
        if (guides->stepOf(Guide::Bounty) == kGuideBoardLeftStep) {
            guides->currentGuidingUI->setNowStepAndShow(kGuideBoardStep);
        } else {
            guides->postFinishStepNotification(Event::GuideShow);
        }
    }
    if (guides->isRunning(Guide::BountyFinished)) guides->currentGuidingUI->setNowStepAndShow(0);

    // From here no event reaches the board, so a late StartBountyFinishedGuide can't dismiss it
    // twice.
    stopObservingAll();
    // Opened as a module, it hands back to the screen that the player came from.
    if (SceneController::getInstance()->getModuleLayer() == this) {
        goToModule(SceneController::getInstance()->getHomeInitModule());
    } else {
        closePopup(this);
    }
}

// Prefers the started bounty, then the first, and gives -1 for an empty list. The cards come first
// because select() refuses an index that has no card. With the started bounty at index 5, page 5 /
// 4 = 1 is shown.
void RewardsUI::getAllRewardsCall() {
    reloadAllRewards();
    const auto& tasks = RewardsModule::getInstance()->getRewards();
    const auto started = std::ranges::find_if(tasks, &Reward::isStart);
    m_selected = started != tasks.end() ? static_cast<int>(started - tasks.begin()) : tasks.empty() ? -1 : 0;
    if (m_selected >= 0) {
        select(m_selected);
        if (m_pages) m_pages->jumpToPage(m_selected / kCardsPerPage);
    }
    // Only an opening asked for by showOrHide() moves the drawer; a list that arrives while the
    // board is open just redraws it.
    if (m_opening) {
        m_opening = false;
        slideIn();
    }
}

// Throws away every card and page and builds them anew from the model's list. It leaves m_selected
// alone, so the caller must choose again afterwards: the old index may lie past the end, and no
// new card has its frame lit.
void RewardsUI::reloadAllRewards() {
    const auto& tasks = RewardsModule::getInstance()->getRewards();
    const int count = static_cast<int>(tasks.size());
    find("mainBlock")->setEnabled(count > 0);
    setVisible("emptyLabel", count == 0);

    m_cards.clear();
    Widget* block = find("pageViewBlock");
    block->removeAllChildren();
    auto* pages = VNPageView::create(block->size());
    pages->setName("bountyPages");
    pages->onPageTurned([this](int) { updatePageButtons(); });
    block->addChild(pages);
    m_pages = pages;

    // Rounds up: 4 bounties give 3 / 4 + 1 = 1 page, 5 give 4 / 4 + 1 = 2. Zero needs its own
    // case, since -1 / 4 is 0 in whole numbers and would give one page.
    const int pageCount = count == 0 ? 0 : (count - 1) / kCardsPerPage + 1;
    const Size size = pages->size();
    for (int page = 0; page < pageCount; ++page) {
        auto* layout = Layout::create(size);
        for (int slot = 0; slot < kCardsPerPage; ++slot) {
            const int index = page * kCardsPerPage + slot;
            Widget* card = index < count ? makeCard(index) : ImageView::create("common_heroCardFrame.png");
            // Blank places fill the last page and also go into m_cards, whose size is therefore a
            // multiple of 4. The tag -1 is how select() tells them from bounties.
            if (index >= count) card->setTag(-1);
            // Spreads four cards evenly about the page's middle, at -162, -54, 54 and 162.
            card->setPosition({size.width / 2 - 1.5f * kCardStep + slot * kCardStep, size.height / 2});
            // Blank places get the frame too, because select() looks it up on every card.
            auto* frame = ImageView::create("common_HeroCardSelectCoverFrame.png");
            frame->setName("selectFrame");
            frame->setVisible(false);
            frame->setPosition({});
            card->addChild(frame);
            layout->addChild(card);
            m_cards.push_back(card);
        }
        pages->addPage(layout);
    }
    updatePageButtons();
}

// The index must be within the model's list. It is kept as the card's tag, which the click handler
// passes to select(), so a card is valid only until the list changes and reloadAllRewards() runs.
Widget* RewardsUI::makeCard(int index) {
    const Reward& task = RewardsModule::getInstance()->getRewards()[index];
    const auto* config = configOf(task);
    auto* card = ImageView::create("common_heroCardFrame.png");
    card->setTag(index);
    card->setName(formatText("bountyCard%d", index));
    onClick(card, [this](Widget* tapped) { select(tapped->tag()); });

    // A child counts from the card's middle.
    const Vec2 middle;
    if (config && !config->awardItemIDs.empty()) {
        ImageView* icon = awardIcon(config->awardItemIDs.front());
        icon->setColor(kCardTint);
        icon->setScale(kCardIconScale);
        icon->setPosition(middle);
        card->addChild(icon);
    }
    auto* back = ImageView::create("Rewards_iconBack.png");
    back->setPosition(middle);
    card->addChild(back);
    // Pads to four digits: 7 reads No.0007, and a bounty without a config reads No.0000.
    auto* number = Label::create(formatText("No.%04d", config ? config->number : 0), 18);
    number->setColor(engine::colors::Black);
    number->setAnchor({0.5f, 0});
    number->setPosition(middle + Vec2{0, -45});
    card->addChild(number);
    return card;
}

void RewardsUI::updatePageButtons() {
    const int page = m_pages ? m_pages->getPage() : 0;
    // With no pages this is -1, so the next button stays off.
    const int last = m_pages ? m_pages->pageCount() - 1 : 0;
    setUsable("prevPageBtn", m_pages && page > 0);
    setUsable("nextPageBtn", m_pages && page < last);
}

// Only the view moves; the chosen bounty stays chosen even when its card is on another page. The
// buttons follow through onPageTurned.
void RewardsUI::turnPage(int by) {
    if (!m_pages) return;
    const int target = m_pages->getPage() + by;
    if (target < 0 || target >= m_pages->pageCount()) return;
    playSound(by < 0 ? "sound_leftSlide" : "sound_rightSlide");
    m_pages->scrollToPage(target);
}

void RewardsUI::select(int index) {
    // Testing against m_cards alone is not enough, as it also holds the blank places. With 5
    // bounties it has 8 entries, and 5 to 7 are refused by their tag.
    if (index < 0 || index >= std::ssize(m_cards) || m_cards[index]->tag() < 0) return;
    for (const auto& card : m_cards) card->find("selectFrame")->setVisible(false);
    m_cards[index]->find("selectFrame")->setVisible(true);
    m_selected = index;
    reloadCurrentReward();
}

// Used after a bounty has left the list, when the old index may point to another one or to none.
void RewardsUI::selectFirst() {
    const bool any = !RewardsModule::getInstance()->getRewards().empty();
    m_selected = any ? 0 : -1;
    if (any) select(0);
    if (m_pages) m_pages->jumpToPage(0);
}

// Redraws conditions, awards, buttons and clock for the chosen bounty. The range check here also
// covers showConditions() and showAwards(), which index the list without one.
void RewardsUI::reloadCurrentReward() {
    const auto& tasks = RewardsModule::getInstance()->getRewards();
    if (m_selected < 0 || m_selected >= std::ssize(tasks)) return;
    const Reward& task = tasks[m_selected];

    showConditions();
    showAwards();

    // A failed bounty still counts as started, but can be started again. Start is enabled for a
    // fresh one and claim for the others, and claim becomes usable only once the bounty is
    // finished.
    const bool fresh = !task.isStart() || task.isFailed();
    Widget* start = find("startBtn");
    Widget* claim = find("awardBtn");
    start->setEnabled(fresh);
    claim->setEnabled(!fresh);
    setUsable(claim, task.finished);
    setUsable("cancelBtn", true);

    m_timer->setVisible(true);
    if (!task.isStart()) {
        const auto* config = configOf(task);
        m_timer->stop();
        // Before the start the clock stands still at the full allowance: a time of 30 is shown as
        // 1800 seconds.
        m_timer->setTime(config ? config->time * 60 : 0);
        m_timer->setColor(colour(TextColour::GRAY));
    } else if (task.finished) {
        m_timer->stop();
        m_timer->setText(localized("rewards_finish"));
        m_timer->setColor(colour(TextColour::GREEN));
    } else if (task.isFailed()) {
        m_timer->stop();
        m_timer->setTime(0);
        m_timer->setText(localized("rewards_timeOver"));
        m_timer->setColor(colour(TextColour::RED));
    } else {
        m_timer->setTime(static_cast<std::uint32_t>(task.getRealRemainTime()));
        m_timer->setColor(colour(TextColour::WHITE));
        m_timer->start();
    }
}

// Stacks the content from the bottom up, with y as the lower edge of the next item. The conditions
// are therefore walked backwards, which puts the first on top, and the bounty's name comes last,
// above them all.
void RewardsUI::showConditions() {
    const Reward& task = RewardsModule::getInstance()->getRewards()[m_selected];
    auto* view = find<ScrollView>("conditionsScrollView");
    view->removeAllChildren();
    auto* content = Layout::create();
    view->addChild(content);

    float y = 10;
    for (auto condition = task.subTasks.rbegin(); condition != task.subTasks.rend(); ++condition) {
        const auto* config = RewardsConfigManager::getInstance()->getSubTaskConfigBySubID(condition->sub_task_id);
        auto* line = VNLabel::create();
        line->setFontSize(20);
        line->setFitWidth(410);
        line->setKeepsWordsWhole(true);
        line->setAnchor({0, 0});
        line->setPosition({80, y});
        line->setText(formatText("%s:", config ? config->title : ""), colour(TextColour::YELLOW));
        line->addText(config ? config->description : "", colour(TextColour::WHITE));
        content->addChild(line);
        const float lineY = y;
        y += line->size().height + 10;

        const std::string unit = config && config->type == kMinutesCondition ? localized("minute") : "";
        auto* progress =
            Label::create(unit.empty() ? formatText("%d/%d", condition->cur_step, condition->total_steps)
                                       : formatText("%d/%d%s", condition->cur_step, condition->total_steps, unit),
                          20);
        progress->setMaxWidth(kProgressWidth);
        progress->setAnchor({0.5f, 1});
        progress->setPosition({45, y - 10});
        content->addChild(progress);

        if (condition->finished) {
            // Green replaces the yellow and white of the whole line, and the stamp takes the place
            // of the progress.
            line->setColor(colour(TextColour::GREEN));
            progress->setVisible(false);
            auto* stamp = ImageView::create("common_rewardFinish.png");
            stamp->setScale(0.75f);
            stamp->setPosition({progress->positionX(), lineY + 0.6f * line->size().height});
            content->addChild(stamp);
        } else if (config && !config->speakWords.empty()) {
            // Marks the words to be spoken in their channel's colour. A length of 0 means they
            // don't occur in the line, which then keeps its colours.
            const auto words = line->getRangeByString(config->speakWords);
            if (words.length > 0)
                line->setColorForText(channelColour(config->chatChanel), words.location, words.length);
        }
    }

    const auto* config = configOf(task);
    auto* name = Label::create(formatText("%s", config ? config->name : ""), 26);
    name->setColor(colour(TextColour::YELLOW));
    name->setAnchor({0.5f, 0});
    name->setPosition({view->size().width / 2, y});
    content->addChild(name);
    y += name->size().height + 10;

    content->setSize({view->size().width, y});
    view->setInnerSize(content->size());
    view->scrollToTop();
    // Content shorter than the view is lifted to the top edge: 200 high in a view of 300, it moves
    // up by 100.
    if (y < view->size().height) content->setPosition({0, view->size().height - y});
}

void RewardsUI::showAwards() {
    const Reward& task = RewardsModule::getInstance()->getRewards()[m_selected];
    const auto* config = configOf(task);
    Widget* panel = find("awardsPanel");
    // Cleared before the early return, so a bounty without awards doesn't show those of the one
    // before. The return also keeps the width below from being divided by zero.
    panel->removeAllChildren();
    if (!config || config->awardItemIDs.empty()) return;

    const Size size = panel->size();
    const float width = size.width / config->awardItemIDs.size();
    for (std::size_t k = 0; k < config->awardItemIDs.size(); ++k) {
        // awardNums is read at the same index, so the table must give a number for each award ID.
        const int itemId = config->awardItemIDs[k];
        const RefPtr<PropMes> item =
            PropMes::create(json::object({{"id", itemId}, {"overlap_count", config->awardNums[k]}}));
        // The middle of the k-th equal column: two awards in a width of 400 sit at 100 and 300.
        const float x = (k + 0.5f) * width;
        auto* frame = ImageView::create("common_itemBackFrame.png");
        frame->setPosition({x, 0.6f * size.height});
        frame->setTag(itemId);
        ImageView* icon = item->getIcon();
        icon->setPosition({});
        frame->addChild(icon);
        onTap(frame, [itemId] { showItemInfoPopView(itemId); });
        panel->addChild(frame);

        auto* name = Label::create(item->getName(), 18);
        name->setPosition({x, 0.2f * size.height});
        // Colours count from 0 here, so quality 1 takes colour 0.
        name->setColor(TextColour::getColour(EquipmentsConfigManager::getInstance()->getQualityByID(itemId) - 1));
        panel->addChild(name);
    }
}

// Starts at once when no bounty is started or the started one has failed, which also lets a failed
// one be tried again. Choosing the started one itself does nothing. Any other choice asks first,
// even if the started bounty is finished and only waits to be claimed.
void RewardsUI::tryStart() {
    auto* bounties = RewardsModule::getInstance();
    const auto& tasks = bounties->getRewards();
    if (m_selected < 0 || m_selected >= std::ssize(tasks)) return;
    const Reward& chosen = tasks[m_selected];
    const Reward* started = bounties->getStartedReward();
    if (!started || started->isFailed()) {
        bounties->startReward(chosen);
        return;
    }
    if (started == &chosen) return;

    const auto* config = configOf(*started);
    // The callback keeps the ID and not the reference, because the list can change while the
    // question is open. If the bounty has gone by then, nothing is started.
    const std::uint64_t seqId = chosen.seq_id;
    confirm(localized("rewards_startAlert", config ? config->name : ""), [seqId] {
        auto* module = RewardsModule::getInstance();
        if (const Reward* task = module->getRewardBySeqID(seqId)) module->startReward(*task);
    })->setTag(1);
}

// A removed bounty shifts the indexes of those after it, so everything is rebuilt and the first is
// chosen. One that stays only needs its details redrawn.
void RewardsUI::receiveAwardCall(bool removed) {
    if (removed) {
        reloadAllRewards();
        selectFirst();
    } else {
        reloadCurrentReward();
    }
    TipsModule::getInstance()->clearValidPubAwards();
    post(Event::CheckBountyBadge);
    post(Event::GuideNextStep);
    auto* guides = BeginnerGuideModule::getInstance();
    // The bag's guide leads away from here, so an open board is closed before it starts.
    if (guides->isUnfinishedById(Guide::Bag)) {
        showOrHide();
        guides->startGuide(Guide::Bag);
    }
}

void RewardsUI::giveupCall() {
    reloadAllRewards();
    selectFirst();
}

// Progress matters only while the board is open and the chosen bounty is started, as the others
// show none of it. The rest is skipped to spare a rebuild of the conditions and awards.
void RewardsUI::statusUpdateCall() {
    if (!m_cover->isTouchable() || m_selected < 0) return;
    const auto& tasks = RewardsModule::getInstance()->getRewards();
    if (m_selected < std::ssize(tasks) && tasks[m_selected].isStart()) reloadCurrentReward();
}
