// The game binary running headless under a test's control: script lines go in one at a time
// and dumps come back as they happen, so a test can read the screen before its next move.
#pragma once
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include <nlohmann/json.hpp>

/// How the game is started beyond its arguments.
struct GameLaunch {
    /// A program that runs the game (its arguments first), for example to run it as another user.
    std::vector<std::string> prefix;
    /// NAME=VALUE pairs added to the game's environment.
    std::vector<std::string> environment;
    /// Without --headless: a window of SDL's dummy video driver, frames in real time.
    bool window = false;
};

class GameSession {
public:
    using Launch = GameLaunch;

    /// Starts NUMZO_BINARY (or the game $NUMZO_GAME names) --headless --script - --data-dir
    /// `dataDir` --seed `seed` --ads never plus `extraArgs`. Its standard error goes to a file;
    /// see `errors()`.
    GameSession(const std::string& dataDir, unsigned seed, const std::vector<std::string>& extraArgs = {},
                const Launch& launch = {});
    /// Kills the game if it is still running.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Sends one script line. Throws, with the game's standard error, when the game is gone.
    void run(const std::string& line);
    /// Sends one script line and returns the lines the game printed for it. Throws as dump()
    /// does.
    std::vector<std::string> ask(const std::string& line);
    /// The game's dump of its scenes now (after every line sent before); the dump and the
    /// marker after it go in one write. Throws, with the game's standard error, when the game
    /// ends or stays silent for `kReadTimeoutSeconds`.
    nlohmann::json dump();
    /// Dumps every `framesPerPoll` frames until `ok` holds, at most `polls` times; throws, with
    /// the active scene and the game's standard error, when it never does.
    nlohmann::json waitFor(const std::function<bool(const nlohmann::json&)>& ok, const std::string& what,
                           int polls = 120, int framesPerPoll = 5);
    /// Sends `quit` (unless the game has ended already), waits for the game to end and returns
    /// its exit code (-signal when killed).
    int close();

    /// Ends the game at once with SIGKILL, wherever it is; true when it ended by SIGKILL (now or
    /// before, unless a read saw it end first).
    bool kill();
    /// The game's process id (-1 once it has ended).
    pid_t pid() const { return pid_; }

    /// What the game wrote on standard error so far.
    std::string errors() const;

    static constexpr int kReadTimeoutSeconds = 30;

private:
    /// Writes one line to the game's input; false when the game no longer reads it.
    bool send(const std::string& line);
    /// Reads standard output up to the line `marker`; returns the lines before it.
    std::vector<std::string> readUntil(const std::string& marker);
    [[noreturn]] void fail(const std::string& what) const;
    void reap(bool kill);

    pid_t pid_ = -1;
    int in_ = -1;  // the game's standard input
    int out_ = -1; // the game's standard output
    std::string dir_, errPath_, pending_;
    int markers_ = 0, exitCode_ = -1;
};
