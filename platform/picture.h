#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "graphic.h"

// Holds one graphic of a registered class and owns it; the classes are registered by the
// extension of their files.
class TPicture {
  public:
    using Factory = std::function<std::unique_ptr<TGraphic>()>;

    // Registers graphic class G (by its ClassName) for a file extension and description.
    template <class G>
    static void RegisterFileFormat(std::string extension, std::string description) {
        Register(std::move(extension), std::move(description), std::string(G::ClassName),
                 [] { return std::make_unique<G>(); });
    }
    static void UnregisterAll();  // for tests
    // The registered class name for a file extension (case-insensitive), or empty.
    static std::string ClassForExtension(std::string_view extension);
    static std::string DescriptionForExtension(std::string_view extension);

    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic) { graphic_ = std::move(graphic); }

    // A picture as a stored layout holds it: the graphic class's name and its bytes.
    // A class that is not registered gives no picture and no error; the bytes of a
    // registered class that cannot be read throw EInvalidGraphic.
    void LoadStored(std::string_view className, std::span<const unsigned char> bytes);

  private:
    static void Register(std::string extension, std::string description, std::string className,
                         Factory factory);
    std::unique_ptr<TGraphic> graphic_;
};
