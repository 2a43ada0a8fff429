#include <gmock/gmock.h>

#include <future>

#include "net/socket/DatagramSocket.h"
#include "net/socket/StreamSocketDriver.h"
#include "tests/net/ScriptedPeer.h"

namespace {

using namespace std::chrono_literals;
using tarvel::StreamSocketDriver;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(IPAddress, ParsesAndClassifies) {
    EXPECT_EQ(IPAddress("0x7f.010.0.255").ToString(), "127.8.0.255");
    for (const char* text : {"", "1.2.3", "1.2.3.4x", "1.2.3.4.5", "1.2.3.256", "1.2.-3.4", "1.2.-0.4", "1..3.4",
                             " 1.2.3.4", "+1.2.3.4", "1. 2.3.4"}) {
        EXPECT_FALSE(IPAddress().Assign(text)) << text;
    }
    EXPECT_THAT([] { IPAddress("x"); }, ThrowsMessage<std::runtime_error>("Invalid IP Address: x"));

    for (const char* text : {"10.0.0.1", "172.16.0.1", "172.31.0.1", "192.168.0.1"}) {
        EXPECT_TRUE(IPAddress(text).IsPrivate()) << text;
    }
    EXPECT_TRUE(IPAddress("172.32.0.1").IsPublic());
    EXPECT_TRUE(IPAddress("169.254.0.1").IsLinkLocal());
    EXPECT_FALSE(IPAddress("127.9.9.9").IsPublic());
    EXPECT_LT(IPAddress("1.0.0.255"), IPAddress("2.0.0.0"));

    std::vector<IPAddress> local{IPAddress("127.0.0.1")};
    ASSERT_TRUE(IPAddress::GetLocalList(&local));
    EXPECT_TRUE(std::ranges::none_of(local, &IPAddress::IsLoopback));
}

TEST(SocketAddress, ConvertsBetweenTextAndKinds) {
    const SocketAddressInet4 inet4("1.2.3.4:65616");
    EXPECT_EQ(inet4.ToString(), "1.2.3.4:80");
    EXPECT_EQ(inet4.Compare(SocketAddressInet4("1.2.3.4", 70)), 10);
    EXPECT_EQ(inet4.Compare(SocketAddressInet4("1.2.3.5:1")), -1);
    for (const char* text : {"1.2.3.4", "1.2.3.4:", "1.2.3.4:80x", "host:80"}) {
        EXPECT_FALSE(SocketAddressInet().Parse(text)) << text;
    }

    SocketAddressStorage storage;
    for (const std::string text : {"1.2.3.4:80", "/tmp/socket", "@/abstract"}) {
        EXPECT_TRUE(storage.Parse(text));
        EXPECT_EQ(storage.ToString(), text);
    }
    EXPECT_EQ(storage.Length(), 12U);
    EXPECT_FALSE(storage.SetLength(129));
    EXPECT_FALSE(SocketAddressUnix().Parse("relative"));
    EXPECT_TRUE(SocketAddressUnix().Parse(std::string(107, '/')));
    EXPECT_FALSE(SocketAddressUnix().Parse(std::string(108, '/')));

    SocketAddressInet inet;
    EXPECT_THAT([&] { inet = storage; },
                ThrowsMessage<std::runtime_error>("SocketAddress: Can't copy from @/abstract"));
    inet = inet4;
    EXPECT_EQ(inet.GetPort(), 80);
    inet = SocketAddressInet6();
    EXPECT_EQ(inet.Length(), 28U);
}

TEST(StreamSocket, ConnectsAndReadsLinesAndReportsAnEarlyClose) {
    ScriptedPeer peer;
    const SocketAddressInet address(peer.address());
    EXPECT_THAT([&] { ListenerSocket{address}; }, ThrowsMessage<std::runtime_error>("Can't bind to " + peer.address()));

    StreamSocket socket;
    socket.Create();
    EXPECT_FALSE(socket.Connect(address, 5000));
    EXPECT_EQ(Socket::GetLastError(), ECONNREFUSED);
    bool blocking = false;
    EXPECT_TRUE(socket.GetBlocking(&blocking) && blocking);

    peer.listen();
    socket.Create();
    ASSERT_TRUE(socket.Connect(address, 30000));
    EXPECT_TRUE(socket.SetTcpKeepAliveOption(60, 10, 3));
    EXPECT_FALSE(socket.WaitReadable(1ms));
    peer.accept();
    peer.write("first line\nsecond\nno end in sight");
    peer.hangUp();

    std::string line;
    EXPECT_TRUE(socket.ReceiveLine(&line, 4));
    EXPECT_EQ(line, "first line\n");
    char buffer[32];
    std::size_t count = 0;
    EXPECT_TRUE(socket.ReceiveLine(buffer, sizeof buffer, &count));
    EXPECT_EQ(std::string(buffer, count), "second\n");
    EXPECT_FALSE(socket.ReceiveLine(buffer, 7, &count));
    EXPECT_FALSE(socket.ReceiveAll(buffer, sizeof buffer, &count));
    EXPECT_EQ(Socket::GetLastError(), ECONNRESET);
    EXPECT_EQ(std::string(buffer, count), "in sight");
}

TEST(DatagramSocket, TellsWhoSent) {
    DatagramSocket socket(AF_INET, 0);
    SocketAddressInet4 address("127.0.0.1:0");
    ASSERT_TRUE(socket.Bind(address) && socket.GetLocalAddress(&address));

    char buffer[8];
    std::size_t count = 0;
    SocketAddressStorage sender;
    ASSERT_TRUE(socket.SendTo("ping", 4, address, &count));
    ASSERT_TRUE(socket.ReceiveFrom(buffer, sizeof buffer, &count, &sender));
    EXPECT_EQ(std::string(buffer, count), "ping");
    EXPECT_EQ(sender.ToString(), address.ToString());
    EXPECT_THROW(DatagramSocket(-1, 0), SocketError);
}

// Frames here are seven decimal digits giving the frame's size, then anything.
class DriverTest : public testing::Test {
public:
    int size(const char* data, unsigned length) { return length < 7 ? 0 : std::stoi(std::string(data, 7)); }
    void receive(const char* frame, unsigned length) { frames.emplace_back(frame, length); }
    void fail(int code) { error.set_value(code); }  // throws on a second call
    void connected(bool ok) { connection.set_value(ok); }

protected:
    void connect() {
        ASSERT_TRUE(driver.Init(NewPermanentClosure(this, &DriverTest::size),
                                NewPermanentClosure(this, &DriverTest::receive),
                                NewPermanentClosure(this, &DriverTest::fail)));
        peer.listen();
        ASSERT_TRUE(driver.AsyncConnect(peer.address(), 30000, onConnected.get()));
        ASSERT_TRUE(connection.get_future().get());
        driver.Run();
        peer.accept();
    }

