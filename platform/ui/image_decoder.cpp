/*
 * Chooses a decoder from the leading bytes and runs libpng or libjpeg behind one result type,
 * giving either the pixels or an error text. Both paths read the header first, compare its size
 * with the limits and only then allocate the pixel buffer. The PNG path checks return codes, while
 * the JPEG path keeps its state in a session object whose callbacks jump back into the step that
 * is running. LoadImage takes only the size from a decode and drops the pixels; CreateSprite reads
 * that size, so it belongs after a successful load.
 */
#include "platform/ui/image_decoder.h"

// clang-format off
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <algorithm>
#include <array>
#include <new>

namespace ui {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Why 3 bytes: every JPEG starts with the start-of-image marker and the next marker's 0xff.
constexpr std::array<uint8_t, 3> kJpegSignature = {0xff, 0xd8, 0xff};
// Why 256: real progressive pictures use about ten scans; thousands of tiny ones only cost time.
constexpr int kMaxJpegScans = 256;
// Why 64 MiB: the library's working memory for a 1024 x 1024 progressive picture stays far below.
constexpr long kMaxJpegWorkingBytes = 64L * 1024 * 1024;

std::string SizeError(int64_t width, int64_t height, const ImageLimits& limits) {
  return "image of " + std::to_string(width) + " x " + std::to_string(height) + " exceeds " +
         std::to_string(limits.max_width) + " x " + std::to_string(limits.max_height);
}

// Both libraries report unsigned sizes, which widen to 64 bits without turning negative. A side
// equal to its limit passes, so 1024 fits the default and 1025 does not; zero is refused.
bool WithinLimits(int64_t width, int64_t height, const ImageLimits& limits) {
  return width > 0 && height > 0 && width <= limits.max_width && height <= limits.max_height;
}

// libpng's simplified reader keeps its own error handling inside the library.
core::Parsed<DecodedImage> DecodePng(std::span<const uint8_t> bytes, const ImageLimits& limits) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    std::string error = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return core::Parsed<DecodedImage>::Failure(std::move(error));
  }
  if (!WithinLimits(image.width, image.height, limits)) {
    std::string error = SizeError(image.width, image.height, limits);
    png_image_free(&image);
    return core::Parsed<DecodedImage>::Failure(std::move(error));
  }
  // Must follow the begin call, which fills in the file's own format, and precede PNG_IMAGE_SIZE,
  // which computes from this field: 16 x 8 pixels at 4 bytes each give 512.
  image.format = PNG_FORMAT_RGBA;
  DecodedImage decoded;
  decoded.width = static_cast<int32_t>(image.width);
  decoded.height = static_cast<int32_t>(image.height);
  decoded.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, matching the buffer size above.
  if (png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr) == 0) {
    std::string error = std::string("PNG: ") + image.message;
    png_image_free(&image);
    return core::Parsed<DecodedImage>::Failure(std::move(error));
  }
  png_image_free(&image);
  return decoded;
}

// `pub` has to stay the first member: the library only knows a jpeg_error_mgr pointer, and the
// callbacks cast it back to the whole struct.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// The library requires error_exit not to return. The text is formatted before the jump because the
// step's caller reads it from the manager afterwards.
[[noreturn]] void JpegFail(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, manager->message);
  std::longjmp(manager->jump, 1);
}

// A warning means corrupt data the library would fill in grey: refused like an error.
void JpegMessage(j_common_ptr cinfo, int level) {
  // Warnings arrive as level -1; trace messages are 0 or higher and are dropped.
  if (level < 0) JpegFail(cinfo);
}

void JpegProgress(j_common_ptr cinfo) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
  // Scan 256 still passes and scan 257 stops the decode. The library has no message for this, so
  // the text is written here.
  if (decompress->input_scan_number > kMaxJpegScans) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::snprintf(manager->message, sizeof(manager->message), "more than %d scans", kMaxJpegScans);
    std::longjmp(manager->jump, 1);
  }
}

// The library reports errors by longjmp, so each step below runs under its own setjmp and touches
// only the C objects of the session: a jump skips no destructor and clobbers no local.
struct JpegSession {
  jpeg_decompress_struct cinfo;
  JpegErrorManager manager;
  jpeg_progress_mgr progress;
  // Stays false until jpeg_create_decompress has returned, so the destructor never passes an
  // uninitialised struct to the library.
  bool created = false;

  JpegSession() {
    // Fills in every default callback, so the overrides have to come after it.
    cinfo.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = JpegFail;
    manager.pub.emit_message = JpegMessage;
    manager.message[0] = '\0';
    progress.progress_monitor = JpegProgress;
  }
  // `cinfo` holds pointers into this same object (`err`, `progress`), so a copy would refer to the
  // original's members and destroy the same decoder twice.
  JpegSession(const JpegSession&) = delete;
  JpegSession& operator=(const JpegSession&) = delete;
  ~JpegSession() {
    if (created) jpeg_destroy_decompress(&cinfo);
  }
};

