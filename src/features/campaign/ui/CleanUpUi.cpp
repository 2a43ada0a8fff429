/*
 * Runs the sweep drawer: it checks limits and tickets, asks for the sweep and plays the rewards as
 * cards. CallbackCleanup leads to sendSweep, and the campaign module answers with
 * Event::SweepFinished, whose rows join m_awardList. A scheduled step then takes them off one at a
 * time until the list is empty. The drawer listens for results only after CallbackShowPanel has
 * subscribed, and CallbackClosePanel ends that.
 */
#include "features/campaign/ui/CleanUpUi.h"

#include "base/Numbers.h"
#include "data/player/SkillMes.h"
#include "data/player/UserInfo.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/SweepCards.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/SkillShowUI.h"
#include "scene/SceneController.h"

using namespace engine::actions;

namespace {

constexpr int kTicketItem = 400102;
constexpr int kManySweeps = 10;
constexpr float kOpenX = 105;
constexpr float kClosedX = 640;
constexpr Color4 kShade{0, 0, 0, 140};

constexpr const char* kCardShow = "cardShow";
// About 0.92 seconds, which leaves a card at rest for a while: its slide and jolt in scrollInOne
// take 1/6 + 0.05 + 1/12 = 0.3 seconds.
constexpr float kSecondsPerCard = 11.f / 12;
constexpr float kSlideSeconds = 1.f / 6;
constexpr Vec2 kFirstCard{80, 100};
constexpr Size kCardRoom{168, 210};
constexpr int kCardsInView = 3;

// Counts whatever items have the sweep ability, not just kTicketItem, which serves for the icon.
int ticketCount() {
    return EquipmentsBagModule::getInstance()->countByFuncID(AbilityType::Sweep);
}

void setBlocking(Layout* cover, bool blocks) {
    cover->setBackgroundColor(blocks ? kShade : engine::colors::Transparent);
    cover->setTouchable(blocks);
}

}  // namespace

CleanUpUi::CleanUpUi() {
    addFixedLayout("res/Module/MissionSelect/MissionSelect_3.ExportJson");
    resetBtnList({find("easyBtn"), find("normalBtn"), find("nightmareBtn")});
    showTickets();
    onClick("OnceBtn", [this] { CallbackCleanup(1); });
    onClick("XBtn", [this] { CallbackCleanup(kManySweeps); });
    onClick("OutBtn", [this] { CallbackShowPanel(); });
    onClick("InBtn", [this] { CallbackClosePanel(); });
    setOpen(false);
    find<ScrollView>("awardList")->setDirection(ScrollView::Direction::Horizontal);
    setBlocking(find<Layout>("coverPage"), false);
}

// Until this is called m_owner is null: the drawer does not open and sendSweep sends nothing.
void CleanUpUi::registerDataClass(MissionSelectUI* owner) {
    m_owner = owner;
}

void CleanUpUi::CallbackShowPanel() {
    observe(Event::SweepFinished, [this](auto* rows) { CallbackCleanUpData(rows); });
    observe(Event::SkillListLoaded, [this] { CallbackShowNewSkill(); });

    // Sweeping needs the current mission cleared on every difficulty, not only on the chosen one.
    if (m_owner &&
        m_owner->progress().countStages(m_owner->currentMission(), mission_state::Cleared) == kDifficultyCount) {
        showTickets();  // chests and battles give them too
        setOpen(true);
    } else {
        alert(localized("cleanup_condition"));
    }
}

void CleanUpUi::CallbackClosePanel() {
    // A sweep answered after this shows no cards, but its awards are not lost, as WorldMapModule
    // applies them before it posts the event.
    stopObservingAll();
    setOpen(false);
    if (m_owner) m_owner->checkUnlocks(true);
    SkillModule::getInstance()->upgradeGetAllSkill();
}

void CleanUpUi::setOpen(bool open) {
    find("background")->setPositionX(open ? kOpenX : kClosedX);
    setShown("OutBtn", !open);
    setShown("InBtn", open);
    setBlocking(find<Layout>("Panel_3240"), open);
}

void CleanUpUi::showTickets() {
    setImage("cleanupkey_icon", EquipmentsConfigManager::getInstance()->getIconNameByID(kTicketItem));
    setText("cleanupkey_num", ticketCount());
}

// The VIP limit is checked first, so nobody is asked to pay for a number of sweeps that the level
// does not allow. Only missing tickets cost: 10 sweeps with 7 tickets are priced at 3 times
// cleanup_cost. With more tickets than sweeps the difference is negative and the request goes out
// at once. The saturating arithmetic caps a huge price instead of letting it overflow.
void CleanUpUi::CallbackCleanup(int times) {
    const VIPConfigManager& vip = *VIPConfigManager::getInstance();
    if (times > vip.getCleanupTimesByVipLevel(UserInfo::getInstance()->getVipLevel())) {
        showTip(localized("cleanup_cleantips", times, vip.getVipLevelByCleanupTimes(times)));
    } else if (const int missing = saturatingSub(times, ticketCount()); missing > 0) {
        const int price = saturatingMul(missing, BaseCostConfigManager::getInstance()->cleanup_cost);
        confirm(
            localized("cleanup_needcost", price), [this, times] { sendSweep(times); }, VNAlertButtonType::Ok);
    } else {
        sendSweep(times);
    }
}

