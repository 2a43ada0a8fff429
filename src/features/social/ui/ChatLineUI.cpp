/*
 * Keeps one cell on the newest accepted line and opens a full chat board from a tap. Lines arrive
 * through Event::ChatMessageAdded, and each accepted one replaces the cell. The tap adds a
 * ChatBottomUI beside the strip and slides its background in; the close button slides it out
 * again, and the board is dropped when that move ends. m_board is set from the opening until the
 * end of the closing move.
 */
#include "features/social/ui/ChatLineUI.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

using namespace engine::actions;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 2;
constexpr float kBoardRoom = 60;
constexpr std::uint8_t kBoardShade = 225;
constexpr float kCloseInset = 25;

}  // namespace

ChatLineUI::ChatLineUI() {
    setName("chatLineStrip");
    setSize(kSize);
    setBackgroundColor({0, 0, 0, 0});
    for (const char* sound : {"sound_leftSlide", "sound_rightSlide"})
        SoundController::getInstance()->preloadEffect(sound);
    observe(Event::ChatMessageAdded, [this](auto* payload) { showLine(payloadAs<Message>(payload)); });
    onTap(this, [this] { showChatModule(); });

    const auto& lines = ChatModule::getInstance()->getLines(ChatChanel::World);
    if (!lines.empty()) showLine(lines.back().get());
}

ChatLineUI::~ChatLineUI() {
    for (const char* sound : {"sound_leftSlide", "sound_rightSlide"})
        SoundController::getInstance()->unloadEffect(sound);
}

void ChatLineUI::showLine(Message* line) {
    if (!line) return;
    if (line->channel != MsgChanel::World && line->channel != MsgChanel::System &&
        line->channel != MsgChanel::Private) {
        return;
    }
    // The old cell has to leave the tree first, or two lines would be drawn over each other.
    if (m_cell) m_cell->removeFromParent();
    m_cell = ChatMsgCell::create(0);
    m_cell->setMessage(line);
    addChild(m_cell.get());
}

void ChatLineUI::showChatModule() {
    // During the half second of closing m_board is still set, so a tap then opens no second board.
    // The parent is needed because the board becomes a sibling, one z-order above the strip.
    if (m_board || !parent()) return;
    const float height = engine::designSize().height;
    m_board = ChatBottomUI::create(false, true, ChatChanel::World, height - kBoardRoom, false, 0);
    parent()->addChild(m_board.get(), zOrder() + 1);

    auto* background = m_board->find<Layout>("background");
    background->setBackgroundColor({0, 0, 0, kBoardShade});
    // Starts one design height away from its resting place at {0, 0}.
    background->setPosition({0, height});
    background->runAction(easeInOut(moveTo(kSlideSeconds, {}), kSlideRate));

    auto* close = Button::create("chat_closeN.png", "chat_closeS.png");
    close->setName("chatLineClose");
    close->setPosition({kCloseInset, height - kCloseInset});
    onTap(close, [this] { hideChatModule(); });
    background->addChild(close);
    playSound("sound_leftSlide");
}

void ChatLineUI::hideChatModule() {
    if (!m_board) return;
    Widget* background = m_board->find("background");
    background->runAction(sequence({easeInOut(moveTo(kSlideSeconds, {0, engine::designSize().height}), kSlideRate),
                                    call([this] { hideChatModuleDone(); })}));
    playSound("sound_rightSlide");
}

void ChatLineUI::hideChatModuleDone() {
    if (m_board) m_board->removeFromParent();
    m_board = nullptr;
}
