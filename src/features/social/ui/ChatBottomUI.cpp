/*
 * Runs the chat bar: a strip of the newest lines that opens into a board with three tabs, an input
 * line, and a friend list for choosing a private partner. Two flags steer it, m_open for the board
 * and m_typing for the keyboard. Each change sets its flag first and then starts the slides,
 * because reloadMsgScrollView() and the tab and background helpers read the flags. The lines
 * belong to ChatModule; here one cell is kept for each line of the current tab. Typed text goes
 * from a hidden edit box into a visible label, from which sendMsg() takes it.
 */
#include "features/social/ui/ChatBottomUI.h"

#include <utility>

#include "base/Format.h"
#include "base/TarvelTime.h"
#include "base/Text.h"
#include "base/TextColour.h"
#include "data/player/TipsModule.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/StopWordsConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Values.h"
#include "engine/scene/Director.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/social/model/FriendModule.h"
#include "scene/SceneController.h"
#include "toolkit/ToolkitHooks.h"
#include "toolkit/VNClippingSizeTo.h"
#include "toolkit/VNSizeTo.h"

using namespace engine::actions;
using vorn::VNClippingSizeTo;
using vorn::VNSizeTo;

namespace {

constexpr float kFoldedHeight = 135;
constexpr float kClipInset = 10;
constexpr float kTabOverlap = 9;
// Works together with kOpenSlack and kFoldedSlack. On an open board the last line ends 70 above
// the bottom of the content, and scrolling by 68 leaves it 2 above the edge of the view. The
// folded strip, with a slack of 2, shows it at the same height, so the newest line does not jump
// between the two states. Change the three together.
constexpr float kOpenScrollRoom = 68;
constexpr float kOpenSlack = 70;
constexpr float kFoldedSlack = 2;
constexpr float kSlideSeconds = 0.2f;
constexpr float kHideSeconds = 0.25f;
constexpr float kHideMargin = 5;
constexpr float kHomeTapBand = 24;  // about the newest line
constexpr float kDefaultKeyboardHeight = 500;
constexpr int kChatLevel = 9;
constexpr std::int64_t kSendPause = 2;  // seconds; a line no later than this after the last is refused
constexpr float kInputFontSize = 30;
constexpr float kEditFontSize = 24;
constexpr float kFriendRowHeight = 52;
constexpr float kFriendFontSize = 28;
constexpr Vec2 kFriendNamePlace{50, 26};
constexpr Vec2 kPopBadgePlace{35, 20};
constexpr Vec2 kFriendBadgePlace{120, 0};

engine::Action* eased(engine::Action* action) {
    return easeInOut(action, 1);
}

const ChatModule::Lines& linesOf(ChatChanel tab) {
    return ChatModule::getInstance()->getLines(tab);
}

}  // namespace

ChatBottomUI::ChatBottomUI(bool homeMode, bool slideFromTopMode, ChatChanel firstTab, float boardHeight, bool stripMode,
                           float bottomOffset)
    : m_homeMode(homeMode),
      m_slideFromTop(slideFromTopMode),
      m_stripMode(stripMode),
      m_boardHeight(boardHeight),
      m_bottomOffset(bottomOffset) {
    setName("chatBoard");
    observe(Event::ChatMessageAdded, [this](auto* payload) { receiveMessage(payload); });
    observe(Event::KeyboardShown, [this](auto* payload) { showKeyboardCall(payload); });
    observe(Event::KeyboardHidden, [this] { hideKeyboardCall(); });
    observe(Event::SlideBottomBarOut, [this] { hideChatBar(false); });
    observe(Event::HideBottomBar, [this] { hideChatBar(true); });
    observe(Event::SlideBottomBarIn, [this] { showChatBar(); });
    observe(Event::StartPrivateChat, [this](auto* payload) { ChatToUser(payload); });
    observe(Event::FriendBadgeChanged, [this] { checkNewFriendsTips(); });
    // Comes last, since the layout is worked out from the members set above; a board that slides
    // from the top replaces its height and offset there.
    startWork(firstTab);
}

Widget* ChatBottomUI::tabButton(ChatChanel tab) {
    switch (tab) {
        case ChatChanel::Guild: return find("tabGuild");
        case ChatChanel::Private: return find("tabPrivate");
        // World leaves the switch and shares the return below, which also serves a value outside
        // the enumeration.
        case ChatChanel::World: break;
    }
    return find("tabWorld");
}

