/*
 * Lists the packs of the charge table as cells, starts a charge when one is tapped, and covers the
 * pop-up with a loading ring while the attempt runs. The constructor subscribes to the charge
 * events and registers the resources before startWork builds the layout from them. A cell's row is
 * at once its index in m_packCells, in the charge table and in the player's charged state, so the
 * three must keep the same order. A completed charge goes to chargeDone, which moves the VIP bar
 * and refreshes the cells.
 */
#include "features/shop/ui/ShopChargeUI.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChargeTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/skeleton/Skeleton.h"
#include "features/shop/model/ActivitieRewardModule.h"
#include "features/shop/model/ShopModule.h"
#include "features/shop/ui/PromisedReward.h"
#include "features/shop/ui/VipPopLayer.h"
#include "resources/ResourceManager.h"

namespace {

constexpr int kTripled = 1;  // a pack's charged state
constexpr int kDiamondsPerCoin = 10;
constexpr int kMostDaysLeftToRenew = 3;

constexpr float kRowHeight = 125;
constexpr float kTallRowHeight = 160;
constexpr float kColumnPitch = 315;
constexpr float kFirstColumnX = 5;

const std::vector<ChargeConfig>& packs() {
    return ChargeConfigManager::getInstance()->getConfigArrary();
}

bool isTripled(std::size_t row) {
    // A row past the end of the player's states counts as not tripled, so the table may be longer
    // than the state list.
    const auto& states = UserInfo::getInstance()->getChargedState();
    return row < states.size() && states[row] == kTripled;
}

}  // namespace

ShopChargeUI* ShopChargeUI::create() {
    return engine::make<ShopChargeUI>();
}

ShopChargeUI::ShopChargeUI() {
    // The destructor undoes this with GuideShow, as it does the pay-quit alerts switched on below.
    post(Event::GuideHide);
    // The payload is the number of VIP levels the charge brought.
    observe(Event::ChargeCompleted, [this](auto* payload) { chargeDone(payloadInt(payload)); });
    observe(Event::ChargeAttemptStarted, [this] { showLoading(); });
    observe(Event::ChargeAttemptEnded, [this] { hideLoading(); });
    observe(Event::ClosePopups, [this] { close(); });
    shop().setAlertsOnPayQuit(true);
    VNAnalyze::event("purchase", num_to_str(UserInfo::getInstance()->getLevel()));

    useResource("res/Module/ShopCharge/ShopCharge0.plist");
    useResource("res/Module/ShopCharge/effect/loadingyuanquanquan0.plist");
    useResource("res/Module/ShopCharge/effect/loadingyuanquanquan.ExportJson");
    useResource("res/Module/ShopCharge/effect/Shop_AniIconSpecialeffects0.plist");
    useResource("res/Module/ShopCharge/effect/Shop_AniIconSpecialeffects.ExportJson");
    startWork();
}

ShopChargeUI::~ShopChargeUI() {
    post(Event::GuideShow);
    ResourceManager::getInstance()->rmAllLonelyPNG();
    post(Event::ShowCardDrawScreen);
    shop().setAlertsOnPayQuit(false);
}

bool ShopChargeUI::hasTripledPack() {
    return std::ranges::count(UserInfo::getInstance()->getChargedState(), kTripled) > 0;
}

void ShopChargeUI::startWork() {
    const Widget* layout = addLayout("res/Module/ShopCharge/ShopCharge.ExportJson");
    onTap("closeBtn", [this] { close(); });
    onTap("vipInfoBtn", [] { openPopup(VipPopLayer::creat(VipPopLayer::kOwnLevel)); });

    // The starting point from which progressFullCall counts the levels up; charge() takes it anew
    // before each attempt.
    m_vipLevelBeforeCharge = UserInfo::getInstance()->getVipLevel();
    showNextGifts();
    reloadVipViewWithProgressBar(m_vipLevelBeforeCharge, true);
    addPackCells();
    // Needs the cells to be in m_packCells already, since it fills in the marks and gains that
    // makePackCell leaves open.
    refreshCells();

    m_paymentRing = Layout::create();
    m_paymentRing->setName("paymentRing");
    m_paymentRing->setSize(layout->size());
    addChild(m_paymentRing, 1);
    // Comes after the ring's layer is created, because it works on m_paymentRing at once. The
    // layer starts hidden and empty.
    hideLoading();
}

