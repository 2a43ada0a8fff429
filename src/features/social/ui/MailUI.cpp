/*
 * Shows the system and battle mailboxes, opens a mail in a pop-up, and lets the player collect,
 * delete or clear. Actions go to MailModule as requests, and the screen changes only when the
 * matching event returns: a loaded list rebuilds the rows, while the read, receive, delete and
 * clear events adjust what is there. m_box says which box is meant, m_openCell which row was
 * opened last, and m_openLayer whether a pop-up is up. m_openCell outlives the pop-up, so an
 * answer that arrives after closing still finds its row.
 */
#include "features/social/ui/MailUI.h"

#include <algorithm>

#include "base/TarvelTime.h"
#include "base/Text.h"
#include "base/TextColour.h"
#include "data/player/TipsModule.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/StopWordsConfigManager.h"
#include "engine/action/Actions.h"
#include "features/common/ui/InfoPopups.h"
#include "scene/SceneController.h"
#include "toolkit/VNTableView.h"

namespace {

constexpr std::size_t kPreviewLength = 40;
constexpr float kListEndGap = 0;
constexpr float kListStartGap = 4;
constexpr Vec2 kBadgePlace{60, 10};

// The attachment grid: two columns, from the top.
constexpr float kSlotLeft = 110;
constexpr float kSlotColumnWidth = 270;
constexpr float kSlotTop = 70;
constexpr float kSlotRowHeight = 95;
constexpr float kSlotLabelGap = 45;
constexpr float kSlotFontSize = 20;
constexpr float kHeroFrameScale = 0.85f;
constexpr float kHeroIconScale = 0.66f;

MailModule& mailbox() {
    return *MailModule::getInstance();
}

// Cuts by characters and not by bytes, so a multi-byte character is never split. The preview ends
// at the first line break or after 40 characters, whichever comes first: "Hello\nworld" gives
// "Hello". Without a line break the search returns the end, and the whole length counts.
std::string previewOf(const std::string& content) {
    const auto characters = StopWordsConfigManager::getTextArray(content);
    const auto lineEnd = std::ranges::find(characters, "\n");
    const auto length = std::min<std::size_t>(lineEnd - characters.begin(), kPreviewLength);
    return StopWordsConfigManager::createTextByArrayAndRange(characters, Range{0, static_cast<int>(length)});
}

int unreadIn(const Mails& mails) {
    return static_cast<int>(std::ranges::count(mails, MailFlag::Unread, [](const auto& mail) { return mail->flag; }));
}

Label* slotLabel(Widget* block, Vec2 slot, const std::string& text, Color3 colour = TextColour::getColour(0)) {
    auto* label = Label::create(text, kSlotFontSize);
    label->setAnchor({0, 0.5f});
    label->setPosition({slot.x + kSlotLabelGap, slot.y});
    label->setColor(colour);
    block->addChild(label);
    return label;
}

}  // namespace

MailUI::MailUI() {
    post(Event::HideTabBar);
    observe(Event::MailListLoaded, [this] { reloadView(); });
    observe(Event::MailRead, [this](auto* payload) { readCall(payload); });
    observe(Event::MailAttachmentsReceived, [this] { getItemsCall(); });
    observe(Event::MailDeleted, [this] { deleteCall(); });
    observe(Event::MailBoxCleared, [this] { clearAllCall(); });
    // Comes after the observers, because it already requests the system box and the answer arrives
    // as an event.
    startWork();
}

// An open mail lives in the pop-up band, and goes with the screen.
MailUI::~MailUI() {
    if (m_openLayer) closePopup(m_openLayer.get());
    post(Event::ShowTabBar);
}

void MailUI::startWork() {
    addLayout("res/Module/MailModule/MailModule.ExportJson");
    onTap("systemButton", [this] { tabBtnClick(MailType::System); });
    onTap("battleButton", [this] { tabBtnClick(MailType::Battle); });
    onTap("closeButton", [this] { close(); });
    onTap("clearButton", [this] { clearAllMails(); });
    setTint("unreadNumLabel", TextColour::getColour(TextColour::ORANGE));
    tabBtnClick(MailType::System);
    // Counts what is held at this moment; reloadView counts again when the list arrives.
    reloadMailNumLabel();
}

// The box and the highlighted tab change at once, but the rows are rebuilt only when
// MailListLoaded brings reloadView.
void MailUI::tabBtnClick(MailType box) {
    m_box = box;
    selectTab(box == MailType::System ? "systemButton" : "battleButton", {"systemButton", "battleButton"});
    mailbox().getMailList(box);
}

