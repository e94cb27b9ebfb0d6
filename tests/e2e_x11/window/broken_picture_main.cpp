// The main window's layout with a picture whose header reads but whose scan breaks off
// into a second frame header: the JPEG library fails while the picture is first drawn.

#include <algorithm>
#include <vector>

#include "application.h"
#include "backend.h"
#include "embedded_resources.h"
#include "form.h"
#include "jpeg_image.h"
#include "picture.h"

namespace {

// The stored JPEG up to a little of its scan data, then its frame header (SOF0) again.
std::vector<unsigned char> BrokenBackground() {
    const auto jpeg = FindResource("background.jpg");
    const auto marker = [&](unsigned char code) {
        for (std::size_t i = 2; i + 1 < jpeg.size(); ++i)
            if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
        return jpeg.size();
    };
    const auto segmentEnd = [&](std::size_t at) {
        return at + 2 + (jpeg[at + 2] << 8 | jpeg[at + 3]);
    };
    const auto sof = marker(0xC0), sos = marker(0xDA);
    std::vector<unsigned char> broken(jpeg.begin(),
                                      jpeg.begin() + static_cast<long>(segmentEnd(sos) + 200));
    broken.insert(broken.end(), jpeg.begin() + static_cast<long>(sof),
                  jpeg.begin() + static_cast<long>(segmentEnd(sof)));
    broken.insert(broken.end(), {0xFF, 0xD9});
    return broken;
}

std::span<const unsigned char> Resources(std::string_view name) {
    static const auto broken = BrokenBackground();
    return name == "background.jpg" ? std::span<const unsigned char>(broken) : FindResource(name);
}

class TBrokenForm : public TForm {
  public:
    explicit TBrokenForm(TComponent* owner) : TForm(owner, "Form1.layout", Resources) {}
};

}  // namespace

int main() {
    TApplication application(CreateNativeBackend());
    application.Initialize(FindResource);
    TPicture::RegisterFileFormat<TJPEGImage>("jpg", "JPEG Image File");
    TBrokenForm* form = nullptr;
    application.CreateForm(form);
    application.Run();
}
