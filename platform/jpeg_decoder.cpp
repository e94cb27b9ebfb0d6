#include "jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// After <cstddef> and <cstdio>: jpeglib.h uses size_t and FILE without including them.
#include <jpeglib.h>

#include "exceptions.h"

namespace {

constexpr int kPaletteColours = 236;
constexpr unsigned long long kMaxSamples = kMaxJpegSamples;

struct ErrorManager {
    jpeg_error_mgr pub;  // first, so the library's pointer to it is a pointer to us
    std::jmp_buf escape;
};

// A fatal error: leave the library's frames for the setjmp in Run.
[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}
void DropMessage(j_common_ptr, int) {}
void DropOutput(j_common_ptr) {}

// One run of the library, in memory the caller owns so that nothing in Run's frame
// changes between setjmp and longjmp.
struct Job {
    std::span<const unsigned char> stream;
    bool headerOnly = false;
    bool quantize = false;
    int eighths = 8;
    jpeg_decompress_struct cinfo{};
    ErrorManager error{};
    JpegSize size;
    std::vector<unsigned char> samples;
    std::vector<TRGB> palette;
    bool failed = false;  // a fatal error of the library, its code in error.pub.msg_code
    bool tooLarge = false;

    // Destroying twice is harmless; this covers a bad_alloc from our own vectors.
    ~Job() { jpeg_destroy_decompress(&cinfo); }
};

void Configure(jpeg_decompress_struct& cinfo, bool quantize, int eighths) {
    cinfo.scale_num = static_cast<unsigned>(eighths);
    cinfo.scale_denom = 8;
    cinfo.do_block_smoothing = TRUE;
    cinfo.dct_method = JDCT_FLOAT;
    cinfo.do_fancy_upsampling = TRUE;
    cinfo.out_color_space = JCS_RGB;
    if (quantize) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = kPaletteColours;
        cinfo.two_pass_quantize = TRUE;
        cinfo.dither_mode = JDITHER_FS;
    }
}

// Runs the library over job.stream. A fatal error of the library comes back here by
// longjmp and sets job.failed; no C++ exception ever passes through the library's frames
// (a bad_alloc of our own vectors leaves from this frame, and ~Job cleans up).
void Run(Job& job) {
    jpeg_decompress_struct& cinfo = job.cinfo;
    cinfo.err = jpeg_std_error(&job.error.pub);
    job.error.pub.error_exit = ErrorExit;
    job.error.pub.emit_message = DropMessage;
    job.error.pub.output_message = DropOutput;
    if (setjmp(job.error.escape)) {
        jpeg_destroy_decompress(&cinfo);
        job.failed = true;
        return;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, job.stream.data(), static_cast<unsigned long>(job.stream.size()));
    jpeg_read_header(&cinfo, TRUE);
    job.size = {static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
    if (job.headerOnly) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    // Checked before decoding starts: two-pass quantisation buffers the whole image.
    const unsigned long long scaled = (cinfo.image_width * job.eighths + 7ull) / 8 *
                                      ((cinfo.image_height * job.eighths + 7ull) / 8);
    if (3ull * cinfo.image_width * cinfo.image_height > kMaxSamples || 3 * scaled > kMaxSamples) {
        job.tooLarge = true;
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    Configure(cinfo, job.quantize, job.eighths);
    jpeg_start_decompress(&cinfo);
    job.size = {static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height)};
    const std::size_t stride = std::size_t(cinfo.output_width) * cinfo.output_components;
    job.samples.resize(stride * cinfo.output_height);
    if (job.quantize)  // the colour map lives until finish: copy it now
        for (int i = 0; i < cinfo.actual_number_of_colors; ++i)
            job.palette.push_back(
                {cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]});
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &job.samples[std::size_t(cinfo.output_scanline) * stride];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

void RunOrThrow(Job& job) {
    Run(job);
    if (job.failed) throw EJPEG("JPEG error #" + std::to_string(job.error.pub.msg_code));
    if (job.tooLarge)
        throw EInvalidGraphic("JPEG image too large: " + std::to_string(job.size.width) + " x " +
                              std::to_string(job.size.height));
}

}  // namespace

JpegSize ReadJpegHeader(std::span<const unsigned char> stream) {
    Job job;
    job.stream = stream;
    job.headerOnly = true;
    RunOrThrow(job);
    return job.size;
}

TBitmap DecodeJpeg(std::span<const unsigned char> stream, bool quantize, int eighths) {
    Job job;
    job.stream = stream;
    job.quantize = quantize;
    job.eighths = std::clamp(eighths, 1, 16);
    RunOrThrow(job);
    const int w = job.size.width, h = job.size.height;
    if (quantize) return TBitmap(w, h, std::move(job.samples), std::move(job.palette));
    std::vector<TRGB> pixels(std::size_t(w) * h);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {job.samples[3 * i], job.samples[3 * i + 1], job.samples[3 * i + 2]};
    return TBitmap(w, h, std::move(pixels));
}
