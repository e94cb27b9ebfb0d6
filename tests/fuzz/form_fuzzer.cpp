// A form built from an arbitrary stored layout, without a display: the form with its
// controls, or EReadError / EInvalidGraphic for a layout or picture it cannot use. The
// built form is scaled to a text height other than the design's, walked in tab order
// both ways and freed. Anything else, a crash, undefined behaviour or a leak is a finding.
// Graphics name the program's own resources ('background.jpg', 'glyph_clear.bmp', ...).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include "application.h"
#include "embedded_resources.h"
#include "exceptions.h"
#include "fake_backend.h"
#include "form.h"
#include "layout_reader.h"

namespace {

constexpr std::string_view kLayout = "fuzz.layout";

TApplication& App() {
    static TApplication* app = [] {
        auto backend = std::make_unique<FakeBackend>();
        backend->lineHeight = [](int) { return 16; };  // the design's 13 scales by 16/13
        return new TApplication(std::move(backend));
    }();
    return *app;
}

[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "form loader: %s\n", what);
    std::abort();
}

// Walks the focus once around the tab sequence: it must stay on the form's own controls.
void WalkTabOrder(TForm& form, bool forward) {
    for (int step = 0; step <= form.ControlCount(); ++step) {
        form.SelectNext(form.ActiveControl(), forward);
        TWinControl* active = form.ActiveControl();
        if (active && active->Parent() != &form)
            Finding("the focus went to a control of another form");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> layout(data, size);
    const ResourceLookup resources = [&](std::string_view name) {
        return name == kLayout ? layout : FindResource(name);
    };
    std::unique_ptr<TForm> form;
    try {
        form = std::make_unique<TForm>(&App(), kLayout, resources);
    } catch (const EReadError&) {
        return 0;
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    WalkTabOrder(*form, true);
    WalkTabOrder(*form, false);
    return 0;
}
