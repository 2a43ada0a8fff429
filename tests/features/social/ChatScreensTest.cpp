/*
 * Runs the chat widgets inside a logged-in game session, feeding them messages and reading text,
 * colours and positions back from the scene. Some messages go straight into a cell, the others
 * through the shared ChatModule, whose lines the strip, the banner and the board all work with.
 * The second fixture builds on the first: it empties the module and opens a board in a popup, so
 * its tests count lines from zero. Wherever a widget slides or scrolls, the test has to advance
 * the game's clock before it looks.
 */
#include <gmock/gmock.h>

#include "base/TextColour.h"
#include "data/tables/LocalizedStrings.h"
#include "features/social/model/ChatModule.h"
#include "features/social/ui/ChatLineUI.h"
#include "features/social/ui/ChatMsgCell.h"
#include "features/social/ui/HelperBanner.h"
#include "scene/SceneController.h"
#include "tools/drive/Session.h"

namespace {

class ChatScreens : public testing::Test {
protected:
    // Members are initialised before the constructor body runs, so the session already exists here
    // although it is declared last.
    ChatScreens() { game.login(); }

    static ChatModule& chat() { return *ChatModule::getInstance(); }
    static Color3 colour(TextColour::COLOR_NAME name) { return TextColour::getColour(name); }

