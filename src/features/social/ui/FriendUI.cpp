/*
 * Runs the friends screen: tabs for friends, requests and stamina gifts, plus a player search, all
 * drawn into the one "scrollBg" widget. Button presses call FriendModule, and its results come
 * back as events, which draw a page again or change single rows. Each Page holds its rows and the
 * table that shows them, and the two must be changed together. A draw method clears the old pages,
 * adds rows and then calls showList(). Text typed in the hidden edit box is copied to the text
 * field, from which the label and search() read it.
 */
#include "features/social/ui/FriendUI.h"

#include <algorithm>

#include "base/Client.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/TextColour.h"
#include "data/player/TipsModule.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PlayerTables.h"
#include "engine/scene/Director.h"
#include "scene/SceneController.h"
#include "toolkit/ToolkitHooks.h"
#include "toolkit/VNTableView.h"

namespace {

constexpr Size kFriendsListSize{640, 750};
constexpr Size kRequestsListSize{640, 675};
constexpr float kTallListGrowth = 165;
constexpr float kRowExtent = 145;
constexpr float kListEndGap = 0;
constexpr float kListStartGap = 4;
constexpr Vec2 kListPlace{0, 10};
constexpr Size kTextFieldTouchArea{315, 50};
constexpr float kEditFontSize = 24;
constexpr Vec2 kBadgePlace{60, 10};
constexpr float kBadgeFontSize = 18;

FriendModule& friends() {
    return *FriendModule::getInstance();
}

// The last row of that player.
auto lastRowOf(std::vector<RefPtr<FriendCell>>& rows, UserId userId) {
    // The search runs backwards, and base() points one past the match, hence the step back. For
    // ids 5, 7, 5 and a search for 5, base() is at index 3 and the result at index 2.
    const auto found = std::ranges::find(rows.rbegin(), rows.rend(), userId, &FriendCell::getUserId);
    return found == rows.rend() ? rows.end() : std::prev(found.base());
}

}  // namespace

FriendUI::FriendUI() {
    post(Event::HideTabBar);
    observe(Event::FriendListsLoaded, [this] { drawFriendsPage(); });
    observe(Event::FriendRequestsChanged, [this] { drawRequestsPage(); });
    observe(Event::FriendRecommendationsChanged, [this] { drawRequestsPage(); });
    observe(Event::FriendRequestFailed, [] {});
    observe(Event::FriendRequestHandled, [this](auto* payload) { removePlayerRow(payload); });
    observe(Event::PlayerSearchFinished, [this] { drawSearchPage(); });
    observe(Event::KeyboardShown, [this] { find("cover")->setTouchable(true); });
    observe(Event::StaminaGiftSent, [this](auto* payload) { giftAccepted(payload); });
    observe(Event::StaminaGiftsLoaded, [this] { drawStaminaPage(); });
    observe(Event::StaminaGiftClaimed, [this](auto* payload) { giftClaimed(payload); });

    // On a tall display the friends and stamina lists are 750 + 165 = 915 high, and the requests
    // and search lists 675 + 165 = 840.
    const float growth = isTallDisplay() ? kTallListGrowth : 0;
    m_wideSize = {kFriendsListSize.width, kFriendsListSize.height + growth};
    m_shortSize = {kRequestsListSize.width, kRequestsListSize.height + growth};
    // Comes after the observers and list sizes are set, because it sends the first request and the
    // answer's drawing needs both.
    startWork();
}

FriendUI::~FriendUI() {
    // Pairs with the HideTabBar posted in the constructor, so the bar returns however the screen
    // is closed.
    post(Event::ShowTabBar);
}