float ChatBottomUI::inputHeight() {
    return m_inputBlock->size().height;
}

void ChatBottomUI::startWork(ChatChanel firstTab) {
    addLayout("res/Module/ChatModule/ChatModule_Bottom.ExportJson");
    m_background = find("background");
    m_chatBlock = find("chatBlock");
    m_chatBack = find<ImageView>("chatBackImage");
    m_list = find<ScrollView>("msgScrollView");
    m_inputBlock = find("inputBlock");
    buildInput();

    // This kind fills the design height up to the tabs and starts at the very bottom, so the
    // height and offset given by the caller are dropped.
    if (m_slideFromTop) {
        m_boardHeight = engine::designSize().height - find("tabWorld")->size().height;
        m_bottomOffset = 0;
        find("Panel_bottom")->setTouchable(true);
    }
    m_inputBlock->setPosition({0, m_bottomOffset});
    // The board stands on the input bar. With an offset of 100, a bar 80 high and a board height
    // of 900, it begins at 180 and its back is 720 high, or 135 as a strip; the clipping block is
    // 10 less.
    const float boardBottom = m_bottomOffset + inputHeight();
    m_chatBack->setPosition({0, boardBottom});
    m_chatBlock->setPosition({0, boardBottom});
    const float width = m_chatBlock->size().width;
    const Size backSize{width, m_stripMode ? kFoldedHeight : m_boardHeight - boardBottom};
    m_chatBack->setSize(backSize);
    m_chatBlock->setSize({width, backSize.height - kClipInset});
    m_list->setSize(m_chatBlock->size());
    m_list->setTouchable(!m_stripMode);
    m_open = !m_stripMode;
    if (m_stripMode) {
        // The strip shows blackBack and hides chatBackImage, the open board the other way round.
        // Later slides fade one against the other, so both must start out opposed.
        m_chatBack->setOpacity(0);
        if (m_homeMode) find("sendButton")->setOpacity(0);
    } else {
        find("blackBack")->setOpacity(0);
    }
    m_list->setInnerPosition({});
    for (const auto tab : {ChatChanel::World, ChatChanel::Guild, ChatChanel::Private}) {
        Widget* button = tabButton(tab);
        button->setPositionY(m_chatBack->position().y + backSize.height - kTabOverlap);
        onTap(button, [this, tab] { chanelButtonRelease(tab); });
    }
    // On the home page the buttons just above the input bar lie under the strip: there only the newest line opens it.
    m_tapArea = Layout::create();
    m_tapArea->setName("chatTapArea");
    m_tapArea->setSize({width, m_homeMode ? kHomeTapBand : m_chatBlock->size().height});
    m_chatBlock->addChild(m_tapArea.get(), -1);  // under the lines, which take taps while the board is open
    onTap(m_tapArea.get(), [this] { showChatboard(); });
    onTap(m_background, [this] {
        // While typing, a tap only ends the input, even if m_backgroundFolds is set.
        if (m_typing) return hideKeyboard();
        if (m_backgroundFolds) foldChatboard();
    });
    m_background->setTouchable(false);

    // Set before the call, which would otherwise take this for a switch of tabs and play the
    // button sound.
    m_currentTab = firstTab;
    chanelButtonRelease(firstTab);
    // The present height is passed, so the tabs only fade out and lose their touch. This has to
    // follow chanelButtonRelease(), which has just made two of them usable.
    if (m_stripMode && !m_slideFromTop) moveTabsTo(tabButton(ChatChanel::World)->position().y, 0, false);
}

void ChatBottomUI::onStageChanged(bool onStage) {
    View<Widget>::onStageChanged(onStage);
    if (!onStage) return;
    // Badges, hint and scroll position are brought up to date at each entry.
    checkNewFriendsTips();
    showGuideHint();
    m_list->scrollToBottom();
}

void ChatBottomUI::showGuideHint() {
    Widget* hint = find("guideTextImage");
    // Ends the blinking of an earlier entry, so that two loops never run on the same image.
    hint->stopAllActions();
    const bool due = UserInfo::getInstance()->getLevel() >= kChatLevel && guides().isUnfinishedById(Guide::ChatHint);
    hint->setVisible(due);
    if (due) hint->runAction(repeatForever(sequence({fadeIn(1), fadeOut(1)})));
}