void MailUI::reloadView() {
    cells().clear();
    Widget* block = find("mailListBlock");
    block->removeAllChildren();

    // The box lists the oldest first.
    for (auto mail = mails().rbegin(); mail != mails().rend(); ++mail) {
        auto* cell = MailCell::create(mail->get());
        cell->setName("mail" + std::to_string((*mail)->id));
        setText({cell, "titleLabel"}, (*mail)->title);
        setText({cell, "infoTextArea"}, previewOf((*mail)->content));
        setText({cell, "timeLabel"}, getTimeString(static_cast<std::uint64_t>((*mail)->sentTime)));
        // The cell is built with the unread look, so its flag has to be applied to each new row.
        cell->showFlag();
        onTap({cell, "backgroundButton"}, [this, cell] { openMail(cell); });
        cells().emplace_back(cell);
    }
    m_list = VNTableView::create(cells(), block->size(), MailCell::kHeight, kListEndGap, VNScrollDirection::Vertical,
                                 kListStartGap);
    block->addChild(m_list);

    reloadMailNumLabel();
    setVisible("emptyLabel", mails().empty());
    if (mails().empty())
        setText("emptyLabel", localized(m_box == MailType::System ? "mail_noSystem" : "mail_noBattle"));
    checkTips();
}

void MailUI::reloadMailNumLabel() {
    setText("unreadNumLabel", formatText("%d%s", unreadIn(mails()), localized("mail_unread")));
    setText("totalNumLabel", formatText("%d%s", static_cast<int>(mails().size()), localized("mail_total")));
}

// The store counts the unread mail of both boxes; what the system box does not hold is battle mail.
void MailUI::checkTips() {
    Widget* tab = find("battleButton");
    tab->removeAllNodes();
    auto* tips = TipsModule::getInstance();
    if (m_box == MailType::System && static_cast<unsigned>(unreadIn(mails())) < tips->getUnreadMail()) {
        auto* badge = Sprite::createWithFrame("common_newTipsBack.png");
        badge->setName("tip");
        badge->setPosition(kBadgePlace);
        tab->addChild(badge);
    }
    tips->clearUnreadMail();
}

void MailUI::openMail(MailCell* cell) {
    // Blocks a second mail until closeOpenedMail resets the flag, so quick taps cannot stack two
    // pop-ups.
    if (m_opening) return;
    m_opening = true;
    m_openCell = cell;
    Mail* mail = cell->getMail();
    // Only the request goes out here. The flag and the row change in readCall, and the pop-up does
    // not wait for that.
    if (mail->flag == MailFlag::Unread) mailbox().procSysMail(m_box, mail->id, MailOp::Read);

    m_openLayer = Screen::create();
    m_openLayer->setName("openedMail");
    m_openLayer->observe(Event::ClosePopups, [this] { closeOpenedMail(); });
    m_openLayer->addLayout("res/Module/MailModule/MailOpen.ExportJson");
    openPopup(m_openLayer.get());
    m_openLayer->setPosition({});
    // Grows from almost nothing to slightly over full size and settles back, 0.3 seconds in all.
    m_openLayer->setScale(0.01f);
    using namespace engine::actions;
    m_openLayer->runAction(sequence({scaleTo(0.15f, 1.05f), scaleTo(0.15f, 1)}));
    fillOpenedMail(mail);
    playSound("sound_open");
}

void MailUI::fillOpenedMail(Mail* mail) {
    Screen& view = *m_openLayer;
    view.onTap("open_closeButton", [this] { closeOpenedMail(); });
    view.setText("open_senderLabel", localized("mail_system"), TextColour::getColour(TextColour::ORANGE));
    view.setText("open_tLabel", mail->title);
    view.setText("open_timeLabel", getTimeString(static_cast<std::uint64_t>(mail->sentTime)));

    auto* scroll = view.find<ScrollView>("open_contentScrollView");
    auto* content = view.find<Label>("open_contentLabel");
    // A fixed width with height 0 lets the label wrap and grow as tall as its text, so this must
    // be set before the height is read.
    content->setArea({scroll->size().width, 0});
    content->setText(mail->content);
    content->setAnchor({0, 0});
    const float height = content->size().height;
    scroll->setInnerSize({scroll->size().width, std::max(height, scroll->size().height)});
    // Keeps a short text at the top. In a view 300 high, a text of 120 is placed at y 180; a text
    // of 500 makes the inner area 500 high and is placed at 0.
    content->setPosition({0, height < scroll->size().height ? scroll->size().height - height : 0});

    if (mail->haveAwardItems()) fillAttachments(view.find("open_ItemsBlock"), mail);

    const bool receivable = mail->hasUnreceivedItems();
    view.setShown("open_getItemsButton", receivable);
    view.onClick("open_getItemsButton", [this] { getMailItems(); });
    view.setVisible("receivedImage", mail->flag == MailFlag::Received);
    view.onClick("open_clearButton", [this] { deleteMail(); });
}

