#pragma once

// AssetBundleWriter builds the bytes of an asset-bundle file
// (asset_bundle_format.h): assets are added by kind and written in the order
// added, then the CRC-32 trailer. What the packer tool and tests use to make
// bundles. Adding an asset that the format cannot hold (an empty or too long
// name, a name already used, too many assets, a non-finite number) is a
// programming error: std::invalid_argument, nothing added. Not thread-safe.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset_bundle_format.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"

namespace engine {

class AssetBundleWriter {
 public:
  void AddRecord(const std::string& name, std::string_view bytes);
  void AddSoundBank(const std::string& name, std::span<const uint8_t> bytes);
  // Named by sprite.name.
  void AddSprite(const Sprite& sprite);
  // Named by material.Name(). Vector arrays are not kept.
  void AddMaterial(const Material& material);
  void AddTemplate(const std::string& name, const std::string& builder);
  void AddScene(const std::string& name, const std::string& builder);

  size_t AssetCount() const { return count_; }
  // The whole file.
  std::vector<uint8_t> Finish() const;
  // Writes Finish() to `path` through a temporary name and a rename. False
  // (and `path` as it was) when it cannot be written.
  bool WriteToFile(const std::filesystem::path& path) const;

 private:
  void Begin(bundle_format::AssetKind kind, const std::string& name, std::vector<uint8_t> payload);

  std::vector<uint8_t> entries_;
  std::vector<std::string> asset_names_;
  std::vector<std::string> scene_names_;
  uint32_t count_ = 0;
};

// Replaces `path` with `bytes` through a temporary name beside it and a rename (creating the folder).
// True on success; on failure `path` is as it was and the temporary file is gone.
bool WriteFileReplacing(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace engine
