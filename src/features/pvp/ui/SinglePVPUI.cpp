/*
 * Shows the match board and keeps it in step with the model. Entering the screen requests the
 * rivals, and each MatchStateChanged then runs UpdateUI(), which rebuilds the cells, counters and
 * countdown from the model's current state. The player's own figures are drawn by updateMyInfo(),
 * which UpdateUI() reaches through the PrestigeChanged event. The end of the countdown and the
 * refresh button both send further requests to the model.
 */
#include "features/pvp/ui/SinglePVPUI.h"

#include "base/ArenaGrade.h"
#include "base/Format.h"
#include "base/Look.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/pvp/model/MSBattleModule.h"
#include "features/pvp/ui/SinglePVPMatchCell.h"
#include "features/pvp/ui/WheelUI.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/VNTimerLabel.h"

namespace {

constexpr const char* kLayout = "res/Module/SinglePVPModule/SinglePVP_1_0.ExportJson";
constexpr int kPlaces = 6;
constexpr int kColumns = 3;
constexpr Color3 kPowerColour{194, 0, 0};
constexpr Color3 kPrestigeColour{60, 255, 30};
constexpr Vec2 kCountdownAt{95, -3};

MSBattleModule& board() {
    return *MSBattleModule::getInstance();
}

// The upper row first, from the left.
Vec2 placePosition(int i, bool tall) {
    // Place 4 is column 1, row 1: x is -300 + 200 = -100, and y is 114 - 346 = -232 on the tall
    // display or 64 - 286 = -222 otherwise.
    const auto column = static_cast<float>(i % kColumns);
    const auto row = static_cast<float>(i / kColumns);
    return tall ? Vec2{-300 + column * 200, 114 - row * 346} : Vec2{-300 + column * 200, 64 - row * 286};
}

}  // namespace

SinglePVPUI* SinglePVPUI::createMatch() {
    auto* screen = engine::make<SinglePVPUI>();
    return screen->initMatch() ? screen : nullptr;
}

SinglePVPUI::SinglePVPUI() {
    observe(Event::MatchStateChanged, [this] { UpdateUI(); });
    observe(Event::PrestigeChanged, [this] { updateMyInfo(); });
}

SinglePVPUI::~SinglePVPUI() {
    // The cells load their card pictures without giving them up, so that is done here, when the
    // whole screen goes.
    ResourceManager::getInstance()->rmAllLonelyPNG();
}

bool SinglePVPUI::initMatch() {
    addLayout(kLayout);
    onClick("title/CloseBtn", [] { SceneController::getInstance()->changToModule(ModuleName::MODULE_HOME_PAGE); });
    onClick("title/Button_1243", [] {
        auto* scenes = SceneController::getInstance();
        scenes->changToModule(scenes->getHomeInitModule());
    });
    return true;
}

void SinglePVPUI::onEnterFinished() {
    Screen::onEnterFinished();
    post(Event::HideTabBar);
    TipsModule::getInstance()->clearAreanRankingAward();
    auto* scenes = SceneController::getInstance();
    // A target left by another screen is followed once. It is cleared before the change, or the
    // next entry would be sent there again.
    if (const ModuleName target = scenes->getChangeToTargetModule(); target != ModuleName::MODULE_NONE) {
        scenes->setChangeToTargetModule(ModuleName::MODULE_NONE);
        scenes->changeToModuleSync(target);
    }
    board().getMatchHeroListRequest();
}

// Undoes the HideTabBar of onEnterFinished(); the two must stay paired.
void SinglePVPUI::onExitStarted() {
    Screen::onExitStarted();
    post(Event::ShowTabBar);
}

