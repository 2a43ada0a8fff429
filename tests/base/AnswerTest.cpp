/*
 * Feeds answers to the reader and the acceptor, and posts payloads of several types to an
 * observer. Tips are not returned but arrive as posted events, so an observer has to be listening
 * before the calls. Each round starts with an empty list.
 */
#include "base/Answer.h"

#include <gmock/gmock.h>

#include "base/Notifications.h"

namespace {

using testing::ElementsAre;

TEST(Answer, OnlyARefusalShowsATip) {
    struct Case {
        const char* text;
        MissingRet missingRet;
        bool accepted;
        std::vector<int> tips;
    };
    // A ret that is present decides by itself: 0 passes under Fails and 267 is refused under
    // Succeeds. Unparsable text is refused silently.
    for (const auto& [text, missingRet, accepted, wantedTips] : {
             Case{R"({"ret":0})", MissingRet::Fails, true, {}},
             Case{R"({"ret":267})", MissingRet::Succeeds, false, {267}},
             Case{"{}", MissingRet::Succeeds, true, {}},
             Case{"{}", MissingRet::Fails, false, {1}},
             Case{"{ret:1}", MissingRet::Succeeds, false, {}},
         }) {
        std::vector<int> tips;
        Observer scene;
        scene.observe(Event::ErrorTip, [&](auto* payload) { tips.push_back(payloadInt(payload)); });

        const engine::String payload(text);
        readAnswer(&payload, missingRet);
        // Both calls have run by now, so 267 must come once from the two together.
        EXPECT_EQ(acceptAnswer(&payload, missingRet).has_value(), accepted) << text;
        EXPECT_EQ(tips, wantedTips) << text;
    }
    const engine::Integer notText(0);
    EXPECT_FALSE(acceptAnswer(&notText, MissingRet::Succeeds));
    EXPECT_FALSE(acceptAnswer(nullptr, MissingRet::Succeeds));
}

TEST(Notifications, APayloadIsReadOnlyAsItsOwnType) {
    std::vector<std::string> seen;
    Observer observer;
    observer.observe(Event::TextTip, [&](auto* payload) {
        seen.push_back(payloadText(payload) + "|" + std::to_string(payloadInt(payload, -1)) +
                       (payloadBool(payload) ? "!" : ""));
    });
    post(Event::TextTip, "text");
    post(Event::TextTip, 0);
    post(Event::TextTip, true);
    post(NotificationId(10109));
    observer.stopObserving(Event::TextTip);
    post(Event::TextTip);
    // Five posts leave four entries, as the last comes after stopObserving. The bare number 10109
    // reaches the TextTip observer, and true reads as -1, not 1.
    EXPECT_THAT(seen, ElementsAre("text|-1", "|0", "|-1!", "|-1"));
}

}  // namespace