// Closes the ways in, the tap area and the input bar. A board that is already open stays open.
void ChatBottomUI::setChatEnable(bool enabled) {
    m_tapArea->setTouchable(enabled);
    m_inputBlock->setEnabled(enabled);
    m_inputBlock->setBright(enabled);
}

void ChatBottomUI::chanelButtonRelease(ChatChanel tab) {
    for (const auto each : {ChatChanel::World, ChatChanel::Guild, ChatChanel::Private})
        setUsable(tabButton(each), true);
    // The chosen tab cannot be tapped again until another one is chosen; moveTabsTo() keeps to the
    // same rule.
    setUsable(tabButton(tab), false);
    if (tab != m_currentTab) playSound("sound_button");
    m_currentTab = tab;

    reloadMsgScrollView();
    if (m_open) {
        scrollOpenList();
    } else {
        m_list->scrollToBottom();
    }
}

void ChatBottomUI::scrollOpenList() {
    // Content that cannot be scrolled by the full 68 starts at its top instead. In a list 500
    // high, content of 560 goes to the top, while content of 700 is moved by 68 so that the newest
    // line is in view.
    if (m_list->innerSize().height < m_list->size().height + kOpenScrollRoom) {
        m_list->scrollToTop();
    } else {
        m_list->setInnerPosition({0, -kOpenScrollRoom});
    }
}

// Matches the cells to the lines of the current tab, reusing those that exist, then stacks them
// anew. It keeps the scroll position, so a caller that wants another one scrolls afterwards.
void ChatBottomUI::reloadMsgScrollView() {
    const auto& lines = linesOf(m_currentTab);
    const float width = m_list->size().width;
    while (m_cells.size() < lines.size()) {
        auto* cell = ChatMsgCell::create(width);
        cell->setName("chatLine");
        // The tap carries the cell and not its line, because a reload may give the cell another
        // line.
        onTap(cell, [this, cell] { tapMsgCell(cell); });
        m_list->addChild(cell);
        m_cells.emplace_back(cell);
    }
    while (m_cells.size() > lines.size()) {
        m_cells.back()->removeFromParent();
        m_cells.pop_back();
    }

    float total = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_cells[i]->setMessage(lines[i].get());
        // Measured only after setMessage(), since the height belongs to the line now shown.
        total += m_cells[i]->size().height;
    }
    float inner = total + (m_open || m_typing ? kOpenSlack : kFoldedSlack);
    // A short list on the open board starts at its top.
    if (m_open) inner = std::max(inner, m_list->size().height);
    // Read before the resize and put back after it, so that the resize does not decide what is in
    // view.
    const Vec2 kept = m_list->innerPosition();
    m_list->setInnerSize({width, inner});
    m_list->setInnerPosition(kept);
    // Heights count upwards, so the first line gets the highest place. Folded, two lines of 30 and
    // 40 make a content of 72 and stand at 42 and 2.
    float top = inner;
    for (const auto& cell : m_cells) {
        top -= cell->size().height;
        cell->setPosition({0, top});
        // On the folded strip the lines let taps through to m_tapArea, which opens the board.
        cell->setTouchable(m_open || m_typing);
    }
}

void ChatBottomUI::receiveMessage(engine::Object* payload) {
    const auto* line = payloadAs<Message>(payload);
    if (!line) return;
    // The World tab reloads for any line, the other tabs only for lines of their own.
    if (m_currentTab == ChatChanel::World || line->belongsTo(m_currentTab)) reloadMsgScrollView();
}

// Slides and fades the three tabs together. A new call stops the slide under way and with it that
// slide's done, so an opening that is interrupted by a fold never finishes over it.
void ChatBottomUI::moveTabsTo(float y, int opacity, bool touchable, std::function<void()> done) {
    for (const auto tab : {ChatChanel::World, ChatChanel::Guild, ChatChanel::Private}) {
        Widget* button = tabButton(tab);
        button->stopAllActions();
        // Touch goes at once, not at the end of the fade, so a vanishing tab cannot be tapped.
        if (opacity == 0) button->setTouchable(false);
        engine::Action* move =
            eased(spawn({moveTo(kSlideSeconds, {button->position().x, y}), fadeTo(kSlideSeconds, opacity)}));
        // Hung on the World tab alone and emptied in the same step, so done runs once and not once
        // for each tab.
        if (tab == ChatChanel::World && done) move = sequence({move, call(std::exchange(done, nullptr))});
        button->runAction(move);
        if (touchable && tab != m_currentTab) button->setTouchable(true);
    }
}