void SinglePVPUI::updateMyInfo() {
    const UserInfo& me = *UserInfo::getInstance();
    auto* power = find<Label>("head/capability");
    power->setFontSize(22);
    setText(power, std::to_string(me.getTotalFighing()), kPowerColour);

    std::string tier;
    std::string step;
    // Fills both picture names through its reference arguments.
    getAreanRank(me.getAreanGrade(), tier, step);
    setImage("head/Rank", tier);
    setImage("head/InnerRank", step);
    setText("head/reputation", std::to_string(me.getPrestige()), kPrestigeColour);

    // A total of 0 gives an empty bar instead of a division by zero. Energy above the total fills
    // the bar and no more, while the text keeps the true figures: 130 of 100 shows a full bar and
    // 130/100.
    const int total = me.getTotalEnergy();
    const float share =
        total > 0 ? std::min(1.0f, static_cast<float>(me.getCurEnergy()) / static_cast<float>(total)) : 0;
    setPercent("head/exp", clampedWhole<int>(share * 100));
    OutlineLabel(setText("head/exp/value", formatText("%d/%d", me.getCurEnergy(), total)), {0, 0, 0}, 1);
}

void SinglePVPUI::UpdateUI() {
    // Runs updateMyInfo() by way of its observer, so any other listener is refreshed too.
    post(Event::PrestigeChanged);
    setShown("aniBg", false);
    setVisible("redPoint", board().isHaveRankingAward());

    Widget* list = find("Content/athleticslist");
    // The holder is made on the first update and found by name afterwards; only its cells are
    // replaced.
    Widget* places = list->tryFind("panel");
    if (!places) {
        places = Widget::create();
        places->setName("panel");
        list->addChild(places);
    }
    places->removeAllChildren();
    const bool tall =
        VNAutoLayoutController::sharedInstance()->getCurrentDisplaySizeType() == DisplayWinSizeType_640_1136;
    const PVPUsers& rivals = board().getMatchHeroList();
    for (int i = 0; i < kPlaces; ++i) {
        // The board has six places whatever the list's length. With four rivals, places 4 and 5
        // get null and become slabs; rivals past the sixth are not shown.
        const PVPUser* rival = i < std::ssize(rivals) ? rivals[static_cast<std::size_t>(i)].get() : nullptr;
        auto* place = CMatchCell::create(rival);
        place->setPosition(placePosition(i, tall));
        places->addChild(place);
    }

    const int left = board().getValidBeatTime();
    setText("athleticslist/receiveTimes/value", formatText("%d/%d", left, board().getTotalBeatTime()),
            TextColour::getColour(left < 1 ? TextColour::RED : TextColour::GREEN));

    Widget* wheel = find("athleticslist/receiveBtn");
    wheel->removeAllChildren();
    setUsable(wheel, false);
    setGray(wheel, true);
    // Taken by no touch: the wheel opens by itself whenever spins are left.
    onTap(wheel, [this] { openWheel(); })->setTouchable(false);
    if (board().getValidAwardTime() >= 1) openWheel();

    onClick("athleticslist/refreshBtn", [this] { refresh(); });

    // Each update makes a new countdown from the model's remaining time, and clearing the holder
    // below removes the old one. Without that they would pile up on each other.
    auto* countdown = VNTimerLabel::create(board().getRemainTime(), VNTimerLabelStyle_full, true, "", "", "");
    countdown->addTimerDoneEvent([](VNTimerLabel*) { board().getMatchHeroListRequest(); });
    countdown->setFontSize(24);
    countdown->setAnchor({0, 0.5f});
    countdown->setPosition(kCountdownAt);
    Widget* holder = find("athleticslist/countdownBack/text");
    holder->removeAllChildren();
    holder->addChild(countdown);

    const int held = EquipmentsBagModule::getInstance()->countByFuncID(AbilityType::RefreshStone);
    setText("athleticslist/refreshicon/value", formatText("x%d", held));
}

void SinglePVPUI::openWheel() {
    // The wheel may refuse to be created, and then no popup is opened.
    if (auto* wheel = BigWheelUI::create()) openPopup(wheel);
}

// Without a stone the server charges for it.
void SinglePVPUI::refresh() {
    // The list must outlive the request, which gets a bare pointer to its first stone, or null
    // when there is none.
    const Props stones = EquipmentsBagModule::getInstance()->getEquipListByFuncID(AbilityType::RefreshStone);
    board().getMRefreshMatchUserRequest(stones.empty() ? nullptr : stones.front().get());
}
