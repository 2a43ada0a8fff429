/*
 * Runs the game port on one asio loop: it accepts connections, cuts their bytes into frames for
 * the gateway, writes the answers back piece by piece and ticks the gateway. The handlers run on
 * the thread in run(), so they share state without locks, and other threads hand their work over
 * through call(). Unfinished handlers keep connections alive until the loop is destroyed, and a
 * dying connection still calls the gateway, so the gateway must outlive the server.
 */
#include "sandbox/transport/TcpServer.h"

#include <fmt/core.h>
#include <unistd.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <future>

#include "net/wire/TarvelPacket.h"
#include "sandbox/transport/Gateway.h"

namespace sandbox {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// A client that asks without ever reading is cut off here.
constexpr std::size_t mostUnsentBytes = 32 << 20;

// It lives as long as one of its reads or writes is pending.
class Connection : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Gateway& gateway)
        : m_socket(std::move(socket)), m_pause(m_socket.get_executor()), m_gateway(gateway) {
        std::error_code ignored;
        // Otherwise the system could hold small pieces back and join them, undoing the gateway's
        // split.
        m_socket.set_option(tcp::no_delay(true), ignored);
    }
    ~Connection() override { m_gateway.forget(*this); }

    void read() {
        m_socket.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](std::error_code error, auto size) {
            if (error) return self->close();
            self->m_received.append(self->m_chunk.data(), size);
            self->cutFrames();
            if (self->m_socket.is_open()) self->read();
        });
    }

    void send(std::string bytes, int pauseMs) override {
        if ((m_unsentBytes += bytes.size()) > mostUnsentBytes) return close();
        m_unsent.push_back({std::move(bytes), pauseMs});
        // The front piece stays queued until it is written, so a queue of one means that no write
        // is under way; otherwise the running one goes on to this piece.
        if (m_unsent.size() == 1) writeNext();
    }

    void close() override {
        std::error_code ignored;
        m_socket.close(ignored);
        // Wakes a waiting piece early; its write then fails on the closed socket, which ends the
        // chain and lets go of the connection.
        m_pause.cancel();
        m_gateway.forget(*this);
    }

private:
    struct Piece {
        std::string bytes;
        int pauseMs;
    };

    void cutFrames() {
        while (m_socket.is_open()) {
            const int size = tarvel::frameSize(m_received);
            // Checked before the rest is awaited, so an oversized frame is not gathered first. A
            // size of 0 waits for more bytes; with 50 received and a frame of 30, 20 stay for the
            // next round.
            if (size > tarvel::kMaxFrameSize) return close();
            if (size == 0 || size > std::ssize(m_received)) return;
            m_gateway.receive(*this, std::string_view(m_received).substr(0, size));
            m_received.erase(0, size);
        }
    }

    void writeNext() {
        if (m_unsent.empty()) return;
        if (m_unsent.front().pauseMs <= 0) return writeFront();
        // The pause starts when the piece reaches the front: with pauses of 500, 2 and 2 ms, the
        // second piece waits 2 ms after the first is written.
        m_pause.expires_after(m_unsent.front().pauseMs * 1ms);
        m_pause.async_wait([self = shared_from_this()](std::error_code) { self->writeFront(); });
    }

    void writeFront() {
        asio::async_write(m_socket, asio::buffer(m_unsent.front().bytes),
                          [self = shared_from_this()](std::error_code error, std::size_t size) {
                              if (error) return self->close();
                              self->m_unsentBytes -= size;
                              self->m_unsent.pop_front();
                              self->writeNext();
                          });
    }

    tcp::socket m_socket;
    asio::steady_timer m_pause;
    Gateway& m_gateway;
    std::array<char, 16384> m_chunk;
    std::string m_received;
    std::deque<Piece> m_unsent;
    std::size_t m_unsentBytes = 0;
};

}  // namespace

struct TcpServer::Loop {
    explicit Loop(int port) : acceptor(context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}) {}

    void accept(Gateway& gateway) {
        acceptor.async_accept([this, &gateway](std::error_code error, tcp::socket socket) {
            if (!error) std::make_shared<Connection>(std::move(socket), gateway)->read();
            accept(gateway);
        });
    }

    void tickEverySecond(Gateway& gateway) {
        // Set again only after a tick, so a slow one delays the next and ticks never pile up.
        ticker.expires_after(1s);
        ticker.async_wait([this, &gateway](std::error_code) {
            gateway.tick();
            tickEverySecond(gateway);
        });
    }

    void watchInput() {
        input.async_read_some(asio::buffer(inputChunk),
                              [this](std::error_code error, std::size_t) { error ? context.stop() : watchInput(); });
    }

    // Declared first, so that it is destroyed last: the members below use it.
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer ticker{context};
    asio::signal_set signals{context, SIGINT, SIGTERM};
    asio::posix::stream_descriptor input{context};
    std::array<char, 64> inputChunk;
};

TcpServer::TcpServer(int port) try : m_loop(std::make_unique<Loop>(port)) {
} catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}; choose another --port", port, error.what()));
}

TcpServer::~TcpServer() = default;

int TcpServer::port() const {
    return m_loop->acceptor.local_endpoint().port();
}

void TcpServer::stopWhenInputEnds() {
    // A duplicate, because the descriptor closes what it holds; this leaves standard input itself
    // open.
    m_loop->input.assign(dup(STDIN_FILENO));
    m_loop->watchInput();
}

void TcpServer::run(Gateway& gateway) {
    gateway.setAddress(fmt::format("127.0.0.1:{}", port()));
    m_loop->signals.async_wait([this](std::error_code, int) { m_loop->context.stop(); });
    m_loop->accept(gateway);
    m_loop->tickEverySecond(gateway);
    m_loop->context.run();
}

void TcpServer::stop() {
    m_loop->context.stop();
}

void TcpServer::call(const std::function<void()>& job) {
    std::packaged_task<void()> task(job);
    auto done = task.get_future();
    asio::post(m_loop->context, [task = std::move(task)]() mutable { task(); });
    // A stopped loop runs no more jobs, so a plain wait could last forever; get() rethrows what
    // the job threw. On the thread in run() this would wait for itself.
    while (done.wait_for(100ms) != std::future_status::ready) {
        if (m_loop->context.stopped()) throw std::runtime_error("the server is stopping");
    }
    done.get();
}

}  // namespace sandbox