    ScriptedPeer peer;
    std::vector<std::string> frames;
    std::promise<int> error;
    std::promise<bool> connection;
    std::unique_ptr<StreamSocketDriver::ConnectClosure> onConnected = NewPermanentClosure(this, &DriverTest::connected);
    StreamSocketDriver driver;
};

TEST_F(DriverTest, CutsFramesWhereverTheBytesWereSplit) {
    tarvel::FrameBuffer buffer(20, NewPermanentClosure(this, &DriverTest::size),
                               NewPermanentClosure(this, &DriverTest::receive));
    const auto feed = [&](std::string_view bytes) {
        buffer.commit(bytes.copy(buffer.freeSpace().data(), buffer.freeSpace().size()));
        return buffer.SplitAndIndicatePackets();
    };
    EXPECT_EQ(feed("0000008a0000007000"), 2);
    EXPECT_EQ(feed("0010b"), 0);
    EXPECT_EQ(feed("cd"), 1);
    EXPECT_THAT(frames, ElementsAre("0000008a", "0000007", "0000010bcd"));
    EXPECT_EQ(feed("-000001"), tarvel::FrameBuffer::kOversize);
}

TEST_F(DriverTest, TakesTheLargestFrameAndRefusesOneByteMore) {
    connect();
    peer.write("2048000" + std::string(2'048'000 - 7, 'x') + "2048001");
    EXPECT_EQ(error.get_future().get(), StreamSocketDriver::kFrameTooLarge);
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0].size(), 2'048'000U);
}

TEST_F(DriverTest, ReportsThePeerClosing) {
    connect();
    peer.hangUp();
    EXPECT_EQ(error.get_future().get(), StreamSocketDriver::kConnectionClosed);
}

TEST_F(DriverTest, AWriteToAPeerThatDoesNotReadEndsShortAndClosingIsNoError) {
    connect();
    const std::string huge(64 << 20, 'x');
    const int written = driver.SendData(huge.data(), huge.size(), 20);
    EXPECT_GT(written, 0);
    EXPECT_LT(written, std::ssize(huge));

    driver.Uninit();
    EXPECT_EQ(error.get_future().wait_for(0s), std::future_status::timeout);
    EXPECT_EQ(driver.SendData("x", 1, 20), -1);
}

TEST_F(DriverTest, LeavesASelfDeletingClosureWithTheCaller) {
    using Once = MethodClosure_Arg1_Bind0<true, void, DriverTest, DriverTest, int>;
    std::unique_ptr<StreamSocketDriver::ErrorClosure> once = std::make_unique<Once>(this, &DriverTest::fail);
    EXPECT_FALSE(driver.Init(NewPermanentClosure(this, &DriverTest::size),
                             NewPermanentClosure(this, &DriverTest::receive), std::move(once)));
    EXPECT_NE(once, nullptr);
}

}  // namespace
