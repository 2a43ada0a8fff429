/*
 * Plays the server for a background statistics poster, and checks the handling of a long response
 * and the JSON wrapper apart from it. The poster test queues three lines first, then answers them
 * one by one: a dropped connection, a redirect, another dropped connection. Each queued line must
 * still arrive, in order.
 */
#include <gtest/gtest.h>

#include "net/JsonPackage.h"
#include "net/SelfStaticThread.h"
#include "tests/net/ScriptedPeer.h"

namespace {

// The request line and the body of the next HTTP request.
std::string readPost(ScriptedPeer& peer) {
    constexpr std::string_view kLengthHeader = "Content-Length: ";
    peer.accept();
    std::string request;
    peer.line().ReceiveLine(&request);
    std::size_t length = 0;
    // ReceiveLine leaves the line ending on, so the blank line that ends the headers reads as
    // "\r\n".
    for (std::string header; peer.line().ReceiveLine(&header) && header != "\r\n";) {
        if (header.starts_with(kLengthHeader)) length = std::stoul(header.substr(kLengthHeader.size()));
    }
    return request + peer.read(length);
}

TEST(Statistics, PostsInOrderAndGoesOnAfterAFailure) {
    ScriptedPeer peer;
    ScriptedPeer elsewhere;
    peer.listen();
    elsewhere.listen();
    setenv("no_proxy", "*", 1);
    SelfStaticThread poster("http://" + peer.address());
    poster.Start();
    poster.Run();
    for (const char* line : {"n=1", "n=2", "n=3"}) poster.AddAsyncData(line);

    const std::string requestLine = "POST /monitor/monitor.php HTTP/1.1\r\n";
    EXPECT_EQ(readPost(peer), requestLine + "n=1&debug=0");
    peer.hangUp();
    EXPECT_EQ(readPost(peer), requestLine + "n=2&debug=0");
    peer.write("HTTP/1.1 302 Found\r\nLocation: ftp://" + elsewhere.address() + "/\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(readPost(peer), requestLine + "n=3&debug=0");
    peer.hangUp();
    // Checked only after the third post has arrived, when the redirect answer to the second has
    // been dealt with.
    EXPECT_FALSE(elsewhere.hasCaller()) << "only http and https are followed";
}

TEST(Statistics, KeepsLittleOfALongResponse) {
    const std::string chunk(100'000, 'x');
    std::string kept;
    // The result counts the bytes offered, not the smaller number kept.
    EXPECT_EQ(SelfStaticThread::yytest(chunk.data(), 1, chunk.size(), &kept), chunk.size());
    EXPECT_LT(kept.size(), chunk.size());
}

TEST(JsonPackage, BuildsOneValueAndReadsAnother) {
    JsonPackage package;
    package.setKeyIntValue("a", 1);
    EXPECT_EQ(package.getJsonString(), "{\n   \"a\" : 1\n}\n");
    EXPECT_EQ(package.getJsonValue("a"), nullptr);

    package.setJson(R"({"old":1})");
    package.setJson(R"({"new":2.5})");
    // The second setJson replaces the first document, and an absent key reads as 0.
    EXPECT_EQ(package.getIntValue("old"), 0);
    EXPECT_EQ(package.getFloatValue("new"), 2.5f);
}

}  // namespace
