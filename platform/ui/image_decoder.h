#pragma once

// The image decoder turns the bytes of a PNG or JPEG file, as downloaded,
// into its pixels (8-bit RGBA, rows top to bottom) and loads them into the
// engine's texture and sprite records. Input comes from outside (picture
// URLs of other players), so decoding is bounded: a body above
// ImageLimits::max_bytes is refused before it is looked at, and a picture
// wider or taller than the limits is refused from its header, before any
// pixel memory is allocated. A damaged or truncated file, any other format,
// or a JPEG the library only half reads (warnings included) is refused with
// an error text; nothing throws and nothing is half loaded. Stateless and
// thread-safe.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/parsed.h"
#include "platform/ui/assets.h"

namespace ui {

struct ImageLimits {
  // Why 1 MiB: a 1024 x 1024 avatar compresses far below it; a hostile URL cannot make us read more.
  static constexpr int64_t kDefaultMaxBytes = 1024 * 1024;
  // Why 1024: avatars are shown at 128 x 128; 1024 x 1024 RGBA is 4 MiB of pixels at most.
  static constexpr int32_t kDefaultMaxSide = 1024;

  int64_t max_bytes = kDefaultMaxBytes;
  int32_t max_width = kDefaultMaxSide;
  int32_t max_height = kDefaultMaxSide;
};

enum class ImageFormat { kUnknown, kPng, kJpeg };

struct DecodedImage {
  int32_t width = 0;
  int32_t height = 0;
  // width * height * 4 bytes.
  std::vector<uint8_t> rgba;
};

// From the file's signature alone.
ImageFormat DetectImageFormat(std::span<const uint8_t> bytes);

// The picture, or an error text for an empty, oversized, damaged or unknown
// file or a picture beyond the limits.
core::Parsed<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits = {});

// Decodes `bytes` and, on success, gives `texture` the picture's own size
// (its name unchanged) and returns true. On failure `texture` is unchanged,
// `error` (when given) says why, and false is returned.
bool LoadImage(Texture& texture, std::span<const uint8_t> bytes, const ImageLimits& limits = {},
               std::string* error = nullptr);

// A sprite named after the texture, covering all of it, with its pivot at
// `pivot` (fractions of its size) and `pixels_per_unit` texture pixels per
// world unit.
Sprite CreateSprite(const Texture& texture, engine::Vector2 pivot = {0.5f, 0.5f}, float pixels_per_unit = 100.0f);

}  // namespace ui
