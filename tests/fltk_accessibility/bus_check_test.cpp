// Where the program looks for an accessibility bus, and its handshake with one: a bus that
// answers, none, a stale socket, one that hangs up, and one that accepts and never speaks,
// on which the check gives up at its own time limit instead of hanging.
#include "fltk/accessibility/bus_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "fltk/accessibility/dbus_message.h"

namespace {

using namespace fltk_backend;
using namespace std::chrono_literals;

TEST(BusAddress, OnWaylandTheSessionBusIsAskedLast) {
    int asked = 0;
    const auto session = [&] {
        ++asked;
        return std::optional<std::string>("unix:path=/session");
    };
    const auto none = [] { return std::optional<std::string>(); };
    EXPECT_EQ(BusAddress({nullptr, nullptr, none, true, session}), "unix:path=/session");
    EXPECT_EQ(BusAddress({nullptr, nullptr, none, false, session}), std::nullopt) << "on X11";
    EXPECT_EQ(BusAddress({nullptr, "unix:path=/v", none, true, session}), "unix:path=/v");
    EXPECT_EQ(BusAddress({"1", nullptr, none, true, session}), std::nullopt);
    EXPECT_EQ(asked, 1);
}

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
        EXPECT_EQ(BusAddress({c.noAtBridge, c.variable, property(c.rootWindow), false, {}}),
                  c.address)
            << (c.variable ? c.variable : "no variable");
        EXPECT_EQ(propertyReads, c.propertyReads) << "the root window is asked only last";
    }
}