void ChatBottomUI::setBackgroundTap(bool folds) {
    m_backgroundFolds = folds;
    // Typing keeps the background touchable even when there is nothing to fold, because a tap
    // there must still close the keyboard.
    m_background->setTouchable(folds || m_typing);
}

void ChatBottomUI::showChatboard() {
    // While typing, the board stays a strip above the keyboard and cannot be opened.
    if (m_open || m_typing) return;
    m_open = true;
    // Only a board that began as a strip is folded by a tap on the background.
    if (m_stripMode) setBackgroundTap(true);
    m_list->setTouchable(true);

    const Size target{m_chatBlock->size().width, m_boardHeight - m_bottomOffset - inputHeight()};
    // The list takes its full size at once, while the back and the clipping block grow over 0.2
    // seconds. The lines can therefore be laid out and scrolled now, and the slide merely uncovers
    // them.
    m_list->setSize({target.width, target.height - kClipInset});
    reloadMsgScrollView();
    scrollOpenList();

    m_chatBack->runAction(eased(VNSizeTo::createWithUIImageView(m_chatBack, kSlideSeconds, target)));
    if (auto* block = dynamic_cast<Layout*>(m_chatBlock)) {
        block->runAction(eased(
            VNClippingSizeTo::createWithLayout(block, kSlideSeconds, {target.width, target.height - kClipInset})));
    }
    // The same height that startWork() gives the tabs of an open board: its upper edge less the
    // overlap.
    moveTabsTo(m_boardHeight - kTabOverlap, 255, true, [this] { showChatboardDone(); });
    m_chatBack->runAction(fadeIn(kSlideSeconds));
    find("blackBack")->runAction(fadeOut(kSlideSeconds));

    post(Event::CloseHeaderMenu);
    if (m_homeMode) {
        find("sendButton")->runAction(fadeIn(kSlideSeconds));
        post(Event::LockHeader);
    }
}

void ChatBottomUI::showChatboardDone() {
    // Sets the exact end size. For a block that is not a Layout, and so had no sizing action, this
    // is the step that makes it grow.
    m_chatBlock->setSize({m_chatBlock->size().width, m_boardHeight - m_bottomOffset - inputHeight() - kClipInset});
    scrollOpenList();
}

void ChatBottomUI::foldChatboard() {
    // A board that slides from the top never folds, not even for the keyboard.
    if (m_slideFromTop || !m_open) return;
    m_open = false;
    setBackgroundTap(false);
    m_list->setTouchable(false);

    const float width = m_chatBlock->size().width;
    m_chatBack->runAction(eased(VNSizeTo::createWithUIImageView(m_chatBack, kSlideSeconds, {width, kFoldedHeight})));
    if (auto* block = dynamic_cast<Layout*>(m_chatBlock)) {
        block->runAction(
            eased(VNClippingSizeTo::createWithLayout(block, kSlideSeconds, {width, kFoldedHeight - kClipInset})));
    }
    // While typing, the block is still on its way up, so the tabs aim at where it will end and not
    // at where it is. With a keyboard of 500 and an input bar of 80, they go to 580 + 135 - 9 =
    // 706.
    const float base = m_typing ? m_keyboardHeight + inputHeight() : m_chatBlock->position().y;
    moveTabsTo(base + kFoldedHeight - kTabOverlap, m_typing ? 255 : 0, m_typing, [this] { foldChatboardDone(); });
    if (!m_typing) {
        m_chatBack->runAction(fadeOut(kSlideSeconds));
        find("blackBack")->runAction(fadeIn(kSlideSeconds));
    }
    // When the keyboard caused the fold, the header stays locked and the send button visible;
    // hideKeyboardCall() undoes both.
    if (!m_typing) {
        post(Event::UnlockHeader);
        if (m_homeMode) find("sendButton")->runAction(fadeOut(kSlideSeconds));
    }
}

