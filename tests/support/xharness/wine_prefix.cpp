#include "xharness/wine_prefix.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace xharness {

LinkedWinePrefix::LinkedWinePrefix(const std::string& wineRun) : wineRun_(wineRun) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen((wineRun + " --own-prefix").c_str(), "r"),
                                              pclose);
    if (!out) throw std::runtime_error("cannot run wine-run");
    std::string path;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, out.get())) path += buffer;
    while (!path.empty() && path.back() == '\n') path.pop_back();
    if (path.empty() || !std::filesystem::exists(std::filesystem::path(path) / ".made"))
        throw std::runtime_error("wine-run linked no prefix");
    path_ = path;
    // A runtime folder as a desktop session gives one (XDG_RUNTIME_DIR, owner only):
    // without it Wine 10 says on standard error that it is not set, mixing its words
    // with the program's.
    std::filesystem::create_directory(path_ / "xdg-runtime");
    std::filesystem::permissions(path_ / "xdg-runtime", std::filesystem::perms::owner_all);
}

LinkedWinePrefix::~LinkedWinePrefix() {
    // A server that has already gone leaves nothing to stop.
    [[maybe_unused]] const int stopped =
        std::system(("WINEPREFIX='" + path_.string() + "' wineserver -k 2>/dev/null").c_str());
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    // Left by wine-run when programs were started through it in this prefix.
    std::filesystem::remove(path_.string() + ".lock", ignored);
}

void LinkedWinePrefix::SetDpi(int dpi) {
    const std::string command = "WINEPREFIX='" + path_.string() + "' " + wineRun_ + " --dpi " +
                                std::to_string(dpi) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("wine-run could not set LogPixels");
}

LaunchOptions LinkedWinePrefix::Options(const std::string& debug) const {
    return LaunchOptions()
        .with_env("WINEPREFIX=" + path_.string())
        .with_env("WINEARCH=win32")
        .with_env("WINEDEBUG=" + debug)
        .with_env("WINEDLLOVERRIDES=mscoree,mshtml=")
        .with_env("XDG_RUNTIME_DIR=" + (path_ / "xdg-runtime").string());
}

std::vector<std::string> LinkedWinePrefix::Command(std::vector<std::string> program) {
    program.insert(program.begin(), "wine");
    return program;
}

}  // namespace xharness