// Lays out currencies, then heroes, then items, all drawing from one running slot counter, so the
// grid has no gaps between the groups.
void MailUI::fillAttachments(Widget* block, Mail* mail) {
    const float top = block->size().height - kSlotTop;
    int slot = 0;
    // Each call uses up a slot, so it may be called only for something that is really drawn. In a
    // block 400 high, slots 0, 1 and 2 are at (110, 330), (380, 330) and (110, 235).
    const auto nextSlot = [&] {
        const Vec2 place{static_cast<float>(slot % 2) * kSlotColumnWidth + kSlotLeft,
                         top - static_cast<float>(slot / 2) * kSlotRowHeight};
        ++slot;
        return place;
    };
    const auto addImage = [&](const char* frame, Vec2 place) {
        auto* image = ImageView::create(frame);
        image->setPosition(place);
        block->addChild(image);
    };
    const auto amount = [&](int value, const char* icon, const std::string& text) {
        // Returns before taking a slot, so an absent currency leaves no hole.
        if (value == 0) return;
        const Vec2 place = nextSlot();
        addImage("common_itemBackFrame.png", place);
        addImage(icon, place);
        slotLabel(block, place, text);
    };
    const auto amountThenName = [&](int value, const char* icon, const char* key) {
        amount(value, icon, formatText("%d%s", value, localized(key)));
    };

    amountThenName(mail->gold, "common_awardGold.png", "common_gold");
    amountThenName(mail->diamond, "common_awardDiamond.png", "common_diamond");
    amountThenName(mail->prestige, "common_awardExploit.png", "common_prestige");
    // Written as name and count, unlike the other amounts, which put the number first.
    amount(mail->sword, "RoleBagIcon_Hero_canjian.png", formatText("%s x%d", localized("common_sword"), mail->sword));
    amountThenName(mail->jade, "common_awardJade.png", "common_jade");
    amountThenName(mail->expPotion, "common_awardEXP.png", "common_heroExp");
    amountThenName(mail->skillPotion, "common_awardStamina.png", "common_skill_potion");

    auto* heroes = HeroConfigManager::getInstance();
    for (std::size_t i = 0; i < mail->heroes.size(); ++i) {
        const int heroId = mail->heroes[i]->m_id;
        const Vec2 place = nextSlot();
        auto* frame = Button::create("common_heroCardFrame.png", "common_heroCardFrame.png");
        frame->setName("hero" + std::to_string(i));
        frame->setScale(kHeroFrameScale);
        frame->setPosition(place);
        // The index is the only link back to the mail: showHeroInfo reads it from the tapped
        // frame. Items count from 0 again, so the two kinds need separate handlers.
        frame->setTag(static_cast<int>(i));
        onTap(frame, [this](Widget* sender) { showHeroInfo(sender); });
        if (auto* icon = heroes->getHeroIconByID(heroId)) {
            // The icon is a child of the frame and takes on its scale as well: 0.66 times 0.85 is
            // about 0.56 of its own size.
            icon->setScale(kHeroIconScale);
            icon->setPosition(frame->size().center());
            frame->addChild(icon);
        }
        block->addChild(frame);
        // Quality counts from 1 and the colours from 0, so quality 1 takes colour 0.
        slotLabel(block, place, heroes->getNameByID(heroId), TextColour::getColour(heroes->getQualityByID(heroId) - 1));
    }

    auto* equipment = EquipmentsConfigManager::getInstance();
    for (std::size_t i = 0; i < mail->items.size(); ++i) {
        PropMes* item = mail->items[i].get();
        const int itemId = item->getId();
        const Vec2 place = nextSlot();
        auto* frame = Button::create("common_itemBackFrame.png", "common_itemBackFrame.png");
        frame->setName("item" + std::to_string(i));
        frame->setPosition(place);
        frame->setTag(static_cast<int>(i));
        onTap(frame, [this](Widget* sender) { showEquipInfo(sender); });
        block->addChild(frame);
        auto* icon = item->getIcon();
        icon->setPosition(place);
        // Added to the block after the frame, so it is drawn on top of it and is not scaled with
        // it.
        block->addChild(icon);
        slotLabel(block, place, equipment->getNameByID(itemId),
                  TextColour::getColour(equipment->getQualityByID(itemId) - 1));
    }
}

void MailUI::closeOpenedMail() {
    // Reached from the close button, the ClosePopups event and deleteCall, so it must accept that
    // nothing is open.
    if (!m_openLayer) return;
    m_opening = false;
    // Needs the pointer, so the field is cleared only afterwards.
    closePopup(m_openLayer.get());
    m_openLayer = nullptr;
    playSound("sound_cancel");
}