void ChatBottomUI::foldChatboardDone() {
    const Size folded{m_chatBlock->size().width, kFoldedHeight - kClipInset};
    // The list shrinks only after the slide, so that lines fill the board until it has closed.
    m_list->setSize(folded);
    m_chatBlock->setSize(folded);
    reloadMsgScrollView();
    // Asked again at the end of the slide, since the keyboard may have come or gone meanwhile. The
    // choice must match the slack that the reload has just used.
    if (m_typing) {
        scrollOpenList();
    } else {
        m_list->scrollToBottom();
    }
}

void ChatBottomUI::showKeyboardCall(engine::Object* payload) {
    // Set first: foldChatboard() and the reload below lay things out differently while typing.
    m_typing = true;
    // A float, by the platform's word; a whole number will do as well.
    m_keyboardHeight = payloadAs<engine::Integer>(payload) ? static_cast<float>(payloadInt(payload))
                                                           : payloadFloat(payload, kDefaultKeyboardHeight);
    // The label holds the text that sendMsg() sends, so the edit box starts from it.
    m_editBox->setText(find("sendTextLabel")->text());
    Widget* cursor = find("cursor");
    // If the event comes again while typing, the cursor is already visible and gets no second
    // blinking loop.
    if (!cursor->isVisible()) {
        resetInputView();
        cursor->setVisible(true);
        cursor->runAction(repeatForever(sequence({fadeOut(0.3f), fadeIn(0.3f), delay(0.5f)})));
    }

    // A board that slides from the top moves up as a whole; otherwise the bar, both backs and the
    // block each move by themselves.
    if (m_slideFromTop) {
        m_background->runAction(eased(moveTo(kSlideSeconds, {0, m_keyboardHeight})));
    } else {
        const float boardBottom = m_keyboardHeight + inputHeight();
        m_inputBlock->runAction(eased(moveTo(kSlideSeconds, {0, m_keyboardHeight})));
        m_chatBack->runAction(eased(moveTo(kSlideSeconds, {0, boardBottom})));
        find("blackBack")->runAction(eased(moveTo(kSlideSeconds, {0, boardBottom})));
        m_chatBlock->runAction(eased(moveTo(kSlideSeconds, {0, boardBottom})));
        if (m_open) {
            // Folds to the strip above the keyboard and raises the tabs itself; a strip that was
            // already folded gets its tabs and back in the other branch.
            foldChatboard();
        } else {
            moveTabsTo(boardBottom + m_chatBack->size().height - kTabOverlap, 255, true);
            m_chatBack->runAction(fadeIn(kSlideSeconds));
            find("blackBack")->runAction(fadeOut(kSlideSeconds));
        }
    }
    m_background->setTouchable(true);
    m_tapArea->setTouchable(false);
    // After the fold, so that it sees the final m_open and makes the lines touchable for choosing
    // a partner.
    reloadMsgScrollView();
    post(Event::CloseHeaderMenu);
    if (m_homeMode) {
        post(Event::LockHeader);
        find("sendButton")->runAction(fadeIn(kSlideSeconds));
    }

    // Opening the keyboard counts as having followed the hint, so showGuideHint() does not bring
    // it back.
    if (UserInfo::getInstance()->getLevel() >= kChatLevel && guides().isUnfinishedById(Guide::ChatHint)) {
        guides().setGuideOver(Guide::ChatHint);
        find("guideTextImage")->stopAllActions();
        find("guideTextImage")->setVisible(false);
    }
}

