#pragma once
// Pictures of the class library: a bitmap with a palette and a transparent colour, the
// graphic classes that read stored picture bytes, and TPicture with its registry of
// graphic classes by file extension.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TRGB {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const TRGB&) const = default;
};

// A picture of some kind, read from the bytes of its file format.
class TGraphic {
  public:
    virtual ~TGraphic() = default;
    // Reads the bytes (copied; the span need not outlive the call). Throws EInvalidGraphic.
    virtual void LoadFromBytes(std::span<const unsigned char> bytes) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The pixels to show on a display of this many bits per pixel. Decoded on the first
    // call and cached; may throw EInvalidGraphic (EJPEG for a broken JPEG stream).
    virtual const class TBitmap& Bitmap(int displayBitsPerPixel) = 0;
};

// Pixels in memory, rows from the top: 24-bit colour, or 8-bit indices into a palette.
class TBitmap : public TGraphic {
  public:
    static constexpr std::string_view ClassName = "TBitmap";

    TBitmap() = default;
    TBitmap(int width, int height, std::vector<TRGB> pixels);  // 24-bit
    TBitmap(int width, int height, std::vector<std::uint8_t> indices, std::vector<TRGB> palette);

    // A Windows BMP file (1, 4, 8 or 24 bits per pixel, uncompressed).
    void LoadFromBytes(std::span<const unsigned char> bytes) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    const TBitmap& Bitmap(int) override { return *this; }

    bool Indexed() const { return !palette_.empty(); }
    const std::vector<TRGB>& Palette() const { return palette_; }
    // Positions outside the bitmap throw std::out_of_range.
    std::uint8_t Index(int x, int y) const;  // Indexed() only
    TRGB Pixel(int x, int y) const;

    // Transparency: when on, pixels of the transparent colour are not drawn. The
    // transparent colour is the bottom-left pixel's, as for button glyphs.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    TRGB TransparentColor() const;  // black for an empty bitmap
    // An explicit mask (as an icon carries) takes the place of the transparent colour.
    void SetMask(std::vector<bool> opaque);
    bool Opaque(int x, int y) const;

  private:
    void CheckPosition(int x, int y) const;

    int width_ = 0, height_ = 0;
    std::vector<TRGB> pixels_;           // 24-bit
    std::vector<std::uint8_t> indices_;  // indexed
    std::vector<TRGB> palette_;
    std::vector<bool> mask_;
    bool transparent_ = false;
};

// A Windows icon file holding one image (the application icon).
class TIcon : public TGraphic {
  public:
    static constexpr std::string_view ClassName = "TIcon";
    void LoadFromBytes(std::span<const unsigned char> bytes) override;
    int Width() const override { return image_.Width(); }
    int Height() const override { return image_.Height(); }
    const TBitmap& Bitmap(int) override { return image_; }  // with the icon's mask
    const TBitmap& Image() const { return image_; }

  private:
    TBitmap image_;
};

// A JPEG stream. Reading parses the header only; the pixels are decoded on first use:
// full scale, block smoothing, floating-point inverse DCT, fancy upsampling, 24-bit
// colour; for displays of 8 bits per pixel or fewer, 236 colours by two-pass
// quantisation with Floyd-Steinberg dithering, the colour map becoming the palette.
class TJPEGImage : public TGraphic {
  public:
    static constexpr std::string_view ClassName = "TJPEGImage";
    void LoadFromBytes(std::span<const unsigned char> bytes) override;  // throws EJPEG
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    const TBitmap& Bitmap(int displayBitsPerPixel) override;  // throws EJPEG

  private:
    std::vector<unsigned char> stream_;
    int width_ = 0, height_ = 0;
    std::unique_ptr<TBitmap> truecolor_, quantized_;
};

// Holds one graphic of a registered class; owns it.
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
