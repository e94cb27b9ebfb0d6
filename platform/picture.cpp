/*
 * Keeps a program-wide list of graphic classes and builds stored pictures from it. Registration
 * files a class under an extension; the lookups by extension and LoadStored, which searches by
 * class name, read the same list.
 */
#include "picture.h"

#include <algorithm>
#include <cctype>

namespace {

struct FileFormat {
    std::string extension, description, className;
    TPicture::Factory factory;
};

std::vector<FileFormat>& Registry() {
    // Built on first use, so a registration during another source file's static initialisation
    // finds it ready.
    static std::vector<FileFormat> formats;
    return formats;
}

bool SameExtension(std::string_view a, std::string_view b) {
    // This form of equal also compares lengths, so jpg does not match jpgx.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

const FileFormat* FindExtension(std::string_view extension) {
    for (const FileFormat& f : Registry())
        if (SameExtension(f.extension, extension)) return &f;
    return nullptr;
}

}  // namespace

void TPicture::Register(std::string extension, std::string description, std::string className,
                        Factory factory) {
    auto& formats = Registry();
    // Registering an extension again replaces its entry; this must come before the push_back,
    // which moves the string away.
    std::erase_if(formats,
                  [&](const FileFormat& f) { return SameExtension(f.extension, extension); });
    formats.push_back(
        {std::move(extension), std::move(description), std::move(className), std::move(factory)});
}

void TPicture::UnregisterAll() {
    Registry().clear();
}

std::string TPicture::ClassForExtension(std::string_view extension) {
    const FileFormat* f = FindExtension(extension);
    return f ? f->className : std::string();
}

std::string TPicture::DescriptionForExtension(std::string_view extension) {
    const FileFormat* f = FindExtension(extension);
    return f ? f->description : std::string();
}

void TPicture::LoadStored(std::string_view className, std::span<const unsigned char> bytes) {
    const auto& formats = Registry();
    // A class registered under several extensions has several entries; the first one found is
    // used.
    const auto f = std::find_if(formats.begin(), formats.end(),
                                [&](const FileFormat& f) { return f.className == className; });
    if (f == formats.end()) {
        graphic_.reset();
        return;
    }
    // Loaded into a local first: if LoadFromBytes throws, the graphic held before stays in place.
    std::unique_ptr<TGraphic> graphic = f->factory();
    graphic->LoadFromBytes(bytes);
    graphic_ = std::move(graphic);
}