void ChatBottomUI::hideKeyboardCall() {
    // Without a keyboard shown before, the event must not unlock the header of an open board.
    if (!m_typing) return;
    m_typing = false;
    m_editBox->setText({});
    Widget* cursor = find("cursor");
    cursor->stopAllActions();
    cursor->setVisible(false);

    if (m_slideFromTop) {
        m_background->runAction(eased(moveTo(kSlideSeconds, {0, m_bottomOffset})));
    } else {
        const float boardBottom = m_bottomOffset + inputHeight();
        m_inputBlock->runAction(eased(moveTo(kSlideSeconds, {0, m_bottomOffset})));
        m_chatBack->runAction(eased(moveTo(kSlideSeconds, {0, boardBottom})));
        find("blackBack")->runAction(eased(moveTo(kSlideSeconds, {0, boardBottom})));
        m_chatBlock->runAction(eased(moveTo(kSlideSeconds, {0, boardBottom})));
        // The board can only be a strip here, as showKeyboardCall() folded it and showChatboard()
        // refuses while typing. So it goes back to its dim look with hidden tabs.
        m_chatBack->runAction(fadeOut(kSlideSeconds));
        find("blackBack")->runAction(fadeIn(kSlideSeconds));
        moveTabsTo(boardBottom + m_chatBack->size().height - kTabOverlap, 0, false);
        find("friendBlock")->runAction(eased(moveTo(kSlideSeconds, {0, inputHeight()})));
    }
    reloadMsgScrollView();
    m_list->scrollToBottom();
    m_background->setTouchable(false);
    m_tapArea->setTouchable(true);
    post(Event::UnlockHeader);
    if (m_homeMode) find("sendButton")->runAction(fadeOut(kSlideSeconds));
}

void ChatBottomUI::hideKeyboard() {
    // Through the handler set in buildInput(), this also sends a line that is still in the input.
    m_editBox->endEditing();
    post(Event::HideKeyboard);
}

void ChatBottomUI::hideChatBar(bool atOnce) {
    // A slide in the other direction may still be running and would pull against this one.
    stopAllActions();
    // Far enough for the bar and the strip above it: with an input bar of 80 that is 80 + 135 + 5
    // = 220 downwards.
    const Vec2 away{0, -(inputHeight() + kFoldedHeight + kHideMargin)};
    if (atOnce) return setPosition(away);
    runAction(easeIn(moveTo(kHideSeconds, away), 1));
}

void ChatBottomUI::showChatBar() {
    stopAllActions();
    // Back to the origin, from wherever a stopped slide left the bar.
    runAction(easeOut(moveTo(kHideSeconds, {}), 1));
}

// The input.

void ChatBottomUI::buildInput() {
    onTap("sendButton", [this] { sendMsg(); });
    onTap("popButton", [this] { selectFriend(); });
    onTap("friendShieldCover", [this] { closeFriend(); });
    onTap("chatPop_friendBtn", [this] { gotoFriend(); });
    onTap("chatPop_guilBtn", [this] { popGuildBtnClick(); });
    onTap("chatPop_worldBtn", [this] { popWorldBtnClick(); });
    onTap("sendChanelLabel", [this] { tapToLabel(); });
    Widget* container = onTap("inputContainer", [this] { startInput(); });
    setUsable("chatPop_friendBtn", m_homeMode);
    // The cover is enabled by selectFriend() and disabled again when a friend is chosen or the
    // list is closed.
    find("friendShieldCover")->setEnabled(false);

    auto* prefix = find<Label>("sendChanelLabel");
    prefix->setFontSize(kInputFontSize);
    prefix->setColor(TextColour::getColour(TextColour::PURPLE));
    find<Label>("sendTextLabel")->setFontSize(kInputFontSize);
    find("cursor")->setVisible(false);

    m_editBox = EditBox::create(container->size(), "common_littleWhite.png");
    m_editBox->setName("chatEditBox");
    m_editBox->setFontSize(kEditFontSize);
    // Only takes the keyboard's input; what the player sees is the label, which onChange keeps
    // equal to it.
    m_editBox->setVisible(false);
    m_editBox->onEditingBegan([] { toolkitHooks().showToolBar(false); });
    // Ending the edit sends the line; Escape empties it first.
    m_editBox->onCancel([this] {
        m_editBox->setText({});
        setText("sendTextLabel", "");
        resetInputView();
    });
    m_editBox->onEditingEnded([this] {
        sendMsg();
        toolkitHooks().showToolBar(true);
    });
    m_editBox->onChange([this](const std::string& text) {
        setText("sendTextLabel", text);
        resetInputView();
    });
    find("inputBlockBackgroundImage")->addChild(m_editBox.get());
    resetInputView();
}

void ChatBottomUI::startInput() {
    // The layout does not move here but in showKeyboardCall(), once the keyboard reports its
    // height.
    m_editBox->beginEditing();
}