// The month card takes the top row; the packs follow in two columns.
void ShopChargeUI::addPackCells() {
    auto* list = find<ScrollView>("chargeListScrollView");
    list->setInnerSize(list->size());
    list->scrollToTop();

    const float rowHeight = isTallDisplay() ? kTallRowHeight : kRowHeight;
    const float topRowY = list->innerSize().height - rowHeight;
    int placed = 0;
    for (const ChargeConfig& pack : packs()) {
        // The row is the size of m_packCells before this cell joins it. The month card takes a row
        // number too, though it is not counted in placed.
        Panel* cell = makePackCell(pack, static_cast<int>(m_packCells.size()));
        if (pack.monthCard) {
            cell->setPosition({0, topRowY});
        } else {
            // The fourth pack has placed 3: column 3 % 2 = 1 gives x = 5 + 315 = 320, and 3 / 2 +
            // 1 = 2 puts it two row heights below the top row. The 1 keeps the top row free for
            // the month card.
            cell->setPosition({kFirstColumnX + kColumnPitch * static_cast<float>(placed % 2),
                               topRowY - rowHeight * static_cast<float>(placed / 2 + 1)});
            ++placed;
        }
        list->addChild(cell);
        m_packCells.push_back(cell);
    }
}

Panel* ShopChargeUI::makePackCell(const ChargeConfig& pack, int row) {
    Panel* cell = Panel::create();
    cell->setName(formatText("pack%d", pack.ID));
    cell->addLayout(pack.monthCard ? "res/Module/ShopCharge/ChargeMonthCell.ExportJson"
                                   : "res/Module/ShopCharge/ChargeCell.ExportJson");
    // The handler holds a copy of the pack, so it does not depend on the reference passed in here.
    cell->onTap("backButton", [this, pack] { charge(pack); })->setTag(row);
    cell->setText("costLabel", formatText("RMB:%d", pack.price));
    for (const char* gain : {"gainImageView", "gainLabel"}) cell->setVisible(gain, pack.diamond != 0);
    // The month card's cell ends here, without the numbered pictures and the title. That is why
    // refreshCells looks for the marks with tryFind.
    if (pack.monthCard) return cell;

    cell->setImage("iconImageView", pack.iconImage);
    // Pictures are numbered from 1 by table row, so row 0 shows chargeCell_gift1.png. Moving a row
    // in the table changes its pictures.
    cell->setImage("giftImage", formatText("chargeCell_gift%d.png", row + 1));
    cell->setText("titleLabel", pack.name);
    Widget* title = cell->setImage("titleImage", formatText("chargeCell_diamond%d.png", row + 1));
    // With no diamonds to announce, the gain line is hidden and the title moves to 15 above its
    // place.
    if (pack.diamond == 0) title->setPositionY(cell->find("gainImageView")->position().y + 15);
    return cell;
}

void ShopChargeUI::refreshCells() {
    for (std::size_t row = 0; row < m_packCells.size(); ++row) {
        Panel* cell = m_packCells[row];
        if (Widget* tag = cell->tryFind("tag3x")) tag->setVisible(isTripled(row));
        if (Widget* gift = cell->tryFind("giftImage")) gift->setVisible(!isTripled(row));
        // A tripled pack shows the table's diamond figure, any other the plain rate: a price of 50
        // shows 50 * 10 = 500. The product stops at the integer limit instead of wrapping.
        cell->setText("gainLabel",
                      isTripled(row) ? packs()[row].diamond : saturatingMul(packs()[row].price, kDiamondsPerCoin));
    }
}

void ShopChargeUI::charge(const ChargeConfig& pack) {
    m_vipLevelBeforeCharge = UserInfo::getInstance()->getVipLevel();
    // The month card can be renewed with 3 days left or fewer; with 4 left the tap ends in a tip
    // and no charge starts.
    if (pack.monthCard && activities().m_monthCardEnable &&
        activities().m_monthCardRemainCount > kMostDaysLeftToRenew) {
        return showTip(localized("shop_monthCardMoreThan3"));
    }
    VNAnalyze::event("click_buy", {{"price", num_to_str(pack.price)}, {"diamond", num_to_str(pack.diamond)}}, 1);
    shop().chargeStart(pack.ID);
    playClickSound();
}

void ShopChargeUI::showLoading() {
    // Empties the layer first, so that a second start event does not stack another ring and label
    // on the old ones.
    hideLoading();
    setShown(m_paymentRing, true);

    const Vec2 centre = m_paymentRing->localBounds().center();
    addAt(m_paymentRing, ImageView::createNinePatch("common_9Bg_dark.png", {200, 200}), centre);
    addAt(m_paymentRing, Label::create(localized("shop_chargeLoading"), 20), centre + Vec2{0, -65});

    Skeleton* ring = Skeleton::create("loadingyuanquanquan");
    ring->setPosition(centre + Vec2{0, 25});
    ring->play(0, Skeleton::Loop::Forever);
    m_paymentRing->addChild(ring);
}

void ShopChargeUI::hideLoading() {
    setShown(m_paymentRing, false);
    m_paymentRing->removeAllChildren();
    m_paymentRing->removeAllNodes();
}

void ShopChargeUI::close() {
    playClickSound();
    closePopup(this);
}
