#include "sandbox/transport/WebServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "sandbox/core/JsonText.h"
#include "sandbox/launch/ControlToken.h"

namespace sandbox {
namespace {

constexpr int badRequest = 400;
constexpr int forbidden = 403;
constexpr std::size_t largestBody = 16 << 20;
constexpr const char* loopback = "127.0.0.1";
constexpr int defaultHttpPort = 80;  // which the Host header leaves out

// Takes as long whatever the offered token has in common with the right one.
bool sameToken(const std::string& offered, const std::string& token) {
    unsigned char difference = offered.size() == token.size() ? 0 : 1;
    for (std::size_t i = 0; i < token.size(); ++i)
        difference |= static_cast<unsigned char>(token[i] ^ (i < offered.size() ? offered[i] : '\0'));
    return difference == 0;
}

// A page whose own host name has been pointed at this machine sends that name, so a control must name the loopback
// itself, with this server's port.
bool namesThisServer(std::string host, int port) {
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto withPort = [&](std::string name) { return name += ':' + std::to_string(port); };
    return std::ranges::any_of(
        std::initializer_list<const char*>{loopback, "localhost", "[::1]"},
        [&](const char* name) { return host == withPort(name) || (port == defaultHttpPort && host == name); });
}

void respond(httplib::Response& response, const WebPages::Page& page) {
    response.status = page.status;
    response.set_content(page.body, page.type);
}

}  // namespace

WebServer::WebServer(int port, Control control, std::string controlToken)
    : m_control(std::move(control)),
      m_controlToken(std::move(controlToken)),
      m_server(std::make_unique<httplib::Server>()) {
    if (m_control && m_controlToken.size() < shortestControlToken) {
        throw std::invalid_argument(
            fmt::format("test controls need a token of {} characters or more", shortestControlToken));
    }
    if (m_control) {
        m_server->Post(R"(/control/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            if (!namesThisServer(request.get_header_value("Host"), m_port)) {
                return respond(response,
                               {forbidden, "a control must be sent to 127.0.0.1 or localhost, with its port"});
            }
            if (!sameToken(request.get_header_value(controlTokenHeader), m_controlToken)) {
                return respond(response, {forbidden, "a control needs the token that this server was started with"});
            }
            // A page in a browser cannot send this type to another origin.
            const bool isJson = request.get_header_value("Content-Type") == "application/json";
            respond(response, isJson ? runControl(request.matches[1], request.body)
                                     : WebPages::Page{badRequest, "Content-Type must be application/json"});
        });
    }
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        respond(response, m_pages.get(request.path, request.get_param_value("version")));
    });
    m_server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        respond(response, m_pages.post(request.path, request.body));
    });
    listen(port);
}

WebServer::~WebServer() {
    m_server->stop();
    m_thread.join();
}

void WebServer::listen(int port) {
    m_server->new_task_queue = [] { return new httplib::ThreadPool(workers); };
    m_server->set_keep_alive_max_count(1);
    // A connection that is silent, before its request or in the middle of one, ends soon and frees its thread.
    m_server->set_keep_alive_timeout(silenceTimeout.count());
    m_server->set_read_timeout(silenceTimeout);
    m_server->set_payload_max_length(largestBody);
    m_server->set_tcp_nodelay(true);
    // The library's default would let two servers share one port.
    m_server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    m_port = port == 0 ? m_server->bind_to_any_port(loopback) : m_server->bind_to_port(loopback, port) ? port : -1;
    if (m_port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}; choose another --http-port", port));
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() does nothing until then.
    while (!m_server->is_running()) std::this_thread::yield();
}

WebPages::Page WebServer::runControl(const std::string& name, const std::string& body) {
    const auto arguments = json::parse(body);
    if (!arguments) return {badRequest, "the body is not JSON"};
    try {
        const auto result = m_pages.control(name, *arguments);
        return {.body = compactText(result ? *result : m_control(name, *arguments)), .type = "application/json"};
    } catch (const std::exception& error) {
        return {badRequest, error.what()};
    }
}

}  // namespace sandbox