// Puts prefix, text and cursor in a row by their present widths, so it must follow every change of
// either label.
void ChatBottomUI::resetInputView() {
    Widget* container = find("inputContainer");
    Widget* parts[] = {find("sendChanelLabel"), find("sendTextLabel"), find("cursor")};
    const float middle = container->size().height / 2;
    float total = 0;
    for (Widget* part : parts) total += part->size().width;
    // A row that is too long is pushed left, which keeps its end and the cursor in view. In a
    // container of 400, widths of 60, 380 and 4 make 444, and the row starts at -44.
    float x = total > container->size().width ? container->size().width - total : 0;
    for (Widget* part : parts) {
        part->setAnchor({0, 0.5f});
        part->setPosition({x, middle});
        x += part->size().width;
    }
}

void ChatBottomUI::sendMsg() {
    std::string text = find("sendTextLabel")->text();
    // Nothing to send is not a try and starts no wait.
    if (text.empty()) return;
    text = StopWordsConfigManager::getInstance()->fixWords(text);

    // The wait starts with every try, even one that the level then refuses. It counts the time passed, which the
    // phone's clock set by hand does not move.
    const std::int64_t now = monotonicNowTime();
    // After a line at second 100, one at 102 is refused and one at 103 passes. A refusal here
    // leaves the time as it was, so repeated taps do not lengthen the wait; the first line has no
    // time to be measured against.
    if (m_lastSendTime && now - *m_lastSendTime <= kSendPause) {
        alert(localized("chat_timeAlert"));
        return;
    }
    m_lastSendTime = now;

    // A private partner goes before the chosen channel. Of the channel numbers only 2 means the
    // guild; any other is World.
    const MsgChanel channel = m_privateId != 0     ? MsgChanel::Private
                              : m_sendChannel == 2 ? MsgChanel::Guild
                                                   : MsgChanel::World;
    auto& user = *UserInfo::getInstance();
    // The level counts for World only. The text stays in the input, because the return comes
    // before it is cleared.
    if (channel == MsgChanel::World && user.getLevel() < kChatLevel) {
        alert(localized("chat_levelAlert", kChatLevel));
        return;
    }
    ChatModule::getInstance()->sendMessage(
        Message::create(channel, text, ownUserId(), user.getNickName(), m_privateId, m_privateNick, 0, 0));

    // The partner holds for one line; the next goes to the chosen channel again.
    m_privateId = 0;
    m_privateNick.clear();
    m_editBox->setText({});
    setText("sendChanelLabel", "");
    // Also keeps the line from going out twice: when the edit ends after a tap on the send button,
    // sendMsg() finds an empty label.
    setText("sendTextLabel", "");
    resetInputView();
    refreshSendChanelBtn();
    playSound("sound_button");
}

void ChatBottomUI::setPrivateTarget(UserId id, const std::string& nick) {
    // Id 0 and the player's own id leave the present partner in place.
    if (id != 0 && id != ownUserId()) {
        m_privateId = id;
        m_privateNick = nick;
        setText("sendChanelLabel", formatText("to %s:", nick));
        resetInputView();
    }
    refreshSendChanelBtn();
}

void ChatBottomUI::ChatToUser(engine::Object* payload) {
    const auto* partner = payloadAs<engine::Dictionary>(payload);
    if (!partner) return;
    setPrivateTarget(converStringToInt64(payloadText(partner->get("id"))), payloadText(partner->get("name")));
}

void ChatBottomUI::tapMsgCell(ChatMsgCell* cell) {
    const Message* line = cell->getMessage();
    if (!line || line->channel == MsgChanel::System) return;
    // A tap picks the other side of the line: the sender of someone else's, or the receiver of
    // one's own. Own lines to World or the guild carry receiver 0 and do nothing.
    if (!line->mine && line->senderId != 0) return setPrivateTarget(line->senderId, line->senderNick);
    if (line->mine && line->receiverId != 0) setPrivateTarget(line->receiverId, line->receiverNick);
}

void ChatBottomUI::tapToLabel() {
    m_privateId = 0;
    m_privateNick.clear();
    setText("sendChanelLabel", "");
    resetInputView();
    refreshSendChanelBtn();
}

