// Where the program looks for an accessibility bus, and its handshake with one: a bus that
// answers, none, a stale socket, one that hangs up, and one that accepts and never speaks,
// on which the check gives up at its own time limit instead of hanging.
#include "fltk/accessibility/bus_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace {

using namespace fltk_backend;
using namespace std::chrono_literals;

TEST(BusAddress, IsTakenFromTheFirstSourceThatNamesOneAndNoneWhenTheBridgeIsOff) {
    int propertyReads = 0;
    const auto property = [&](std::optional<std::string> value) {
        return [&propertyReads, value] {
            ++propertyReads;
            return value;
        };
    };
    const struct {
        const char* noAtBridge;
        const char* variable;
        std::optional<std::string> rootWindow;
        std::optional<std::string> address;
        int propertyReads;
    } cases[] = {
        {nullptr, nullptr, std::nullopt, std::nullopt, 1},
        {nullptr, nullptr, "", std::nullopt, 1},
        {nullptr, nullptr, "unix:path=/root", "unix:path=/root", 1},
        {nullptr, "unix:path=/variable", "unix:path=/root", "unix:path=/variable", 0},
        {nullptr, "", "unix:path=/root", "unix:path=/root", 1},
        {"1", "unix:path=/variable", "unix:path=/root", std::nullopt, 0},
        {"", nullptr, "unix:path=/root", std::nullopt, 0},  // set, though empty
    };
    for (const auto& c : cases) {
        propertyReads = 0;
        EXPECT_EQ(BusAddress({c.noAtBridge, c.variable, property(c.rootWindow)}), c.address)
            << (c.variable ? c.variable : "no variable");
        EXPECT_EQ(propertyReads, c.propertyReads) << "the root window is asked only last";
    }
}

// A listening Unix socket in a folder of its own that serves one connection as its kind says.
class FakeBus {
  public:
    enum class Kind { Answers, Rejects, HangsUp, Silent };
    explicit FakeBus(Kind kind) : kind_(kind) {
        dir_ = std::filesystem::temp_directory_path() /
               ("kelmarus-bus-" + std::to_string(getpid()) + "-" + std::to_string(++count_));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "bus").string();
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener_, 4), 0);
        server_ = std::thread([this] { Serve(); });
    }
    ~FakeBus() {
        StopListening();
        std::filesystem::remove_all(dir_);
    }
    std::string Address() const { return "unix:path=" + path_ + ",guid=0123456789abcdef"; }
    std::string Greeting() const { return greeting_; }
    // Leaves the socket file with no one listening, as a bus that died does.
    void StopListening() {
        if (listener_ < 0) return;
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        server_.join();
        close(listener_);
        listener_ = -1;
    }

  private:
    void Serve() {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[256];
        if (kind_ != Kind::Silent) {
            const auto got = recv(client, buffer, sizeof buffer, 0);
            if (got > 0) greeting_.assign(buffer, static_cast<std::size_t>(got));
        }
        const char* reply = kind_ == Kind::Answers   ? "OK 0123456789abcdef\r\n"
                            : kind_ == Kind::Rejects ? "REJECTED EXTERNAL\r\n"
                                                     : "";
        if (*reply) send(client, reply, std::strlen(reply), MSG_NOSIGNAL);
        // A silent bus holds the connection open until the test ends.
        while (kind_ == Kind::Silent && !stop_) std::this_thread::sleep_for(10ms);
        close(client);
    }

    static inline int count_ = 0;
    Kind kind_;
    std::filesystem::path dir_;
    std::string path_, greeting_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread server_;
};

// The check, run aside so that a hang fails the test instead of stopping it.
TBusAnswer CheckWithinHangBound(const std::string& address) {
    auto check = std::async(std::launch::async, [address] { return CheckBus(address, 500ms); });
    if (check.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the check hung on " << address;
        std::abort();  // the thread cannot be left behind
    }
    return check.get();
}

TEST(BusCheck, AnswersOnlyForABusThatLetsUsIn) {
    for (const auto& [kind, answer] : {
             std::pair{FakeBus::Kind::Answers, TBusAnswer::Answered},
             std::pair{FakeBus::Kind::Rejects, TBusAnswer::Rejected},
             std::pair{FakeBus::Kind::HangsUp, TBusAnswer::Rejected},
         }) {
        FakeBus bus(kind);
        EXPECT_EQ(CheckWithinHangBound(bus.Address()), answer);
        if (kind != FakeBus::Kind::Answers) continue;
        // D-Bus's EXTERNAL mechanism: our user id's decimal digits in hex.
        std::string uid;
        for (const char digit : std::to_string(getuid())) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
            uid += hex;
        }
        EXPECT_EQ(bus.Greeting(), std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n");
    }
}

TEST(BusCheck, NoBusAndAStaleSocketAreUnreachable) {
    FakeBus bus(FakeBus::Kind::Answers);
    const auto address = bus.Address();
    bus.StopListening();
    EXPECT_EQ(CheckWithinHangBound(address), TBusAnswer::Unreachable) << "a stale socket";
    for (const char* other : {"unix:path=/nonexistent/kelmarus-bus", "tcp:host=localhost,port=1",
                              "unix:guid=0123", "unix:path=%zz", ""})
        EXPECT_EQ(CheckWithinHangBound(other), TBusAnswer::Unreachable) << other;
}

TEST(BusCheck, GivesUpOnASilentSocketAtItsTimeLimit) {
    FakeBus bus(FakeBus::Kind::Silent);
    // Silent, not Unreachable or Rejected: the limit ended the wait, not the socket.
    EXPECT_EQ(CheckWithinHangBound(bus.Address()), TBusAnswer::Silent);
}

TEST(BusCheck, FindsTheFirstUnixAddressOfAListAndItsEscapedPath) {
    FakeBus bus(FakeBus::Kind::Answers);
    std::string escaped;
    for (const char c : bus.Address()) {
        if (c == '/') escaped += "%2f";
        else escaped += c;
    }
    EXPECT_EQ(CheckWithinHangBound("tcp:host=localhost,port=1;" + escaped), TBusAnswer::Answered);
}

}  // namespace
