#include "exif_block.h"

namespace {

enum TiffType : unsigned { kAscii = 2, kShort = 3, kLong = 4, kRational = 5 };

constexpr std::string_view kSoftware{"KELMARUS", 9};  // ASCII values end in NUL
constexpr unsigned kEntries = 5;
constexpr std::uint32_t kIfdOffset = 8;
constexpr std::uint32_t kDataOffset = kIfdOffset + 2 + kEntries * 12 + 4;

void PutEntry(Bytes& tiff, unsigned tag, TiffType type, std::uint32_t count, std::uint32_t value) {
    PutLE16(tiff, tag);
    PutLE16(tiff, type);
    PutLE32(tiff, count);
    PutLE32(tiff, value);  // a SHORT sits in the low (first) two bytes
}

}  // namespace

Bytes ExifBlock() {
    Bytes tiff;
    PutText(tiff, "II");
    PutLE16(tiff, 42);
    PutLE32(tiff, kIfdOffset);

    PutLE16(tiff, kEntries);                                // entries in ascending tag order
    PutEntry(tiff, 0x0112, kShort, 1, 1);                   // Orientation: top-left
    PutEntry(tiff, 0x011A, kRational, 1, kDataOffset);      // XResolution
    PutEntry(tiff, 0x011B, kRational, 1, kDataOffset + 8);  // YResolution
    PutEntry(tiff, 0x0128, kShort, 1, 2);                   // ResolutionUnit: inch
    PutEntry(tiff, 0x0131, kAscii, kSoftware.size(), kDataOffset + 16);
    PutLE32(tiff, 0);  // no further IFD

    for (int axis = 0; axis < 2; ++axis) {
        PutLE32(tiff, 96);
        PutLE32(tiff, 1);
    }
    PutText(tiff, kSoftware);

    Bytes block;
    PutText(block, std::string_view("Exif\0\0", 6));
    block.insert(block.end(), tiff.begin(), tiff.end());
    return block;
}