// Reads the header and works out the RGBA output size without decoding anything.
bool ReadJpegHeader(JpegSession& session, std::span<const uint8_t> bytes) {
  // A jump buffer is valid only while the function that filled it is still running, which is why
  // ReadJpegPixels arms it again.
  if (setjmp(session.manager.jump) != 0) return false;
  jpeg_create_decompress(&session.cinfo);
  session.created = true;
  // Set only now because creating the decompressor clears the struct and allocates `mem`.
  session.cinfo.mem->max_memory_to_use = kMaxJpegWorkingBytes;
  session.cinfo.progress = &session.progress;
  // The library reads from `bytes` in place, so they must stay alive until the pixels are read.
  jpeg_mem_src(&session.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&session.cinfo, TRUE);
  // jpeg_read_header picks a default colour space, so this has to come after it. JPEG has no
  // alpha; the library fills it with 255.
  session.cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_calc_output_dimensions(&session.cinfo);
  return true;
}

bool ReadJpegPixels(JpegSession& session, uint8_t* rgba, size_t stride) {
  if (setjmp(session.manager.jump) != 0) return false;
  jpeg_start_decompress(&session.cinfo);
  // jpeg_read_scanlines advances output_scanline, which drives the loop. With a stride of 80 (20
  // pixels), row 3 lands at byte 240.
  while (session.cinfo.output_scanline < session.cinfo.output_height) {
    JSAMPROW row = rgba + stride * session.cinfo.output_scanline;
    jpeg_read_scanlines(&session.cinfo, &row, 1);
  }
  jpeg_finish_decompress(&session.cinfo);
  return true;
}

// `out` and `error` belong to the caller.
bool DecodeJpegInto(std::span<const uint8_t> bytes, const ImageLimits& limits, DecodedImage& out, std::string& error) {
  // Lives in this frame, not in the steps, so the message outlasts a failed step and the
  // destructor runs on every return.
  JpegSession session;
  if (!ReadJpegHeader(session, bytes)) {
    error = std::string("JPEG: ") + session.manager.message;
    return false;
  }
  const jpeg_decompress_struct& cinfo = session.cinfo;
  if (!WithinLimits(cinfo.image_width, cinfo.image_height, limits)) {
    error = SizeError(cinfo.image_width, cinfo.image_height, limits);
    return false;
  }
  const size_t stride = static_cast<size_t>(cinfo.output_width) * 4;
  try {
    out.rgba.resize(stride * cinfo.output_height);
  } catch (const std::bad_alloc&) {
    error = "JPEG: out of memory";
    return false;
  }
  if (!ReadJpegPixels(session, out.rgba.data(), stride)) {
    error = std::string("JPEG: ") + session.manager.message;
    return false;
  }
  // Set last, so a failed decode leaves the size at 0 x 0.
  out.width = static_cast<int32_t>(cinfo.output_width);
  out.height = static_cast<int32_t>(cinfo.output_height);
  return true;
}

// The length test must come first: std::equal would otherwise read past the end of a short input.
bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

ImageFormat DetectImageFormat(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, kPngSignature)) return ImageFormat::kPng;
  if (StartsWith(bytes, kJpegSignature)) return ImageFormat::kJpeg;
  return ImageFormat::kUnknown;
}

core::Parsed<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits) {
  using Result = core::Parsed<DecodedImage>;
  if (bytes.empty()) return Result::Failure("empty image");
  // A body of exactly max_bytes is accepted.
  if (static_cast<int64_t>(bytes.size()) > limits.max_bytes) {
    return Result::Failure("image of " + std::to_string(bytes.size()) + " bytes exceeds " +
                           std::to_string(limits.max_bytes));
  }
  switch (DetectImageFormat(bytes)) {
    case ImageFormat::kPng:
      return DecodePng(bytes, limits);
    case ImageFormat::kJpeg: {
      DecodedImage decoded;
      std::string error;
      if (!DecodeJpegInto(bytes, limits, decoded, error)) return Result::Failure(std::move(error));
      return decoded;
    }
    case ImageFormat::kUnknown:
      break;
  }
  return Result::Failure("not a PNG or JPEG image");
}

bool LoadImage(Texture& texture, std::span<const uint8_t> bytes, const ImageLimits& limits, std::string* error) {
  core::Parsed<DecodedImage> image = DecodeImage(bytes, limits);
  if (!image) {
    if (error != nullptr) *error = image.Error();
    return false;
  }
  // Reached only after a full decode, which keeps the texture untouched on failure. `error` is not
  // cleared on success.
  texture.width = image->width;
  texture.height = image->height;
  return true;
}

Sprite CreateSprite(const Texture& texture, engine::Vector2 pivot, float pixels_per_unit) {
  Sprite sprite;
  sprite.name = texture.name;
  sprite.texture = texture;
  sprite.size = {static_cast<float>(texture.width), static_cast<float>(texture.height)};
  sprite.pixels_per_unit = pixels_per_unit;
  sprite.pivot = pivot;
  return sprite;
}

}  // namespace ui
