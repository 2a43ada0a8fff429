/*
 * Turns a Message into two overlapping labels and sizes the cell to fit them. setMessage() stores
 * the line and runs startWork(), which asks lookOf() for the tag, the colours and the words before
 * the text. It then fills both labels and measures the content label to get the cell's height.
 */
#include "features/social/ui/ChatMsgCell.h"

#include "base/Client.h"
#include "base/Format.h"
#include "base/TextColour.h"
#include "data/tables/LocalizedStrings.h"

namespace {

constexpr float kFontSize = 18;
constexpr float kMargin = 6;

struct Look {
    const char* tagKey = nullptr;
    TextColour::COLOR_NAME tagColour = TextColour::WHITE;
    std::optional<TextColour::COLOR_NAME> contentColour;  // else by who speaks
    std::string prefix;
};

// Each prefix starts with a bracketed blank, which leaves room for the tag label drawn over it. A
// channel without a case gives an empty Look: no tag and no prefix, just the text.
Look lookOf(const Message& line) {
    using enum TextColour::COLOR_NAME;
    const std::string blank = localized("chat_blank");
    const auto said = [&](const char* key, TextColour::COLOR_NAME colour) {
        return Look{key, colour, std::nullopt, formatText("[%s] %s:", blank, line.senderNick)};
    };
    switch (line.channel) {
        case MsgChanel::World: return said("chat_world", BLUE);
        case MsgChanel::System: return {"chat_system", YELLOW, YELLOW, formatText("[%s] ", blank)};
        case MsgChanel::Private:
            // A sender id of 0 marks a notice on the private channel, so it names no speaker and
            // is tagged chat_noti.
            if (line.senderId == 0) return {"chat_noti", ORANGE, YELLOW, formatText("[%s] ", blank)};
            if (line.mine) {
                return {"chat_private", PURPLE, PURPLE_SELF, formatText("[%s]to %s:", blank, line.receiverNick)};
            }
            return {"chat_private", PURPLE, PURPLE, formatText("[%s]from %s:", blank, line.senderNick)};
        case MsgChanel::Alliance: return said("chat_alliance", GREEN);
        case MsgChanel::Tavern: return said("chat_tavern", ORANGE);
        case MsgChanel::Guild: return said("chat_ass", GREEN);
        case MsgChanel::HelpTip: {
            auto look = said("chat_helper", PINK);
            look.contentColour = PINK;
            return look;
        }
    }
    return {};
}

}  // namespace

ChatMsgCell::ChatMsgCell(float width) : m_width(width) {
    m_tag = Label::create({}, kFontSize, getLocalFontName());
    m_tag->setName("tagLabel");
    m_content = Label::create({}, kFontSize, getLocalFontName());
    m_content->setName("contentLabel");
    for (Label* label : {m_content.get(), m_tag.get()}) {
        label->setAnchor({0, 1});
        label->setAlignment(engine::ui::Align::Left);
        addChild(label);
    }
}

void ChatMsgCell::setMessage(Message* line) {
    m_message = line;
    startWork();
}

void ChatMsgCell::startWork() {
    if (!m_message) return;
    const Message& line = *m_message;
    const Look look = lookOf(line);
    // Used when the look sets no content colour, as for world or guild lines: green for the
    // player's own, white for others.
    const auto own = line.mine ? TextColour::GREEN : TextColour::WHITE;
    m_content->setColor(TextColour::getColour(look.contentColour.value_or(own)));
    m_tag->setColor(TextColour::getColour(look.tagColour));
    m_tag->setText(look.tagKey ? localized(look.tagKey) : std::string());
    m_content->setText(formatText("%s%s", look.prefix, line.text));

    setAnchor({0, 0});
    // A width of 300 leaves 288 for the text. A width of 0 would give -12, so it is held at 0,
    // which sets no wrapping width.
    m_content->setArea({m_width - 2 * kMargin > 0 ? m_width - 2 * kMargin : 0, 0});
    // Measured after the text and area are set, since both decide it. A text 22 high gives a cell
    // of 28 with the labels' top edge at 25, so 3 stay free above and below.
    const float height = m_content->size().height + kMargin;
    setSize({m_width, height});
    for (Label* label : {m_content.get(), m_tag.get()}) label->setPosition({kMargin, height - kMargin / 2});
}