// Follows the same order as the choice of channel in sendMsg(), so that the picture shows where
// the next line goes. Both must change together.
void ChatBottomUI::refreshSendChanelBtn() {
    auto* button = find<Button>("popButton");
    if (m_privateId != 0) {
        button->setPictures("chatPopBtn_private.png", "chatPopBtn_privatePress.png");
    } else if (m_sendChannel == 2) {
        button->setPictures("chatPopBtn_guild.png", "chatPopBtn_guildPress.png");
    } else {
        button->setPictures("chatPopBtn_world.png", "chatPopBtn_worldPress.png");
    }
}

void ChatBottomUI::selectFriend() {
    find("friendShieldCover")->setEnabled(true);
    find("friendBlock")->setPosition({0, m_inputBlock->position().y + inputHeight()});
    Widget* area = find("friendListBlock");
    // The list is made once, but its rows are built anew at each opening, from the friends of that
    // moment.
    if (!m_friendList) {
        m_friendList = ScrollView::create();
        m_friendList->setName("chatFriendList");
        m_friendList->setSize(area->size());
        area->addChild(m_friendList.get());
    }
    m_friendList->removeAllChildren();
    const auto& friends = FriendModule::getInstance()->getFriendArray();
    const float inner = static_cast<float>(friends.size()) * kFriendRowHeight;
    m_friendList->setInnerSize({area->size().width, std::max(inner, area->size().height)});
    // Rows hang from the top, even when they do not fill the area. Three friends in an area 300
    // high need 156, so the content stays at 300 and the rows stand at 248, 196 and 144.
    const float top = std::max(inner, area->size().height);
    for (std::size_t i = 0; i < friends.size(); ++i) {
        auto* row = Button::create("chatFrind_friendCellBtn.png", "chatFrind_friendCellBtnPress.png");
        row->setName("chatFriend");
        row->setAnchor({0, 0});
        row->setPosition({0, top - static_cast<float>(i + 1) * kFriendRowHeight});
        row->setTag(static_cast<int>(i));
        onTap(row, [this, i] { chooseAFriend(static_cast<int>(i)); });
        auto* name = Label::create(friends[i].nickName, kFriendFontSize);
        name->setAnchor({0, 0.5f});
        name->setPosition(kFriendNamePlace);
        row->addChild(name);
        m_friendList->addChild(row);
    }
    playSound("sound_open");
}

void ChatBottomUI::chooseAFriend(int index) {
    const auto& friends = FriendModule::getInstance()->getFriendArray();
    // The row carries only its number, and the friend array is read again here, so it may have
    // become shorter since the rows were built.
    if (index < 0 || index >= std::ssize(friends)) return;
    setPrivateTarget(friends[index].userId, friends[index].nickName);
    find("friendShieldCover")->setEnabled(false);
    playSound("sound_button");
}

void ChatBottomUI::closeFriend() {
    find("friendShieldCover")->setEnabled(false);
    playSound("sound_cancel");
}

void ChatBottomUI::popWorldBtnClick() {
    // Before tapToLabel(), which drops the private partner and redraws the channel button from
    // this value.
    m_sendChannel = 1;
    tapToLabel();
}

void ChatBottomUI::popGuildBtnClick() {
    // Shows a notice only; channel and partner stay as they are.
    alert(localized("strength_setWillOpen"));
}

void ChatBottomUI::gotoFriend() {
    playSound("sound_button");
    // Away from the home page the tap does nothing beyond the sound.
    if (!m_homeMode) return;
    find("friendShieldCover")->setEnabled(false);
    post(Event::HideKeyboard);
    goToModule(ModuleName::MODULE_FRIEND);
}

void ChatBottomUI::checkNewFriendsTips() {
    Widget* pop = find("popButton");
    Widget* friends = find("chatPop_friendBtn");
    for (Widget* button : {pop, friends}) {
        while (Node* old = button->childByName("tip")) old->removeFromParent();
    }
    auto* tips = TipsModule::getInstance();
    if (tips->getUnconfirmBuddies() == 0 && tips->getDonatedStaminas() == 0) return;
    for (const auto& [button, place] : {std::pair{pop, kPopBadgePlace}, std::pair{friends, kFriendBadgePlace}}) {
        auto* badge = ImageView::create("common_newTipsBack.png");
        badge->setName("tip");
        badge->setPosition(place);
        button->addChild(badge);
    }
}