void CleanUpUi::sendSweep(int times) const {
    if (!m_owner) return;
    // The screen holds indexes and the request wants numbers, so 2, 4 and 0 go out as 3, 5 and 1.
    campaign().sendCleanUp(MissionSelectUI::m_iInstanceId + 1, m_owner->currentMission() + 1, m_difficulty + 1, times);
}

void CleanUpUi::CallbackShowNewSkill() {
    const auto& skills = SkillModule::getInstance()->getNewSkillArray();
    if (skills.empty()) return;

    auto* popup = SkillShowUI::create();
    // Only the first of the new skills is shown, even if there are several.
    popup->setSkillID(skills.front()->m_skillId, true);
    openPopup(popup);
}

void CleanUpUi::CallbackCleanUpData(engine::Object* payload) {
    // Done before the rows are looked at, so the count is right even when there is nothing to
    // show.
    showTickets();
    const auto* rows = payloadAs<engine::Array>(payload);
    if (!rows || rows->empty()) return;

    for (const auto& row : *rows) {
        if (auto* award = payloadAs<CleanStruct>(row)) m_awardList.push_back(award);
    }
    // A running show works through the same list and will reach the new rows by itself; scheduling
    // again would restart it.
    if (isShowRunning()) return;

    schedule(kCardShow, 0, [this](float seconds) { stepCardShow(seconds); });
    setBlocking(find<Layout>("coverPage"), true);
}

bool CleanUpUi::isShowRunning() const {
    return isScheduled(kCardShow);
}

// An empty m_sinceLastCard means that no card has been shown yet, so the first comes at once and
// later ones wait for kSecondsPerCard. The show ends on the step after the last card is taken,
// without waiting out that card's time.
void CleanUpUi::stepCardShow(float seconds) {
    if (m_awardList.empty()) {
        m_sinceLastCard.reset();
        unschedule(kCardShow);
        setBlocking(find<Layout>("coverPage"), false);
    } else if (!m_sinceLastCard || m_sinceLastCard > kSecondsPerCard) {
        m_sinceLastCard = 0;
        scrollInOne();
    } else {
        *m_sinceLastCard += seconds;
    }
}

void CleanUpUi::scrollInOne() {
    Widget* card = makeCard(*m_awardList.front());
    // The row leaves the list even when it gives no card; otherwise a type unknown to makeCard
    // would hold up the show forever.
    m_awardList.pop_front();
    if (!card) return;

    auto* list = find<ScrollView>("awardList");
    // Counted before the card is added, so it is the new card's index. For the third card it is 2:
    // the card goes to x = 80 + 2 * 168 = 416 and the inner width becomes 504.
    const int before = static_cast<int>(list->widgets().size());
    const Vec2 place = kFirstCard + Vec2{kCardRoom.width * before, 0};
    list->addChild(card);
    list->setInnerSize({kCardRoom.width * (before + 1), kCardRoom.height});
    list->setBounces(true);
    // The first three cards fit in view and slide in from one list width to the right. From the
    // fourth on, the card is put in place and the list scrolls to it instead.
    if (before >= kCardsInView) {
        card->setPosition(place);
        list->scrollToRight(kSlideSeconds);
    } else {
        card->setPosition(kFirstCard + Vec2{list->size().width, 0});
        card->runAction(moveTo(kSlideSeconds, place));
    }
    // Waits for the slide to end, then jolts the list 40 to the left and back, so it ends where it
    // began.
    list->runAction(sequence({delay(kSlideSeconds), moveBy(0.05f, {-40, 0}), moveBy(1.f / 12, {40, 0})}));
}

Widget* CleanUpUi::makeCard(const CleanStruct& row) {
    switch (row.Type) {
        // Only this type raises the count, so treasure and dress-up cards do not shift the
        // numbering of the passes.
        case CleanStruct::CleanType::ExtraDrop: return createPassCard(row, ++m_passCount);
        case CleanStruct::CleanType::Treasure: return createTreasureCard(row);
        case CleanStruct::CleanType::DressUp:
            return onTap(createDressUpCard(row), [this] {
                // Leaving for the shop is refused while cards are still coming in.
                if (isShowRunning()) return;
                playClickSound();
                goToModule(ModuleName::MODULE_AVATAR_SALE);
            });
        default: return nullptr;
    }
}
