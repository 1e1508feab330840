/*
 * Builds test images in memory: a gradient is filled as RGBA pixels and then packed by libpng or
 * libjpeg into the bytes of a whole file. Both encoders fill from the same gradient, so a decoded
 * result can be compared with it, closely rather than exactly for JPEG, which is lossy.
 */
#pragma once

// Test support: small PNG and JPEG files made in memory with the same
// libraries the decoder reads them with, and a gradient to fill them.

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace ui_testing {

// width * height RGBA pixels of a gradient, opaque.
inline std::vector<uint8_t> Gradient(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      // Red runs from 0 at the left edge to 255 at the right: a width of 3 gives 0, 127 and 255. A
      // width of 1 divides by 1 instead of 0.
      p[0] = static_cast<uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
      p[1] = static_cast<uint8_t>(y * 255 / (height > 1 ? height - 1 : 1));
      p[2] = 128;
      p[3] = 255;
    }
  }
  return rgba;
}

inline std::vector<uint8_t> EncodePng(int width, int height) {
  const std::vector<uint8_t> rgba = Gradient(width, height);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the byte count; the next one writes. A row stride of 0
  // means tightly packed rows.
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  std::vector<uint8_t> file(size);
  png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr);
  file.resize(size);
  return file;
}

inline std::vector<uint8_t> EncodeJpeg(int width, int height, bool progressive = false) {
  const std::vector<uint8_t> rgba = Gradient(width, height);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  jpeg_mem_dest(&cinfo, &out, &out_size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_EXT_RGBA;
  // The defaults depend on the input colour space, so that is set before.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 85, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(&rgba[static_cast<size_t>(cinfo.next_scanline) * width * 4]);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<uint8_t> file(out, out + out_size);
  jpeg_destroy_compress(&cinfo);
  // The memory destination allocated this buffer with malloc, and destroying the compressor leaves
  // it to the caller.
  std::free(out);
  return file;
}

}  // namespace ui_testing
