/*
 * Builds the list of recent attacks and a row for each slot the battle module counts. The list
 * reads that count once, in its constructor; a row keeps its slot index and looks its attacker and
 * revenge state up through it. Rows reach the list through events: they post CloseAttackHistory
 * before starting a replay or a revenge, and the list closes on it. The module's marks must be set
 * before ChallengeBattleLeft arrives, because rows read them there.
 */
#include "features/pvp/ui/BeBattledUI.h"

#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/battle/sim/BattleModule.h"
#include "features/common/ui/Avatar.h"
#include "features/home/model/AvatarLook.h"
#include "features/pvp/model/BeBattledModule.h"
#include "features/social/model/ChatModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "features/social/ui/OtherInfoUI.h"

using namespace engine::actions;

namespace {

constexpr const char* kListLayout = "res/Module/BeBattledUI/BeBattledUI_1.ExportJson";
constexpr const char* kRowLayout = "res/Module/BeBattledUI/BeBattleCell_1.ExportJson";
constexpr float kRowPitch = 107;
constexpr float kRowX = -126;
constexpr float kTopRowY = 214;
constexpr float kInnerWidth = 390;
constexpr int kRowsWithoutScrolling = 3;
constexpr Vec2 kFigureAt{30, -84};
constexpr float kFigureScale = 0.65f;
// The rows stand 126 points left of where the list's coordinates put them.
constexpr Vec2 kLayoutOffset{126, 0};

BattleModule& battles() {
    return *BattleModule::getInstance();
}

}  // namespace

BeBattledCell::BeBattledCell() {
    addFixedLayout(kRowLayout)->setPosition(kLayoutOffset);
    observe(Event::ChallengeBattleLeft, [this] { showHaveRevengeCall(); });
}

void BeBattledCell::setInfo(int index) {
    m_index = index;
    const json::Value attacker = json::at(json::member(battles().getBeBattledCardValue(index), "player_info"), 0);
    const json::Value& look = json::member(attacker, "cur_avatar");
    m_nickName = json::getString(look, "nick_name");
    setText("name", m_nickName + localized("beBattle_beSkill"));
    m_userId = battles().getUserID(index);

    auto* figure = Avatar::create(AvatarLook::fromJson(look));
    // The negative x scale mirrors the figure.
    figure->setScale(-kFigureScale, kFigureScale);
    figure->stopWalk();
    figure->setPosition(kFigureAt);
    Widget* head = onTap("headBg", [this] { openPopup(OtherInfoUI::create(m_userId)); });
    head->addChild(figure);
    setVisible("haveRevenge", battles().isHaveRevengeByIndex(index));

    onTap("seeBackBtn", [this] {
        post(Event::CloseAttackHistory);
        BeBattledModule::GetInstance()->playBattle(m_index);
    });
    onTap("fuchouBtn", [this] {
        battles().setIsRevenge(m_index);
        // Copied before the post, so the request needs nothing from the row once the list has been
        // told to close.
        const std::uint64_t attacker = m_userId;
        post(Event::CloseAttackHistory);
        OtherInfoModule::getInstance()->getPubBattleDataRequest(attacker, OtherInfoModule::BattleType::Revenge);
    });
    onTap("siliaoBtn", [this] { startPrivateChat(m_userId, m_nickName); });
}

// The module has marked the slot by now; a row that is still shown plays the mark.
void BeBattledCell::showHaveRevengeCall() {
    // Each row hears the same event, so a row goes on only if its own slot is marked and its mark
    // is not showing yet. Rows avenged earlier do not play again.
    if (!battles().isHaveRevengeByIndex(m_index) || find("haveRevenge")->isVisible()) return;
    playAvenged();
    m_userId = battles().getUserID(m_index);
}

void BeBattledCell::playAvenged() {
    Widget* mark = setVisible("haveRevenge", true);
    // The mark jumps to five times its size, drops to 0.8, swings to 1.2 and settles at 1. The
    // background waits 0.1 seconds, until the mark has dropped, and then dips as if struck.
    mark->runAction(sequence({scaleTo(0.00001f, 5), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)}));
    find("bg")->runAction(sequence({delay(0.1f), scaleTo(0.08f, 0.8f), scaleTo(0.08f, 1)}));
}

BeBattledUI::BeBattledUI() {
    BeBattledModule::GetInstance();  // it marks a revenge once the list has gone
    addLayout(kListLayout);
    onClick("closeBtn", [this] { close(); });
    observe(Event::StartPrivateChat, [this] { close(); });
    observe(Event::CloseAttackHistory, [this] { close(); });

    auto* list = find<ScrollView>("ScrollViewbg");
    list->setBounces(true);
    const int count = battles().getTotalBeBattledCount();
    const auto rows = static_cast<float>(count);
    if (count > kRowsWithoutScrolling) list->setInnerSize({kInnerWidth, rows * kRowPitch});
    for (int i = 0; i < count; ++i) {
        auto* row = BeBattledCell::create();
        row->setInfo(i);
        const auto place = static_cast<float>(i);
        // With five rows the inner height is 535, so the first row stands at 408 and the last at
        // -20. Up to three rows keep the layout's own inner size and stand at 214, 107 and 0.
        const float y =
            count > kRowsWithoutScrolling ? rows * kRowPitch - place * kRowPitch - 127 : kTopRowY - place * kRowPitch;
        row->setPosition({kRowX, y});
        list->addChild(row);
    }
}

void BeBattledUI::close() {
    closePopup(this);
}