void MailUI::getMailItems() {
    // Only asks; the row and the button change in getItemsCall.
    if (m_openCell) mailbox().procSysMail(m_box, m_openCell->getMail()->id, MailOp::Receive);
}

void MailUI::deleteMail() {
    if (!m_openCell) return;
    Mail* mail = m_openCell->getMail();
    // A mail with attachments still to collect is refused here, before any request is sent. The
    // row itself goes in deleteCall.
    if (mail->hasUnreceivedItems()) {
        alert(localized("mail_haveItems"), {}, VNAlertButtonType::Yes);
        return;
    }
    mailbox().procSysMail(m_box, mail->id, MailOp::Delete);
}

void MailUI::clearAllMails() {
    playClickSound();
    if (mails().empty()) return;
    // One mail with uncollected attachments is enough to stop the clearing of the whole box.
    if (std::ranges::any_of(mails(), [](const auto& mail) { return mail->hasUnreceivedItems(); })) {
        alert(localized("mail_haveItems"), {}, VNAlertButtonType::Yes);
        return;
    }
    confirm(localized("mail_confirmClearAll"), [this] { confirmClearAll(); });
}

void MailUI::confirmClearAll() {
    // The id is 0 because the request concerns the box and no single mail.
    mailbox().procSysMail(m_box, 0, MailOp::ClearAll);
}

// A slot's tag is its place among the open mail's heroes, or among its items.
void MailUI::showHeroInfo(Widget* slot) {
    const Mail* mail = m_openCell ? m_openCell->getMail() : nullptr;
    // A negative tag becomes a very large unsigned number, so the one comparison below covers both
    // ends of the range.
    const auto index = static_cast<std::size_t>(slot->tag());
    if (!mail || index >= mail->heroes.size()) return;
    playSound("sound_open");
    showHeroInfoPopView(mail->heroes[index]->m_id);
}

void MailUI::showEquipInfo(Widget* slot) {
    const Mail* mail = m_openCell ? m_openCell->getMail() : nullptr;
    const auto index = static_cast<std::size_t>(slot->tag());
    if (!mail || index >= mail->items.size()) return;
    playSound("sound_open");
    showItemInfoPopView(mail->items[index]->getId());
}

// Reading has no cover: by now another mail may be open, or none. Only the mail that was read, if it is still in the
// list, changes.
void MailUI::readCall(engine::Object* payload) {
    // The payload carries the mail's id as text, which is matched against the rows and not against
    // m_openCell.
    const std::uint64_t mailId = converStringToInt64(payloadText(payload));
    const auto cell = std::ranges::find_if(cells(), [&](const auto& each) { return each->getMail()->id == mailId; });
    if (cell == cells().end()) return;

    Mail* mail = (*cell)->getMail();
    // Set before the labels are refreshed, since the unread number is counted from the flags.
    mail->flag = MailFlag::Read;
    // The same choice as in MailCell::showFlag: a mail with attachments keeps the normal
    // background until they are received.
    if (mail->haveAwardItems()) {
        (*cell)->setRead();
    } else {
        (*cell)->setReadAndHaveNoItems();
    }
    reloadMailNumLabel();
}

void MailUI::getItemsCall() {
    // The event is taken without a payload, so it is applied to the row opened last.
    if (!m_openCell) return;
    m_openCell->getMail()->flag = MailFlag::Received;
    m_openCell->setReadAndHaveNoItems();
    // The pop-up may have been closed while waiting; then only the row is updated.
    if (m_openLayer) {
        m_openLayer->setShown("open_getItemsButton", false);
        m_openLayer->setVisible("receivedImage", true);
    }
    playSound("sound_receiveItemsInMailOrReward");
}

void MailUI::deleteCall() {
    if (m_openCell) {
        // m_openCell keeps the cell alive while the list and the table let go of it, so it is
        // cleared last.
        std::erase(cells(), m_openCell);
        if (m_list) m_list->deleteCellWithAnimation(m_openCell.get(), true);
        m_openCell = nullptr;
    }
    reloadMailNumLabel();
    setVisible("emptyLabel", mails().empty());
    // Does nothing if the player has already closed the mail.
    closeOpenedMail();
}

void MailUI::clearAllCall() {
    cells().clear();
    find("mailListBlock")->removeAllChildren();
    // The table has just left the block; with the pointer cleared, deleteCall skips its animation.
    m_list = nullptr;
    reloadMailNumLabel();
}

void MailUI::close() {
    playClickSound();
    returnToHub();
}