// A listening Unix socket in a folder of its own that serves one connection: for each
// reply, it waits for what the client sends and answers so (an empty reply answers nothing);
// then it hangs up, or holds the connection open without a word until the test ends.
class FakeBus {
  public:
    enum class Then { HangUp, Hold };
    FakeBus(std::vector<std::string> replies, Then then)
        : replies_(std::move(replies)), then_(then) {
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
    // What the client sent first.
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
        for (const auto& reply : replies_) {
            char buffer[1024];
            const auto got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            if (greeting_.empty()) greeting_.assign(buffer, static_cast<std::size_t>(got));
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        while (then_ == Then::Hold && !stop_) std::this_thread::sleep_for(10ms);
        close(client);
    }

    static inline int count_ = 0;
    std::vector<std::string> replies_;
    Then then_;
    std::filesystem::path dir_;
    std::string path_, greeting_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread server_;
};

const std::string kOk = "OK 0123456789abcdef\r\n";

// A D-Bus reply as a bus daemon sends it: a return with one string, or an error.
std::string Reply(std::uint32_t toSerial, std::optional<std::string> text) {
    std::string m{'l', static_cast<char>(text ? 2 : 3), '\0', '\1'};
    const auto put32 = [&m](std::uint32_t v) {
        while (m.size() % 4) m += '\0';
        for (int i = 0; i < 4; ++i) m += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    const std::uint32_t body = text ? static_cast<std::uint32_t>(4 + text->size() + 1) : 0;
    put32(body);
    put32(77);                                // the reply's own serial
    put32(text ? 15 : 8);                     // the fields' size
    m += std::string{'\5', '\1', 'u', '\0'};  // REPLY_SERIAL
    put32(toSerial);
    if (text) m += std::string{'\10', '\1', 'g', '\0', '\1', 's', '\0'};  // SIGNATURE s
    while (m.size() % 8) m += '\0';
    if (text) {
        put32(static_cast<std::uint32_t>(text->size()));
        m += *text + '\0';
    }
    return m;
}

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
    const struct {
        const char* reply;
        TBusAnswer answer;
    } cases[] = {
        {"REJECTED EXTERNAL\r\n", TBusAnswer::Rejected},
        {"", TBusAnswer::Rejected},  // it hangs up
        {"OK 0123456789abcdef\r\n", TBusAnswer::Answered},
    };
    for (const auto& c : cases) {
        FakeBus bus({c.reply}, FakeBus::Then::HangUp);
        EXPECT_EQ(CheckWithinHangBound(bus.Address()), c.answer) << c.reply;
        if (c.answer != TBusAnswer::Answered) continue;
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
    FakeBus bus({kOk}, FakeBus::Then::HangUp);
    const auto address = bus.Address();
    bus.StopListening();
    EXPECT_EQ(CheckWithinHangBound(address), TBusAnswer::Unreachable) << "a stale socket";
    for (const char* other : {"unix:path=/nonexistent/kelmarus-bus", "tcp:host=localhost,port=1",
                              "unix:guid=0123", "unix:path=%zz", ""})
        EXPECT_EQ(CheckWithinHangBound(other), TBusAnswer::Unreachable) << other;
}

TEST(BusCheck, GivesUpOnASilentSocketAtItsTimeLimit) {
    FakeBus bus({}, FakeBus::Then::Hold);
    // Silent, not Unreachable or Rejected: the limit ended the wait, not the socket.
    EXPECT_EQ(CheckWithinHangBound(bus.Address()), TBusAnswer::Silent);
}

TEST(BusCheck, FindsTheFirstUnixAddressOfAListAndItsEscapedPath) {
    FakeBus bus({kOk}, FakeBus::Then::HangUp);
    std::string escaped;
    for (const char c : bus.Address()) {
        if (c == '/')
            escaped += "%2f";
        else
            escaped += c;
    }
    EXPECT_EQ(CheckWithinHangBound("tcp:host=localhost,port=1;" + escaped), TBusAnswer::Answered);
}

}  // namespace

namespace {

// On Wayland the launcher's address comes from the session bus.
std::optional<std::string> AskSessionBus(const std::string& address) {
    auto ask = std::async(std::launch::async,
                          [address] { return SessionBusAccessibilityAddress(address, 500ms); });
    if (ask.wait_for(10s) != std::future_status::ready) {
        ADD_FAILURE() << "the question hung on " << address;
        std::abort();
    }
    return ask.get();
}

TEST(SessionBus, TellsTheLaunchersAddressWithoutStartingIt) {
    const std::string a11y = "unix:path=/run/user/1000/at-spi/bus_0,guid=feed";
    // Hello's answer, a signal-sized stranger of another serial, then GetAddress's answer.
    FakeBus bus({kOk, Reply(1, ":1.7") + Reply(9, "other") + Reply(2, a11y)}, FakeBus::Then::Hold);
    EXPECT_EQ(AskSessionBus(bus.Address()), a11y);
    const auto sent = bus.Greeting();
    EXPECT_TRUE(sent.starts_with(std::string(1, '\0') + "AUTH EXTERNAL ")) << sent;
}

TEST(SessionBus, GivesNoAddressForAnErrorSilenceOrNoBus) {
    FakeBus error({kOk, Reply(1, ":1.7") + Reply(2, std::nullopt)}, FakeBus::Then::Hold);
    EXPECT_EQ(AskSessionBus(error.Address()), std::nullopt) << "no launcher: an error";
    FakeBus silent({kOk}, FakeBus::Then::Hold);
    EXPECT_EQ(AskSessionBus(silent.Address()), std::nullopt) << "no answer in time";
    EXPECT_EQ(AskSessionBus("unix:path=/nonexistent/kelmarus-bus"), std::nullopt);
}

TEST(SessionBus, AsksForANameOfTheLauncherThatItDoesNotStart) {
    const auto call =
        MethodCall(2, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", kNoAutoStart);
    ASSERT_EQ(call.size() % 8, 0u);
    EXPECT_EQ(call.substr(0, 4), (std::string{'l', '\1', '\2', '\1'}));
    for (const char* text : {"org.a11y.Bus", "/org/a11y/bus", "GetAddress"})
        EXPECT_NE(call.find(text), std::string::npos) << text;
    // The reader reads its own kind back: a call is no reply.
    EXPECT_FALSE(ReplyTo(2, call).text);
}

}  // namespace
