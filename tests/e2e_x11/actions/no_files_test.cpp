// The program keeps nothing: a whole session, run under strace with an empty home folder,
// writes no file outside /tmp, leaves the home folder empty and never touches FLTK's
// preference files.

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "program_instance.h"

namespace {

namespace fs = std::filesystem;

// One traced call that names a path: the call and its path, and for open calls the flags.
struct FileCall {
    std::string call, path, flags;
};

// "1234  openat(AT_FDCWD, "/path", O_WRONLY|O_CREAT, 0666) = 3", also when strace -f splits
// the line ("<unfinished ...>"): the path is the first quoted argument.
std::optional<FileCall> ParseFileCall(const std::string& line) {
    const auto quote = line.find('"');
    const auto endQuote = quote == std::string::npos ? quote : line.find('"', quote + 1);
    const auto paren = quote == std::string::npos ? quote : line.rfind('(', quote);
    if (endQuote == std::string::npos || paren == std::string::npos) return std::nullopt;
    auto name = paren;
    while (name > 0 &&
           (std::isalnum(static_cast<unsigned char>(line[name - 1])) || line[name - 1] == '_'))
        --name;
    FileCall call{line.substr(name, paren - name), line.substr(quote + 1, endQuote - quote - 1),
                  ""};
    if (line.compare(endQuote + 1, 2, ", ") == 0) {
        const auto flags = endQuote + 3;
        call.flags = line.substr(flags, line.find_first_of(",)", flags) - flags);
    }
    return call;
}

std::vector<FileCall> FileCalls(const fs::path& trace) {
    std::vector<FileCall> calls;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (const auto call = ParseFileCall(line)) calls.push_back(*call);
    return calls;
}

bool Writes(const FileCall& call) {
    if (call.call != "open" && call.call != "openat") return true;  // creat, mkdir, rename, unlink
    for (const char* flag : {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND"})
        if (call.flags.find(flag) != std::string::npos) return true;
    return false;
}

TEST(NoFiles, ASessionWritesNothingOutsideTmpAndLeavesTheHomeFolderEmpty) {
    const fs::path dir =
        fs::path(testing::TempDir()) / ("kelmarus-no-files-" + std::to_string(getpid()));
    const fs::path home = dir / "home", trace = dir / "trace.log";
    fs::remove_all(dir);
    fs::create_directories(home);

    XServer server;
    {
        ProgramInstance w(
            server,
            {STRACE_EXE, "-f", "-o", trace.string(), "-e",
             "trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat",
             KELMARUS_EXE},
            LaunchOptions().with_env("HOME=" + home.string()));
        // Typing, Prognose, a click in each field, the error box, Clear and Close.
        ASSERT_TRUE(TypeDates(w.display, kBirth, kDate) && key(w.display, "space"));
        ASSERT_EQ(FieldText(w, "Edit3"), kLine);
        EXPECT_EQ(FieldText(w, "Edit1"), kBirth);
        w.ClickControl("Edit2");
        ASSERT_TRUE(key(w.display, "End") && type_text(w.display, "."));
        w.ClickControl("Button1");
        ASSERT_TRUE(w.WaitForBox());
        ASSERT_TRUE(key(w.display, "Return"));
        ASSERT_TRUE(wait_until([&] { return !w.BoxOpen(); }, 3s));
        w.ClickControl("BitBtn1");
        ASSERT_TRUE(type_text(w.display, "7"));
        w.ClickControl("BitBtn2");
        // strace ends with the program; a sanitized program's leak check, which cannot run
        // under a tracer, may end it with a status of its own.
        ASSERT_TRUE(w.app.wait_exit(10s));
    }

    EXPECT_TRUE(fs::is_empty(home))
        << "the home folder holds " << fs::begin(fs::directory_iterator(home))->path();
    const auto calls = FileCalls(trace);
    ASSERT_GT(calls.size(), 10u) << "the trace names the program's files";
    for (const auto& call : calls) {
        EXPECT_TRUE(!Writes(call) || call.path.starts_with("/tmp/"))
            << call.call << " " << call.path << " " << call.flags;
        EXPECT_EQ(call.path.find("/etc/fltk"), std::string::npos) << call.call << " " << call.path;
        EXPECT_EQ(call.path.find("fltk.prefs"), std::string::npos) << call.call << " " << call.path;
    }
    fs::remove_all(dir);
}

}  // namespace
