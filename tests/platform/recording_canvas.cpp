/*
 * Turns painting calls into lines of text appended to calls, so that a test can compare what was
 * painted, and in which order, as strings. Prepare hands out a bitmap that carries its own
 * description and a reference to the canvas's counter; Draw reads the description back, and
 * destroying the bitmap lowers the counter. The canvas must therefore outlive the bitmaps it
 * prepared. Errors reported after painting are kept apart from the lines.
 */
#include "recording_canvas.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "bitmap.h"

namespace {

// TRect{16, 56, 153, 21} is written "16,56 153x21". These operators stand before Line, whose fold
// expression finds them by ordinary lookup from the template's definition.
std::ostream& operator<<(std::ostream& out, const TRect& r) {
    return out << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}

std::ostream& operator<<(std::ostream& out, TPoint p) {
    return out << p.x << ',' << p.y;
}

// One line of the record from its pieces.
template <class... Pieces>
std::string Line(const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    return line.str();
}

// Pads with zeros to at least the given digits: Hex(255, 6) gives "0000FF".
std::string Hex(unsigned value, int digits) {
    std::ostringstream text;
    text << std::uppercase << std::hex << std::setfill('0') << std::setw(digits) << value;
    return text.str();
}

// Names the bitmap it was made from, and counts itself among the canvas's live ones.
struct RecordedBitmap : PreparedBitmap {
    RecordedBitmap(int& live, std::string what) : live(live), what(std::move(what)) { ++live; }
    ~RecordedBitmap() override { --live; }
    int& live;
    std::string what;
};

}  // namespace

void RecordingCanvas::FillRect(const TRect& r, TColor color) {
    calls.push_back(Line("fill ", r, ' ', Hex(color, 8)));
}

void RecordingCanvas::FrameRect(const TRect& r, TColor color) {
    calls.push_back(Line("frame ", r, ' ', Hex(color, 8)));
}

namespace {

// A line width is written down where it is not one pixel.
std::string Width(int lineWidth) {
    return lineWidth == 1 ? std::string() : Line(" width ", lineWidth);
}

}  // namespace

void RecordingCanvas::RaisedEdge(const TRect& r, int lineWidth) {
    calls.push_back(Line("raised ", r, Width(lineWidth)));
}

void RecordingCanvas::FocusRect(const TRect& r, int lineWidth) {
    calls.push_back(Line("focus ", r, Width(lineWidth)));
}

void RecordingCanvas::SetPixel(TPoint at, TRGB color) {
    // Red goes in the highest byte, so {255, 0, 0} is written FF0000.
    const unsigned rgb = color.r << 16 | color.g << 8 | color.b;
    calls.push_back(Line("pixel ", at, ' ', Hex(rgb, 6)));
}

void RecordingCanvas::Text(TPoint at, const TFont& font, std::string_view text) {
    calls.push_back(Line("text ", at, ' ', font.Height, " '", text, '\''));
}

TSize RecordingCanvas::TextExtent(const TFont&, std::string_view text) {
    return {static_cast<int>(text.size()) * 6, 13};
}

std::unique_ptr<PreparedBitmap> RecordingCanvas::Prepare(const TBitmap& bitmap, bool withPalette) {
    auto what = Line(bitmap.Width(), 'x', bitmap.Height(), withPalette ? " with palette" : "");
    calls.push_back("prepare " + what);
    auto made = std::make_unique<RecordedBitmap>(prepared, what);
    // Read after the bitmap is made, because its constructor has just raised prepared.
    mostAlive = std::max(mostAlive, prepared);
    return made;
}

void RecordingCanvas::Draw(const PreparedBitmap& bitmap, TPoint at) {
    // The cast is unchecked: the bitmap must have come from a RecordingCanvas's Prepare.
    calls.push_back(Line("draw ", static_cast<const RecordedBitmap&>(bitmap).what, " at ", at));
}

void RecordingCanvas::PushClip(const TRect& r) {
    calls.push_back(Line("clip ", r));
}

void RecordingCanvas::PopClip() {
    calls.push_back("unclip");
}

void RecordingCanvas::ReportAfterPainting(std::exception_ptr error) {
    reported.push_back(std::move(error));
}

std::vector<std::string> RecordingCanvas::Calls(std::string_view kind) const {
    std::vector<std::string> found;
    // Matches prefixes and keeps the painting order; "clip" does not pick up "unclip" lines.
    for (const auto& call : calls)
        if (call.starts_with(kind)) found.push_back(call);
    return found;
}
