// A Wine prefix of one's own, which the Windows build's wine-run links from the one it makes
// once a run, so that its wineserver, desktop and clipboard manager live on one X server and
// nothing is shared with others running beside it. Its wineserver ends and it goes with
// the object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "xharness/process.h"

namespace xharness {

class LinkedWinePrefix {
  public:
    // `wineRun` links it, making the run's prefix first if need be; throws
    // std::runtime_error when it links none.
    explicit LinkedWinePrefix(const std::string& wineRun);
    ~LinkedWinePrefix();
    LinkedWinePrefix(const LinkedWinePrefix&) = delete;
    LinkedWinePrefix& operator=(const LinkedWinePrefix&) = delete;

    // The desktop's scale as Windows keeps it (LogPixels), for the programs started
    // afterwards.
    void SetDpi(int dpi);
    // The environment a Windows program of this prefix runs with; `debug` chooses Wine's
    // trace channels (WINEDEBUG).
    LaunchOptions Options(const std::string& debug = "-all") const;
    // The command that runs a Windows program (a Unix path) with its arguments.
    static std::vector<std::string> Command(std::vector<std::string> program);
    const std::filesystem::path& path() const { return path_; }

  private:
    std::string wineRun_;
    std::filesystem::path path_;
};

}  // namespace xharness