void FriendUI::startWork() {
    addLayout("res/Module/Friend/Friend_1.ExportJson");
    // The chosen tab is the unusable one; pressTab() needs the pointer to make it usable again.
    m_currentTab = setUsable("friendBtn", false);
    onTap("friendBtn", [this] { pressTab("friendBtn"); });
    onTap("addBtn", [this] { pressTab("addBtn"); });
    onTap("staminaBtn", [this] { pressTab("staminaBtn"); });
    onTap("searchBtn", [this] { search(); });
    onTap("inputBlock", [this] { openKeyboard(); });
    onTap("cover", [this] { hideKeyboard(); });
    // The cover takes taps just while the keyboard is up: KeyboardShown turns it on and
    // hideKeyboard() turns it off. Left on, it would go on catching taps.
    find("cover")->setTouchable(false);
    onClick("goback", returnToHub);
    buildSearchInput();

    // No page is drawn here; the friends page follows on FriendListsLoaded.
    friends().sendMesInFriend();
    checkNewTips();
}

void FriendUI::buildSearchInput() {
    auto* field = find<TextField>("TextField");
    field->setMaxLength(16);
    field->setSize(kTextFieldTouchArea);
    // The field is a store for the text and takes no taps. A tap on "inputBlock" starts the
    // invisible edit box instead.
    field->setTouchable(false);
    field->onChange([this](const std::string&) { refreshLabel(); });

    m_editBox = EditBox::create(field->size(), "common_littleWhite.png");
    m_editBox->setName("searchEditBox");
    m_editBox->setFontSize(kEditFontSize);
    m_editBox->setVisible(false);
    m_editBox->onEditingBegan([] { toolkitHooks().showToolBar(false); });
    m_editBox->onEditingEnded([] { toolkitHooks().showToolBar(true); });
    m_editBox->onChange([this](const std::string& text) {
        find<TextField>("TextField")->setText(text);
        refreshLabel();
    });
    field->parent()->addChild(m_editBox.get(), field->zOrder() - 1);
    m_editBox->setPosition(field->position());
}

void FriendUI::pressTab(const char* tab) {
    playSound("sound_button");
    // Must run before m_currentTab is overwritten, or the former tab would stay unusable.
    setUsable(m_currentTab, true);
    m_currentTab = setUsable(tab, false);
    // As a string_view the name is compared by its characters; comparing the const char* values
    // would compare addresses.
    const std::string_view name = tab;
    if (name == "friendBtn") {
        drawFriendsPage();
    } else if (name == "addBtn") {
        drawRequestsPage();
        // The count is cleared before checkNewTips() reads it again, so the badge goes as the tab
        // opens.
        TipsModule::getInstance()->clearUnconfirmedBuddies();
        checkNewTips();
    } else {
        // The old page stays up until StaminaGiftsLoaded arrives and drawStaminaPage() replaces
        // it.
        friends().getReceivedStaminaList();
        TipsModule::getInstance()->clearDonatedStaminas();
        checkNewTips();
    }
}

void FriendUI::clearPages(bool keepStamina) {
    for (Page* page : {&m_friends, &m_requests, &m_found, &m_givers}) {
        // Spares the givers' rows and table object; the table still leaves the screen with the
        // other children below.
        if (keepStamina && page == &m_givers) continue;
        page->rows.clear();
        page->list = nullptr;
    }
    find("scrollBg")->removeAllChildren();
}

// The page keeps the reference to the row, and the returned pointer is for setting handlers. Rows
// stand in the order of their records, which receiveGift() relies on for its positions.
FriendCell* FriendUI::addRow(Page& page, const FriendCellMes& record, FriendCellType type) {
    auto* row = FriendCell::create(record, type);
    row->setHeadAvatar(record);
    page.rows.emplace_back(row);
    return row;
}

// Called last by each draw method, when page.rows is filled.
void FriendUI::showList(Page& page, Size size) {
    page.list =
        VNTableView::create(page.rows, size, kRowExtent, kListEndGap, VNScrollDirection::Vertical, kListStartGap);
    page.list->setPosition(kListPlace);
    find("scrollBg")->addChild(page.list.get());
}

void FriendUI::setChatPanel(bool shown) {
    Widget* panel = find("chat");
    panel->setEnabled(shown);
    panel->setVisible(shown);
}

