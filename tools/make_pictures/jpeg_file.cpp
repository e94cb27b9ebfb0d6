/*
 * Runs libjpeg from raw RGB rows to a finished file in memory. The library fixes the order of
 * calls: error handler, creation, destination, settings, start, extra markers, rows, finish.
 */
#include "jpeg_file.h"

#include <jpeglib.h>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>

#include "exif_block.h"
#include "srgb_profile.h"

Bytes EncodeBackgroundJpeg(const RgbImage& image, int quality) {
    const Bytes exif = ExifBlock();
    const Bytes profile = SrgbProfile();

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long buffer_size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &buffer_size);

    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space and resets the other settings, so every change of a default follows it;
    // the loop below undoes its halved chroma resolution.
    jpeg_set_defaults(&cinfo);  // YCbCr, baseline Huffman tables, JFIF header
    jpeg_set_quality(&cinfo, quality, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.restart_in_rows = 1;
    cinfo.write_Adobe_marker = TRUE;
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = 96;
    cinfo.Y_density = 96;

    jpeg_start_compress(&cinfo, TRUE);
    // Extra markers are accepted only between the start and the first row of pixels.
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    jpeg_write_icc_profile(&cinfo, profile.data(), static_cast<unsigned>(profile.size()));
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    // The buffer and its size are final only after jpeg_finish_compress. libjpeg allocated it with
    // malloc and leaves freeing it to the caller.
    Bytes out(buffer, buffer + buffer_size);
    std::free(buffer);
    return out;
}
