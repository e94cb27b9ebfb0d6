/*
 * Starts a child with fork and exec, with unlinked temporary files behind its stdin and its
 * captured output, and collects its exit status. Files rather than pipes mean that the child
 * cannot block on a full pipe and that output can be read repeatedly, while it runs or after it
 * ended. The constructor returns only once exec has succeeded; a failure comes back through a pipe
 * as an exception. Waiting and killing both end in reap(), which stores the status once, and that
 * stored status stops later calls from signalling a pid that the kernel may have given to another
 * process.
 */
#include "xharness/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace xharness {
namespace {

// An unlinked temporary file: it vanishes with its descriptor.
int anonymous_file() {
    // mkostemp writes the chosen name over the X's, so this has to be a writable array.
    char name[] = "/tmp/xharness-XXXXXX";
    const int fd = mkostemp(name, O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(std::string("cannot create a temporary file: ") +
                                 std::strerror(errno));
    unlink(name);
    return fd;
}

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw std::runtime_error(std::string("cannot write a temporary file: ") +
                                     std::strerror(errno));
        // write may take fewer bytes than offered; the next round goes on from there.
        done += static_cast<std::size_t>(n);
    }
}

// The whole content of a capture file, read from its start.
std::string read_capture(int fd) {
    std::string result;
    if (fd < 0) return result;
    char buffer[65536];
    off_t offset = 0;
    ssize_t n;
    // pread keeps its own offset. The child's stdout shares this descriptor's file position, so a
    // plain read or lseek would move the place where its next output lands.
    while ((n = pread(fd, buffer, sizeof buffer, offset)) > 0) {
        result.append(buffer, static_cast<std::size_t>(n));
        offset += n;
    }
    return result;
}

std::vector<std::string> child_environment(const std::string& display,
                                           const LaunchOptions& options) {
    std::vector<std::string> result;
    std::vector<std::string> overrides = options.env;
    if (!display.empty()) overrides.push_back("DISPLAY=" + display);
    // "NAME=" of every variable of the test's environment that the program does not get
    // as it is.
    std::vector<std::string> dropped;
    // The "=" stays in the prefix: "LANG=C" drops "LANG=..." but leaves "LANGUAGE=..." alone.
    for (const auto& o : overrides) dropped.push_back(o.substr(0, o.find('=') + 1));
    for (const auto& name : options.unset) dropped.push_back(name + "=");
    auto is_dropped = [&](const std::string& entry) {
        for (const auto& prefix : dropped)
            if (entry.compare(0, prefix.size(), prefix) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!is_dropped(*e)) result.emplace_back(*e);
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// The result points into `strings`, which must outlive it unchanged; the closing null is the end
// mark that exec expects.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

Process::Process(const std::string& display, const std::vector<std::string>& argv,
                 const LaunchOptions& options) {
    if (argv.empty()) throw std::invalid_argument("Process needs a program to run");
    // Everything the child needs is built before fork: only async-signal-safe
    // calls happen between fork and exec.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = child_environment(display, options);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);

    // Without O_CREAT the file has to exist already.
    const int file_fd =
        options.output_file.empty() ? -1 : open(options.output_file.c_str(), O_WRONLY | O_CLOEXEC);
    if (!options.output_file.empty() && file_fd < 0)
        throw std::runtime_error("cannot open " + options.output_file + ": " +
                                 std::strerror(errno));
    int input_fd = -1;
    if (!options.input.empty()) {
        input_fd = anonymous_file();
        write_all(input_fd, options.input);
        // The child inherits the file position, which stands at the end after writing; without the
        // rewind it would read end of file at once.
        lseek(input_fd, 0, SEEK_SET);
    }
    if (options.capture_output) output_fd_ = anonymous_file();
    if (options.capture_output && options.separate_errors) error_fd_ = anonymous_file();

    // The child reports a failed exec through this pipe; a successful exec
    // closes it (O_CLOEXEC) without a word.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // Taken before fork so that the child can tell whether its parent is still the same process.
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        // The new group's id equals the child's pid, which is what lets kill() address the whole
        // group as -pid_.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal will come; a changed parent
        // pid reveals that case.
        if (getppid() != parent) _exit(127);
        const int in = input_fd >= 0 ? input_fd : open("/dev/null", O_RDONLY);
        // Copies made by dup2 lack the close-on-exec flag, so these survive exec while the
        // originals close.
        dup2(in, STDIN_FILENO);
        if (output_fd_ >= 0) {
            dup2(output_fd_, STDOUT_FILENO);
            dup2(error_fd_ >= 0 ? error_fd_ : output_fd_, STDERR_FILENO);
        }
        // Comes after the capture set-up and so wins for stdout; a captured stderr still goes to
        // its capture file.
        if (file_fd >= 0) dup2(file_fd, STDOUT_FILENO);
        execvpe(argp[0], argp.data(), envp.data());
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which exit
        // would run and flush a second time.
        _exit(127);
    }
    // The parent's own write end must be closed first, or the read below would never see end of
    // file after a successful exec.
    close(report[1]);
    if (input_fd >= 0) close(input_fd);
    if (file_fd >= 0) close(file_fd);
    int error = 0;
    ssize_t n;
    // Blocks until the child has called exec: 0 bytes means it succeeded, a whole int is the errno
    // of its failure.
    while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (n > 0) {
        // The destructor does not run for an object whose constructor throws, so the child is
        // reaped and the descriptors are closed here.
        reap(0);
        if (output_fd_ >= 0) close(output_fd_);
        if (error_fd_ >= 0) close(error_fd_);
        throw std::runtime_error("cannot run " + argv[0] + ": " + std::strerror(error));
    }
}

Process::Process(Process&& other) noexcept
    : pid_(other.pid_),
      output_fd_(other.output_fd_),
      error_fd_(other.error_fd_),
      status_(other.status_) {
    // With these at -1 the moved-from object's destructor neither kills the child nor closes its
    // descriptors.
    other.pid_ = -1;
    other.output_fd_ = -1;
    other.error_fd_ = -1;
}

Process::~Process() {
    if (pid_ > 0) kill();
    if (output_fd_ >= 0) close(output_fd_);
    if (error_fd_ >= 0) close(error_fd_);
}

bool Process::reap(int options) {
    // A child can be waited for only once, so later calls answer from the stored status.
    if (status_) return true;
    int status = 0;
    pid_t r;
    while ((r = waitpid(pid_, &status, options)) < 0 && errno == EINTR) {
    }
    // With WNOHANG, waitpid gives 0 while the child is still running.
    if (r != pid_) return false;
    status_ =
        WIFSIGNALED(status) ? ExitStatus{-1, WTERMSIG(status)} : ExitStatus{WEXITSTATUS(status), 0};
    return true;
}

bool Process::running() {
    return !reap(WNOHANG);
}

// Checks before looking at the clock, so a zero timeout still notices a program that has already
// ended.
std::optional<ExitStatus> Process::wait_exit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status_;
}

// SIGTERM goes to the program alone, unlike the SIGKILL of kill(), which reaches its whole group.
void Process::stop(std::chrono::milliseconds grace) {
    if (status_) return;
    ::kill(pid_, SIGTERM);
    if (!wait_exit(grace)) kill();
}

void Process::kill() {
    if (status_) return;
    ::kill(-pid_, SIGKILL);  // the group: whatever the program started goes with it
    ::kill(pid_, SIGKILL);
    reap(0);
}

std::string Process::output() const {
    return read_capture(output_fd_);
}

std::string Process::error_output() const {
    return read_capture(error_fd_);
}

}  // namespace xharness