// Drawn whichever tab is chosen: a friend deleted from a profile redraws it.
void FriendUI::drawFriendsPage() {
    clearPages(false);
    setChatPanel(false);
    setText("totalNumLable", formatText("%d/%d", friends().getNowFriendNum(), friends().getTotalFriendNum()));
    for (const auto& record : friends().getFriendArray()) {
        auto* row = addRow(m_friends, record, FriendCellType::Friend);
        row->addGiftStaminaBtnCall([](FriendCell* tapped) { friends().giftStaminaRequest(tapped->getUserId()); });
        // With 0 gifts given the button works; from 1 on it is dimmed.
        setUsable(row->getGiftButton(), record.donatedStaminaTimes < 1);
    }
    showList(m_friends, m_wideSize);
}

void FriendUI::drawRequestsPage() {
    clearPages(false);
    setChatPanel(true);
    // The field and the edit box both hold the text, so both are emptied before the label is
    // refreshed.
    find<TextField>("TextField")->setText({});
    m_editBox->setText({});
    refreshLabel();
    setText("searchID", friends().getSearchID());

    const auto answer = [](ConfirmOP op) {
        // Holds op by value, because the handler outlives this call.
        return [op](FriendCell* tapped) { friends().sendMesConfirmBuddyRequest(tapped->getUserId(), op); };
    };
    // Requests waiting for an answer come first, then the players one may apply to, all in one
    // list.
    for (const auto& record : friends().getRequestDealWithArray()) {
        auto* row = addRow(m_requests, record, FriendCellType::Request);
        row->addAgreeBtnCall(answer(ConfirmOP::Accept));
        row->refuseBtnCall(answer(ConfirmOP::Refuse));
    }
    for (const auto& record : friends().getApplyArray()) {
        addRow(m_requests, record, FriendCellType::Stranger)->applyBtnCall([](FriendCell* tapped) {
            friends().applyBuddyRequest(tapped->getUserId(), ACTION_SRC_BUDDY, false);
        });
    }
    showList(m_requests, m_shortSize);
}

void FriendUI::drawSearchPage() {
    // Unlike the requests page, this one leaves the typed text in place.
    clearPages(true);
    setChatPanel(true);
    setText("searchID", friends().getSearchID());
    for (const auto& record : friends().getSearchFriendArray()) {
        // Friends are left out, since these rows offer a friend request.
        if (friends().isMyFriend(record.userId)) continue;
        auto* row = addRow(m_found, record, FriendCellType::Stranger);
        row->applyBtnCall(
            [](FriendCell* tapped) { friends().applyBuddyRequest(tapped->getUserId(), ACTION_SRC_BUDDY, false); });
        row->addAgreeBtnCall(
            [](FriendCell* tapped) { friends().sendMesConfirmBuddyRequest(tapped->getUserId(), ConfirmOP::Accept); });
        row->refuseBtnCall(
            [](FriendCell* tapped) { friends().sendMesConfirmBuddyRequest(tapped->getUserId(), ConfirmOP::Refuse); });
    }
    showList(m_found, m_shortSize);
}

void FriendUI::drawStaminaPage() {
    clearPages(false);
    setChatPanel(false);
    const int perGift = BaseCostConfigManager::getInstance()->giftstamina;
    const bool disabled = friends().isReceivingDisabled();
    for (const auto& record : friends().getStaminaGivers()) {
        auto* row = addRow(m_givers, record, FriendCellType::Giver);
        // Replaces the signature that the row's constructor wrote. Three gifts worth 5 each are
        // shown as 15.
        setText({row, "signature"}, localized("Friend_giftStamina", saturatingMul(record.donatedCount, perGift)));
        row->addreceiveStaminaBtnCall([this](FriendCell* tapped) { receiveGift(tapped); });
        setUsable(row->getReceiveButton(), !disabled);
    }
    showList(m_givers, m_wideSize);
    if (disabled) post(Event::TextTip, localized("Friend_receiveStaminaMax"));
}

