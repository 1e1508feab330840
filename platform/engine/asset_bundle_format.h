#pragma once

// The byte layout of an asset-bundle file (platform/engine/FORMAT.md tells it
// whole). Little-endian. Do not change a value marked "do not change": stored
// files and shipped bundles depend on it; a new layout takes a new version.

#include <cstddef>
#include <cstdint>

namespace engine::bundle_format {

// Do not change.
inline constexpr uint8_t kMagic[4] = {'D', 'P', 'A', 'B'};
// Do not change: version 1 is the layout below.
inline constexpr uint16_t kVersion = 1;
// magic (4), version (u16), reserved (u16, 0), asset count (u32).
inline constexpr size_t kHeaderBytes = 12;
// The CRC-32 of every byte before it (u32).
inline constexpr size_t kTrailerBytes = 4;
// Why 65536: the largest shipped bundle holds a few thousand assets; a hostile count cannot allocate much.
inline constexpr uint32_t kMaxAssets = 65536;
// Why 1024: asset, builder and texture names are short paths.
inline constexpr uint16_t kMaxNameBytes = 1024;
// Why 256: a material of the game sets a few dozen values.
inline constexpr uint16_t kMaxMaterialProperties = 256;
inline constexpr uint16_t kMaxMaterialKeywords = 256;

// Index entry: kind (u8), name length (u16), name, payload length (u32), payload.
inline constexpr size_t kEntryFixedBytes = 1 + 2 + 4;
static_assert(kHeaderBytes + kTrailerBytes + kEntryFixedBytes < 64);

// Asset kinds. Do not change the numbers.
enum class AssetKind : uint8_t {
  kRecord = 1,     // payload: the record's bytes (a JSON text)
  kSprite = 2,     // payload: texture name, texture width and height (i32), size x, y and pixels per unit (f32)
  kMaterial = 3,   // payload: property count (u16), properties, keyword count (u16), keywords
  kTemplate = 4,   // payload: the name of the world's template builder
  kScene = 5,      // payload: the name of the world's scene builder
  kSoundBank = 6,  // payload: the bank's bytes
};
inline constexpr uint8_t kLastAssetKind = 6;

// Material property kinds. Do not change the numbers.
enum class PropertyKind : uint8_t {
  kFloat = 1,    // f32
  kInt = 2,      // i32
  kColor = 3,    // 4 x f32 (r, g, b, a)
  kVector = 4,   // 4 x f32 (x, y, z, w)
  kTexture = 5,  // texture name, width and height (i32)
};

}  // namespace engine::bundle_format
