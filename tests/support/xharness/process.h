// A program started for one test, in its own process group, with stdin fed
// from given bytes and stdout/stderr optionally captured. The destructor
// kills and reaps it, and the kernel kills it too should the test process
// die first, so no test leaves a zombie or an orphan behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace xharness {

// Built by chaining: LaunchOptions().with_env("LANG=C.UTF-8").capturing_output().
struct LaunchOptions {
    // "NAME=value" entries added to (or replacing in) the test's environment.
    std::vector<std::string> env;
    // Names of variables of the test's environment that the program does not get.
    std::vector<std::string> unset;
    // Bytes the program reads on stdin (empty: /dev/null).
    std::string input;
    // Collect stdout and stderr for output().
    bool capture_output = false;
    // With capture_output: stderr apart from stdout, for error_output().
    bool separate_errors = false;
    // A file stdout is written to instead (/dev/full: every write fails); empty for none.
    std::string output_file;

    LaunchOptions& with_env(std::string entry) {
        env.push_back(std::move(entry));
        return *this;
    }
    LaunchOptions& without_env(std::string name) {
        unset.push_back(std::move(name));
        return *this;
    }
    LaunchOptions& with_input(std::string bytes) {
        input = std::move(bytes);
        return *this;
    }
    LaunchOptions& capturing_output() {
        capture_output = true;
        return *this;
    }
    LaunchOptions& capturing_errors_apart() {
        capture_output = separate_errors = true;
        return *this;
    }
    LaunchOptions& writing_output_to(std::string path) {
        output_file = std::move(path);
        return *this;
    }
};

struct ExitStatus {
    int code = -1;   // exit code when the program exited by itself
    int signal = 0;  // the signal that ended it, 0 when it exited by itself
    bool exited_cleanly() const { return signal == 0 && code == 0; }
};

class Process {
  public:
    // Starts argv[0] (searched in PATH) with DISPLAY set to `display`
    // (left as it is when empty). Throws std::runtime_error with the reason
    // when the program cannot be started.
    Process(const std::string& display, const std::vector<std::string>& argv,
            const LaunchOptions& options = {});
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&&) = delete;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status once the program has ended, or nothing when it is
    // still running after `timeout`.
    std::optional<ExitStatus> wait_exit(std::chrono::milliseconds timeout);
    // Asks politely (SIGTERM), then kills after `grace`.
    void stop(std::chrono::milliseconds grace);
    // Kills the program and its process group at once and reaps it.
    void kill();
    // Everything the program wrote to stdout and stderr so far (stdout only when
    // stderr is captured apart).
    std::string output() const;
    // Everything the program wrote to stderr so far, when captured apart.
    std::string error_output() const;

  private:
    bool reap(int options);

    pid_t pid_ = -1;
    int output_fd_ = -1;
    int error_fd_ = -1;
    std::optional<ExitStatus> status_;
};

}  // namespace xharness
