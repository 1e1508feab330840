// PNG and JPEG files decoded into pixels and texture sizes, and every way a
// file from outside can be refused: oversized bodies and pictures, damage,
// truncation and other formats.

#include "platform/ui/image_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/image_test_support.h"

namespace ui {
namespace {

using ui_testing::EncodeJpeg;
using ui_testing::EncodePng;

TEST(ImageDecoder, PngAndJpegFilesDecodeToTheirOwnSizeInRgba) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    ImageFormat format;
    int width, height;
  };
  // 33 x 17 is no multiple of JPEG's 8-pixel blocks, so the partly filled edge blocks are covered
  // too. 1024 x 1024 sits exactly on the default limit and must pass.
  const std::vector<Case> cases = {
      {"png", EncodePng(16, 8), ImageFormat::kPng, 16, 8},
      {"jpeg", EncodeJpeg(20, 10), ImageFormat::kJpeg, 20, 10},
      {"progressive jpeg", EncodeJpeg(33, 17, true), ImageFormat::kJpeg, 33, 17},
      {"largest png", EncodePng(1024, 1024), ImageFormat::kPng, 1024, 1024},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectImageFormat(c.file), c.format) << c.name;
    const core::Parsed<DecodedImage> image = DecodeImage(c.file);
    // Stops the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(image.Ok()) << c.name << ": " << image.Error();
    EXPECT_TRUE(image.Error().empty());
    EXPECT_EQ(image->width, c.width) << c.name;
    EXPECT_EQ(image->height, c.height) << c.name;
    ASSERT_EQ(image->rgba.size(), static_cast<size_t>(c.width) * c.height * 4) << c.name;
    // The bottom-right pixel of the gradient: red and green full, opaque.
    const uint8_t* last = &image->rgba[image->rgba.size() - 4];
    // JPEG is lossy, so the colours get a tolerance of 8; alpha is not stored in the JPEG and must
    // be exactly 255.
    EXPECT_NEAR(last[0], 255, 8) << c.name;
    EXPECT_NEAR(last[1], 255, 8) << c.name;
    EXPECT_EQ(last[3], 255) << c.name;
  }
}

TEST(ImageDecoder, FilesBeyondTheLimitsOrDamagedAreRefusedWithAReason) {
  const std::vector<uint8_t> png = EncodePng(16, 16);
  const std::vector<uint8_t> jpeg = EncodeJpeg(16, 16);
  // A restart marker in the middle of the entropy-coded data, where the file has none.
  std::vector<uint8_t> damaged_jpeg = jpeg;
  // Counting from the end keeps the two bytes clear of the headers and of the two-byte end marker,
  // whatever length the encoder produces.
  damaged_jpeg[damaged_jpeg.size() - 12] = 0xff;
  damaged_jpeg[damaged_jpeg.size() - 11] = 0xd3;
  std::vector<uint8_t> bad_png_crc = png;
  // 8 signature bytes, 4 of length, 4 of type and 13 of header data put the CRC at offset 29. The
  // header fields stay valid, so only the checksum can give the damage away.
  bad_png_crc[29] ^= 0x01;  // inside the header chunk's CRC
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    ImageLimits limits;
    const char* error_part;
  };
  // `error_part` shows which check refused the file: the limits, one of the libraries or the
  // signature test. The body limit is one byte below the file's size while 16 x 16 is well within
  // 1024, so only the byte check can fail there.
  const std::vector<Case> cases = {
      {"too wide png", EncodePng(1025, 4), {}, "exceeds 1024 x 1024"},
      {"too tall jpeg", EncodeJpeg(4, 1025), {}, "exceeds 1024 x 1024"},
      {"body above the limit", png, {static_cast<int64_t>(png.size()) - 1, 1024, 1024}, "bytes exceeds"},
      {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), {}, "PNG"},
      {"truncated jpeg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), {}, "JPEG"},
      {"png signature alone", std::vector<uint8_t>(png.begin(), png.begin() + 8), {}, "PNG"},
      {"jpeg signature alone", {0xff, 0xd8, 0xff}, {}, "JPEG"},
      {"png header crc", bad_png_crc, {}, "PNG"},
      {"damaged jpeg", damaged_jpeg, {}, "JPEG"},
      {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, {}, "not a PNG or JPEG"},
      {"empty", {}, {}, "empty"},
  };
  for (const Case& c : cases) {
    const core::Parsed<DecodedImage> image = DecodeImage(c.file, c.limits);
    EXPECT_FALSE(image.Ok()) << c.name;
    EXPECT_NE(image.Error().find(c.error_part), std::string::npos) << c.name << ": " << image.Error();
  }
}

TEST(ImageDecoder, LoadImageSizesTheTextureOnlyOnSuccessAndTheSpriteCoversIt) {
  Texture texture{"avatar", 128, 128};
  std::string error;
  // Three bytes that match neither signature are refused before any library runs.
  EXPECT_FALSE(LoadImage(texture, std::vector<uint8_t>{1, 2, 3}, {}, &error));
  EXPECT_EQ(texture, (Texture{"avatar", 128, 128}));
  EXPECT_FALSE(error.empty());
  // Leaves out `error`, covering the null default. The unequal sides 40 and 30 would reveal
  // swapped width and height, here and in the sprite's size below.
  ASSERT_TRUE(LoadImage(texture, EncodeJpeg(40, 30)));
  EXPECT_EQ(texture, (Texture{"avatar", 40, 30}));

  const Sprite sprite = CreateSprite(texture);
  EXPECT_EQ(sprite.name, "avatar");
  EXPECT_EQ(sprite.texture, texture);
  EXPECT_EQ(sprite.size, engine::Vector2(40.0f, 30.0f));
  EXPECT_EQ(sprite.pivot, engine::Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(sprite.pixels_per_unit, 100.0f);
}

}  // namespace
}  // namespace ui