    drive::Session game{{.veteran = true}};
};

TEST_F(ChatScreens, ACellColoursItsLineByChannelAndSpeaker) {
    const UserId me = ownUserId();
    const std::string blank = localized("chat_blank");
    struct Case {
        Message* line;
        std::string content;
        Color3 contentColour;
        std::string tag;
    };
    // Private lines are read from the player's own side: with me as sender the line says "to Ann"
    // in the self colour, with me as receiver it says "from Ann". Sender 0 with no name turns a
    // private line into a yellow notice with its own tag. Channel value 9 falls back to the bare
    // text in white, without prefix or tag.
    const Case cases[] = {
        {Message::create(MsgChanel::World, "hi", me, "Me"), "[" + blank + "] Me:hi", colour(TextColour::GREEN),
         localized("chat_world")},
        {Message::create(MsgChanel::World, "hi", 7, "Ann"), "[" + blank + "] Ann:hi", colour(TextColour::WHITE),
         localized("chat_world")},
        {Message::create(MsgChanel::Private, "psst", me, "Me", 7, "Ann"), "[" + blank + "]to Ann:psst",
         colour(TextColour::PURPLE_SELF), localized("chat_private")},
        {Message::create(MsgChanel::Private, "psst", 7, "Ann", me, "Me"), "[" + blank + "]from Ann:psst",
         colour(TextColour::PURPLE), localized("chat_private")},
        {Message::create(MsgChanel::Private, "Mind the gap.", 0, {}), "[" + blank + "] Mind the gap.",
         colour(TextColour::YELLOW), localized("chat_noti")},
        {Message::create(static_cast<MsgChanel>(9), "odd", 7, "Ann"), "odd", colour(TextColour::WHITE), ""},
    };

    auto* cell = ChatMsgCell::create(300);
    game.get(":HomeScene")->addChild(cell);
    // One cell takes all the cases in turn, so anything left over from the message before shows as
    // a mismatch. The last case, for example, must clear the tag that the notice has just set.
    for (const auto& [line, content, contentColour, tag] : cases) {
        cell->setMessage(line);  // the same cell, reused
        EXPECT_EQ(cell->find("contentLabel")->text(), content);
        EXPECT_EQ(cell->find("contentLabel")->color(), contentColour) << content;
        EXPECT_EQ(cell->find("tagLabel")->text(), tag);
    }

    // The 200 characters hold no space, so the cell made with 300 has to break inside a word. The
    // cell made with 0 gets the same message, and the first must come out more than twice as high.
    cell->setMessage(Message::create(MsgChanel::World, std::string(200, 'x'), 7, "Ann"));
    const float wrapped = cell->size().height;
    auto* single = ChatMsgCell::create(0);
    game.get(":HomeScene")->addChild(single);
    single->setMessage(cell->getMessage());
    EXPECT_GT(wrapped, 2 * single->size().height);
}

TEST_F(ChatScreens, TheStripShowsTheNewestLineAndSlidesABoardIn) {
    // This line is added before the strip exists, so the strip has to fetch the newest line when
    // it is created and can't rely on being told of new ones.
    chat().addMessage(Message::create(MsgChanel::World, "before the strip", 7, "Ann"));
    auto* layer = Screen::create();
    openPopup(layer);
    auto* strip = ChatLineUI::create();
    strip->setPosition({0, 600});
    layer->addChild(strip);
    EXPECT_TRUE(game.visible("chatLineStrip/~before the strip"));

    // Guild lines stay off the strip. The system line after it shows that the strip still follows
    // the module and did not simply stop updating.
    chat().addMessage(Message::create(MsgChanel::Guild, "a guild line", 7, "Ann"));
    EXPECT_FALSE(game.visible("chatLineStrip/~a guild line"));
    chat().addMessage(Message::create(MsgChanel::System, "the system speaks", 0, {}));
    EXPECT_TRUE(game.visible("chatLineStrip/~the system speaks"));

    game.tap("chatLineStrip");
    // The board slides in, and 0.6 seconds are enough for it to count as open.
    game.advance(0.6f);
    ASSERT_NE(strip->board(), nullptr);
    EXPECT_TRUE(strip->board()->isOpen());
    game.tap("chatLineClose");
    game.advance(0.6f);
    // The strip gives up its board once the slide out is over, so a pointer taken from board()
    // must not be used after a close.
    EXPECT_EQ(strip->board(), nullptr);
}

TEST_F(ChatScreens, TheBannerScrollsItsTextsInTurnAndPutsTipsInTheChat) {
    auto* banner = HelperBanner::create();
    game.get(":HomePageUI")->addChild(banner);
    banner->startWork();
    banner->setTips({"Upgrade all five pieces evenly."});
    // The tip reaches the chat during a frame, so one has to pass before the list is read. It is
    // filed among the World lines but keeps its own channel, HelpTip, by which it is counted
    // below.
    game.frame();
    EXPECT_EQ(chat().getLines(ChatChanel::World).back()->channel, MsgChanel::HelpTip);
    EXPECT_EQ(chat().getLines(ChatChanel::World).back()->senderNick, localized("chat_helperName"));

    // Both texts are queued before the next frame; the first one added is shown first and the
    // second waits for its turn.
    banner->addInfoText("The first notice", colour(TextColour::YELLOW));
    banner->addInfoText("The second notice", colour(TextColour::GREEN));
    game.frame();
    EXPECT_TRUE(banner->isShowing());
    EXPECT_EQ(game.text("helperLabel"), "The first notice");

    // 640 points of strip and the label's width at 50 points a second, after half a second of sliding in.
    const float pass = 0.5f + (640 + static_cast<Widget*>(game.get("helperLabel"))->size().width) / 50;
    // With a label 100 points wide, a pass takes 0.5 + 740 / 50 = 15.3 seconds. The extra 0.1
    // moves the clock just beyond the change to the second text.
    game.advance(pass + 0.1f);
    EXPECT_EQ(game.text("helperLabel"), "The second notice");
    EXPECT_FLOAT_EQ(game.get("helperStrip")->position().y, 960 - 40) << "the strip stays in view between texts";

    const auto tips = [] {
        return std::ranges::count(chat().getLines(ChatChanel::World), MsgChanel::HelpTip,
                                  [](const auto& line) { return line->channel; });
    };
    // An empty list takes the tips away. The tips already in the chat stay there, so the count is
    // compared with the one taken now and not with zero.
    banner->setTips({});
    const auto before = tips();
    // The wait is also long enough for the second notice to scroll out, which is why the banner
    // must be hidden afterwards.
    game.advance(130);
    EXPECT_EQ(tips(), before) << "no tips, no lines";
    EXPECT_FALSE(banner->isShowing());
}

}  // namespace

