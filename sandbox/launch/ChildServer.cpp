/*
 * Starts the server program with pipes on its standard input and output, learns its ports from the
 * first line it prints, and later ends it or sends it test controls over HTTP. start() spawns the
 * child and waits in awaitReady, which writes the ports back into m_options, where address(),
 * webHost() and a later start() find them. The process id and the lifeline are set and cleared
 * together: both are -1 while there is no child, and stop() and kill() then do nothing.
 */
#include "sandbox/launch/ChildServer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <json/reader.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "sandbox/launch/ControlToken.h"

namespace sandbox {
namespace {

// Bounds the wait for each byte in readLine, and a whole request in control.
constexpr int patienceSeconds = 120;
// For a server to close its world once it is asked to stop. A sanitizer's report at its exit takes a while.
constexpr auto stopBound = std::chrono::seconds(10);
constexpr long httpOk = 200;

// Both ports are passed even when 0, or the child would take its own fixed defaults. An empty
// folder, seed or time is left out, so that the child's default holds.
std::vector<std::string> commandLine(const ChildServer::Options& options) {
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tarvel-sandbox");
    std::vector<std::string> words{options.program.empty() ? beside.string() : options.program, "--until-eof"};
    const auto add = [&](const char* name, const std::string& value) { words.insert(words.end(), {name, value}); };
    add("--port", std::to_string(options.port));
    add("--http-port", std::to_string(options.httpPort));
    if (!options.dataDir.empty()) add("--data-dir", options.dataDir);
    if (options.seed) add("--seed", std::to_string(*options.seed));
    if (options.frozenTime) add("--frozen-time", std::to_string(*options.frozenTime));
    if (options.veteran) words.push_back("--veteran");
    if (options.controls) words.push_back("--controls");
    return words;
}

// Ours, with the token in place of any that we were given.
std::vector<std::string> environmentWith(const std::string& token) {
    // Appended rather than joined with +, which GCC 12 misreads as a write out of bounds when optimising.
    std::string name = controlTokenVariable;
    // With the = sign, only this very variable is dropped, and not one whose name merely begins
    // the same.
    name += '=';
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with(name)) variables.emplace_back(*variable);
    }
    if (!token.empty()) variables.push_back(name + token);
    return variables;
}

// The pointers lead into the strings of words, which must outlive them unchanged. The null marks
// the end of the list for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Returns 0 or an errno value.
int spawn(std::vector<std::string> words, std::vector<std::string> variables, int input, int output, pid_t& process) {
    const auto arguments = pointersTo(words);
    const auto environment = pointersTo(variables);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by adddup2 stay open in the child, though the pipe ends themselves are
    // close-on-exec. The closefrom action then shuts everything from descriptor 3 up.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Reads one byte at a time up to and including the newline. At the end of the input, on an error
// or after 120 s without a byte it returns what has come so far, perhaps nothing, and awaitReady
// finds no ports in that.
std::string readLine(int descriptor) {
    std::string line;
    pollfd waiting{descriptor, POLLIN, 0};
    for (char letter = 0; letter != '\n'; line += letter) {
        int ready;
        do ready = poll(&waiting, 1, patienceSeconds * 1000);
        while (ready < 0 && errno == EINTR);
        if (ready <= 0 || read(descriptor, &letter, 1) != 1) break;
    }
    return line;
}

std::size_t appendTo(char* data, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

}  // namespace

// The token is made once, so a child restarted by start() takes the same one.
ChildServer::ChildServer(Options options)
    : m_options(std::move(options)), m_controlToken(m_options.controls ? newControlToken() : "") {
    start();
}

ChildServer::~ChildServer() {
    stop();
}

std::string ChildServer::address() const {
    return "127.0.0.1:" + std::to_string(port());
}

std::string ChildServer::webHost() const {
    return "http://127.0.0.1:" + std::to_string(httpPort());
}

void ChildServer::start() {
    // Makes start() a restart too: a child that still runs is ended first, before its id is
    // overwritten.
    stop();
    int input[2], output[2];
    // O_CLOEXEC keeps these ends out of other programs that this process starts. One that held a
    // copy of input[1] would keep the server from seeing its input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot start the local server: ") + std::strerror(errno));
    }
    const auto words = commandLine(m_options);
    pid_t process;
    const int error = spawn(words, environmentWith(m_controlToken), input[0], output[1], process);
    // The child has its own copies. If output[1] stayed open here, readLine would not see the
    // output end when the child dies early.
    close(input[0]);
    close(output[1]);
    if (error != 0) {
        close(input[1]);
        close(output[0]);
        throw std::runtime_error("cannot start " + words[0] + ": " + std::strerror(error) +
                                 "; build the target tarvel-sandbox");
    }
    // Set before the wait, so that kill() in awaitReady has a child to end and reap.
    m_process = process;
    m_lifeline = input[1];
    awaitReady(output[0]);
}

void ChildServer::awaitReady(int output) {
    const auto line = readLine(output);
    close(output);
    // With port 0 asked for, "ready port=41234 http-port=41235" stores 41234 and 41235, and a
    // restart asks for those. The format must match the line that serve() prints in main.cpp; text
    // after the second number is ignored.
    if (std::sscanf(line.c_str(), "ready port=%d http-port=%d", &m_options.port, &m_options.httpPort) == 2) return;
    // When the constructor is the caller, a throw means that the destructor does not run, so the
    // child must be ended here.
    kill();
    throw std::runtime_error("the local server did not come up; its own message is above");
}

void ChildServer::stop() {
    if (m_process < 0) return;
    ::kill(m_process, SIGTERM);
    const auto bound = std::chrono::steady_clock::now() + stopBound;
    // waitpid gives 0 while the child runs. Its id, once it has ended and is reaped, or an error
    // other than EINTR leaves the loop.
    for (int ended; (ended = waitpid(m_process, nullptr, WNOHANG)) == 0 || (ended < 0 && errno == EINTR);) {
        if (std::chrono::steady_clock::now() > bound) {
            // Its latest changes may be left in the world's log, or lost if they were never written there.
            std::fprintf(stderr, "The local server of %s did not stop within %lld s of being asked to: it is killed\n",
                         m_options.dataDir.c_str(), static_cast<long long>(stopBound.count()));
            return kill();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(m_lifeline);
    m_process = m_lifeline = -1;
}

void ChildServer::kill() {
    if (m_process < 0) return;
    ::kill(m_process, SIGKILL);
    while (waitpid(m_process, nullptr, 0) < 0 && errno == EINTR) continue;
    close(m_lifeline);
    m_process = m_lifeline = -1;
}

Json::Value ChildServer::control(const std::string& name, const Json::Value& arguments) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string token = controlTokenHeader;
    token += ": ";
    token += m_controlToken;
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), token.c_str()),
        curl_slist_free_all);
    const auto url = webHost() + "/control/" + name;
    const auto body = arguments.toStyledString();
    std::string text;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, long{patienceSeconds});
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    // curl keeps only the pointer, so body must live until the transfer is over.
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &text);
    // A failed transfer leaves curl's message in text, for the exception below to show.
    if (const auto error = curl_easy_perform(curl.get()); error != CURLE_OK) text = curl_easy_strerror(error);

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    Json::Value result;
    if (status != httpOk || !Json::Reader().parse(text, result)) {
        throw std::runtime_error("control \"" + name + "\" failed: " + text);
    }
    return result;
}

}  // namespace sandbox