void FriendUI::checkNewTips() {
    auto* tips = TipsModule::getInstance();
    const auto badge = [](Widget* tab, const std::string& count) {
        // The old badge goes first, so repeated calls don't stack badges and a count that fell to
        // nothing leaves none.
        if (Node* old = tab->childByName("tip")) old->removeFromParent();
        if (count.empty()) return;
        auto* image = ImageView::create("common_newTipsBack.png");
        image->setName("tip");
        image->setPosition(kBadgePlace);
        tab->addChild(image);
        // A single space asks for a badge without a number; an empty string, handled above, means
        // no badge.
        if (count != " ") {
            auto* label = Label::create(count, kBadgeFontSize);
            label->setPosition(image->size().center());
            image->addChild(label);
        }
    };
    const unsigned requests = tips->getUnconfirmBuddies();
    badge(find("addBtn"), requests ? formatText("%d", static_cast<int>(requests)) : "");
    badge(find("staminaBtn"), tips->getDonatedStaminas() ? " " : "");
}

// The row goes from every page that has it; the friends page shows a new friend when it is drawn again.
void FriendUI::removePlayerRow(engine::Object* payload) {
    const UserId userId = converStringToInt64(payloadText(payload));
    // The givers' page is left out: its rows go by position, in giftClaimed().
    for (Page* page : {&m_requests, &m_friends, &m_found}) {
        if (page->rows.empty() || !page->list) continue;
        const auto row = lastRowOf(page->rows, userId);
        if (row == page->rows.end()) continue;
        // The table gets the row before the erase, which makes the iterator invalid and drops the
        // page's reference.
        page->list->deleteCellWithAnimation(row->get(), true);
        page->rows.erase(row);
    }
}

void FriendUI::giftAccepted(engine::Object* payload) {
    const UserId userId = converStringToInt64(payloadText(payload));
    const auto row = std::ranges::find(m_friends.rows, userId, &FriendCell::getUserId);
    // There is no row when another page is showing, but the gift is counted below all the same.
    if (row != m_friends.rows.end()) setUsable((*row)->getGiftButton(), false);
    friends().countStaminaGift(userId);
}

void FriendUI::receiveGift(FriendCell* row) {
    // The position is looked up at the tap, not stored when the row is drawn, because claimed rows
    // shift the later ones. Once the first of three rows is gone, the former second is at position
    // 0.
    const auto found = std::ranges::find(m_givers.rows, row, [](const auto& each) { return each.get(); });
    if (found != m_givers.rows.end()) friends().receivedStamina(static_cast<int>(found - m_givers.rows.begin()));
}

void FriendUI::giftClaimed(engine::Object* payload) {
    const int position = payloadInt(payload, -1);
    // The fallback of -1 fails this test, as does a position beyond the rows. With three rows, 2
    // removes the last and 3 is ignored.
    if (position >= 0 && position < std::ssize(m_givers.rows) && m_givers.list) {
        const auto row = m_givers.rows.begin() + position;
        m_givers.list->deleteCellWithAnimation(row->get(), true);
        m_givers.rows.erase(row);
    }
    // Checked even if no row was removed; the rows that remain then can't be claimed.
    if (friends().isReceivingDisabled()) dimReceiveButtons();
}

void FriendUI::dimReceiveButtons() {
    for (const auto& row : m_givers.rows) setUsable(row->getReceiveButton(), false);
    post(Event::TextTip, localized("Friend_receiveStaminaMax"));
}

void FriendUI::search() {
    const std::string text = find("TextField")->text();
    // An empty text ends here, with no sound and the keyboard left as it was.
    if (text.empty()) return;
    playSound("sound_button");
    friends().searchMesFriend(text);
    hideKeyboard();
}

void FriendUI::openKeyboard() {
    if (!isTestingForAndroidInterdicInput()) m_editBox->beginEditing();
}

void FriendUI::hideKeyboard() {
    find("cover")->setTouchable(false);
    m_editBox->endEditing();
    post(Event::HideKeyboard);
}

void FriendUI::refreshLabel() {
    auto* label = setText("showTextLabel", find("TextField")->text());
    const float room = find("inputBlock")->size().width;
    const float width = label->size().width;
    // A longer text keeps its end in view.
    label->setPositionX(width <= room ? 0 : room - width);
}
