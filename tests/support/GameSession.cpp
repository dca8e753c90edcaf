#include "support/GameSession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/RunGame.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

// Signals map to negative numbers so they cannot be mistaken for an exit code, which is 0 to 255:
// a game that exits with 2 gives 2, one ended by SIGKILL gives -9.
int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1;
}
} // namespace

GameSession::GameSession(const std::string& dataDir, unsigned seed, const std::vector<std::string>& extraArgs,
                         const Launch& launch) {
    // A game that died must fail the test through write()'s EPIPE, not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    dir_ = freshTempDir("session");
    errPath_ = (fs::path(dir_) / "stderr.txt").string();

    // Index 0 is the read end, index 1 the write end. O_CLOEXEC closes these descriptors in the
    // game at exec, while the dup2 copies made below stay open. If the game inherited toGame[1],
    // it would not see end of file when the session closes its input.
    int toGame[2], fromGame[2];
    if (pipe2(toGame, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    if (pipe2(fromGame, O_CLOEXEC) != 0) {
        ::close(toGame[0]);
        ::close(toGame[1]);
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    }

    // The prefix goes first, so its program becomes argv[0] and receives the game's path and
    // arguments as its own.
    std::vector<std::string> args = launch.prefix;
    // The long forms of the kill test and the soak run another build of the game.
    const char* other = std::getenv("NUMZO_GAME");
    // An empty NUMZO_GAME counts as unset.
    args.push_back(other && *other ? other : NUMZO_BINARY);
    if (!launch.window) args.push_back("--headless");
    for (const char* a : {"--script", "-", "--data-dir"}) args.push_back(a);
    args.insert(args.end(), {dataDir, "--seed", std::to_string(seed), "--ads", "never"});
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change between here and the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The caller's display and sound settings must not reach a headless game.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("SDL_VIDEODRIVER=", 0) != 0 && v.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(v);
    }
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    // The launch's own values win over the caller's.
    for (const std::string& own : launch.environment) {
        // The name keeps its '=', so an own FOO=1 replaces FOO=2 but leaves FOOBAR=2 alone.
        const std::string name = own.substr(0, own.find('=') + 1);
        std::erase_if(env, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
        env.push_back(own);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    // A file needs nobody to drain it, unlike a pipe, so the game cannot block on its messages and
    // errors() can read them at any time.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawnp returns the error number itself, which is why the message below is built from
    // rc and not from errno.
    const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toGame[0]);
    ::close(fromGame[1]);
    in_ = toGame[1];
    out_ = fromGame[0];
    // The destructor does not run when the constructor throws, so the two remaining pipe ends are
    // closed here.
    if (rc != 0) {
        pid_ = -1;
        ::close(in_);
        ::close(out_);
        in_ = out_ = -1;
        throw std::runtime_error(std::string("cannot start ") + args.front() + ": " + std::strerror(rc));
    }
}

GameSession::~GameSession() {
    reap(true);
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

std::string GameSession::errors() const { return readFile(errPath_); }

bool GameSession::kill() {
    if (pid_ < 0) return false;
    // A game that ended just before this call keeps its own status: if it exited with 0, the
    // result is false.
    reap(true);
    return exitCode_ == -SIGKILL;
}

void GameSession::fail(const std::string& what) const {
    throw std::runtime_error("GameSession: " + what + "\n--- game stderr ---\n" + errors());
}

bool GameSession::send(const std::string& line) {
    if (in_ < 0) return false;
    const std::string text = line + "\n";
    std::size_t sent = 0;
    while (sent < text.size()) {
        // A pipe may take only part of the text, so the loop continues from the first unsent byte.
        // With SIGPIPE ignored, a closed pipe gives -1 here and the method returns false.
        ssize_t n = ::write(in_, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

void GameSession::run(const std::string& line) {
    if (in_ < 0) fail("the game's input is closed");
    if (send(line)) return;
    // A closed pipe means the game has ended; reap it so its exit code is known.
    reap(false);
    fail("the game ended (exit code " + std::to_string(exitCode_) + ") before reading '" + line + "'");
}

std::vector<std::string> GameSession::readUntil(const std::string& marker) {
    std::vector<std::string> lines;
    // One deadline covers the whole call, so a game that keeps printing other lines cannot extend
    // it.
    const auto deadline = Clock::now() + std::chrono::seconds(kReadTimeoutSeconds);
    for (;;) {
        // Complete lines are used up before more is read. An unfinished line, or output after the
        // marker, stays in pending_ for the next read or the next call.
        for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            if (line == marker) return lines;
            lines.push_back(std::move(line));
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            fail("no answer within " + std::to_string(kReadTimeoutSeconds) + " s (waiting for " + marker + ")");
        pollfd p{out_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[65536];
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes is end of file: the game's end of the pipe is closed, so it is reaped first
        // to put its exit code in the message.
        if (n <= 0) {
            reap(false);
            fail("the game ended (exit code " + std::to_string(exitCode_) + ") while waiting for " + marker);
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

nlohmann::json GameSession::waitFor(const std::function<bool(const nlohmann::json&)>& ok, const std::string& what,
                                    int polls, int framesPerPoll) {
    nlohmann::json d;
    // The check comes before the frames, so a condition that already holds costs no game time. The
    // defaults allow 120 polls of 5 frames, 600 frames in all.
    for (int poll = 0; poll < polls; ++poll) {
        d = dump();
        if (ok(d)) return d;
        run("frames " + std::to_string(framesPerPoll));
    }
    throw std::runtime_error("timed out waiting for " + what + " (active scene " + d.value("activeScene", "?") +
                             ")\n--- game stderr ---\n" + errors());
}

std::vector<std::string> GameSession::ask(const std::string& line) {
    const std::string marker = "--game-session-mark-" + std::to_string(++markers_) + "--";
    run(line + "\necho " + marker);
    return readUntil(marker);
}

nlohmann::json GameSession::dump() {
    std::vector<std::string> lines = ask("dump");
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->empty() || (*it)[0] != '{') continue;
        auto j = nlohmann::json::parse(*it, nullptr, false);
        if (!j.is_discarded()) return j;
    }
    fail("no dump in the game's answer");
}

int GameSession::close() {
    if (pid_ < 0) return exitCode_;
    // A game that already ended has closed its input: the quit is not needed then.
    send("quit");
    ::close(in_);
    // Marks the input as closed, so a later run() fails with a clear message and the destructor
    // does not close the descriptor twice.
    in_ = -1;
    // Drain the output so the game never blocks on a full pipe while ending.
    const auto deadline = Clock::now() + std::chrono::seconds(kReadTimeoutSeconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            reap(true);
            fail("the game did not end within " + std::to_string(kReadTimeoutSeconds) + " s after quit");
        }
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buffer[65536];
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
    }
    reap(false);
    return exitCode_;
}

// Collects the child once; later calls do nothing. With `kill` set, SIGKILL is sent only if the
// game has not ended yet, so a real exit code survives. Without it, the game gets the timeout to
// finish first.
void GameSession::reap(bool kill) {
    if (pid_ < 0) return;
    int status = 0;
    if (kill && ::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    } else if (!kill) {
        // The output is closed, so the game is on its way out; a stuck exit is still bounded.
        const auto deadline = Clock::now() + std::chrono::seconds(kReadTimeoutSeconds);
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    exitCode_ = exitCodeOf(status);
    pid_ = -1;
}