namespace {

class ChatBoard : public ChatScreens {
protected:
    ChatBoard() {
        // The module is a singleton and may hold lines from before this fixture, which would upset
        // the cell counts and the search by text.
        chat().clearAllMegs();
        auto* layer = Screen::create();
        openPopup(layer);
        board = ChatBottomUI::create(false, false, ChatChanel::World, 550, false, 0);
        layer->addChild(board);
        // The frame lets the new board settle before a test taps at world positions.
        game.frame();
    }

    // Collects the message cells of the scroll view in the order of its children and skips widgets
    // of other types.
    std::vector<ChatMsgCell*> cells() {
        std::vector<ChatMsgCell*> found;
        for (Widget* cell : board->find<ScrollView>("msgScrollView")->inner()->widgets()) {
            if (auto* line = dynamic_cast<ChatMsgCell*>(cell)) found.push_back(line);
        }
        return found;
    }
    // Taps the centre of the first cell whose message has exactly this text. FAIL returns without
    // a value, so this has to be a void function, and a missing line fails the test without
    // stopping the caller.
    void tapLine(const std::string& text) {
        for (ChatMsgCell* cell : cells()) {
            if (cell->getMessage()->text == text) return game.tapAt(cell->worldCenter());
        }
        FAIL() << "no line " << text;
    }

    ChatBottomUI* board;
};

TEST_F(ChatBoard, ATappedLineChoosesWhoHearsTheNextOne) {
    const UserId me = ownUserId();
    chat().addMessage(Message::create(MsgChanel::World, "mine", me, "Me"));
    chat().addMessage(Message::create(MsgChanel::System, "news", 0, {}));
    chat().addMessage(Message::create(MsgChanel::World, "theirs", 7, "Ann"));
    chat().addMessage(Message::create(MsgChanel::Private, "whispered", me, "Me", 8, "Bob"));
    game.frame();

    // Target 0 means that nobody is chosen. The player's own public line and a system line have no
    // one else to whisper to, so tapping them leaves it at 0.
    for (const char* untargeted : {"mine", "news"}) {
        tapLine(untargeted);
        EXPECT_EQ(board->privateTarget(), 0u) << untargeted;
    }
    tapLine("theirs");
    EXPECT_EQ(board->privateTarget(), 7u);
    EXPECT_EQ(board->find("sendChanelLabel")->text(), "to Ann:");
    // The player wrote this line, so the target is its receiver, Bob with id 8, and not its
    // sender.
    tapLine("whispered");
    EXPECT_EQ(board->privateTarget(), 8u);
    // Tapping the label that names the target drops the target again.
    game.tapAt(board->find("sendChanelLabel")->worldCenter());
    EXPECT_EQ(board->privateTarget(), 0u);
}

TEST_F(ChatBoard, TheGuildTabReloadsOnlyForItsOwnLines) {
    game.tapAt(board->find("tabGuild")->worldCenter());
    EXPECT_EQ(board->currentTab(), ChatChanel::Guild);
    chat().addMessage(Message::create(MsgChanel::World, "world", 7, "Ann"));
    // No frame passes between adding a line and looking, so the board has to react while the
    // message is being added. The World line must leave the guild tab empty.
    EXPECT_TRUE(cells().empty());
    // A private line does show on the guild tab, which proves that the tab was listening all
    // along.
    chat().addMessage(Message::create(MsgChanel::Private, "whisper", 7, "Ann", ownUserId(), "Me"));
    // The assertion stops the test here if the list is empty, since the next line reads its first
    // cell.
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_EQ(cells()[0]->getMessage()->text, "whisper");
}

}  // namespace
