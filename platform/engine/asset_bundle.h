#pragma once

// AssetBundle is one opened asset-bundle file: its assets by name (records,
// sprites, materials, templates and scenes naming world builders, sound
// banks) and the paths of its scenes. An opened bundle is immutable and keeps
// its file's bytes, so records and sound banks are views into them, valid for
// the bundle's life. Bundles are shared (std::shared_ptr) and never unloaded
// behind a holder's back. Thread-safe to read once opened; the loads run on
// the frame loop.
//
// Opening checks everything before anything is used: the magic and version,
// every length against what remains (the index is bounded, see
// asset_bundle_format.h), unique non-empty names, finite numbers, the file's
// own CRC-32 trailer, and, when the caller names one, the expected CRC-32.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/parsed.h"
#include "platform/engine/asset_bundle_format.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"

namespace engine {

class World;
class AssetBundle;

using AssetKind = bundle_format::AssetKind;

// What opening bytes gave: a bundle (never null), or none and the reason.
using OpenedAssetBundle = core::Parsed<std::shared_ptr<const AssetBundle>>;

class AssetBundle {
 public:
  // Scene paths are this prefix, the scene's name and kSceneExtension.
  static constexpr std::string_view kScenePathPrefix = "Assets/Game/Scenes/";
  static constexpr std::string_view kSceneExtension = ".scene";

  // Opens `bytes` (a whole bundle file). `expected_crc` 0 checks only the
  // file's own trailer; any other value must also equal it. Never throws for
  // bad bytes: a malformed input gives no bundle and a one-line reason.
  static OpenedAssetBundle Open(std::vector<uint8_t> bytes, uint32_t expected_crc = 0);

  // Starts reading the file at `path` and gives its request; the request is
  // done on a later frame, never inside this call. A missing, unreadable,
  // damaged or wrong-CRC file gives no bundle and writes one error line to
  // the world's console naming the file and the reason.
  static std::shared_ptr<class AssetBundleCreateRequest> LoadFromFileAsync(World& world, std::filesystem::path path,
                                                                           uint32_t crc = 0);

  // The CRC-32 the file carries (what a manifest names).
  uint32_t Crc() const { return crc_; }
  size_t SizeInBytes() const { return bytes_.size(); }

  // Assets (scenes are not assets).
  bool Contains(std::string_view name) const;
  std::optional<AssetKind> KindOf(std::string_view name) const;
  std::vector<std::string> GetAllAssetNames() const;
  // "Assets/Game/Scenes/<name>.scene" for every scene, in file order.
  std::vector<std::string> GetAllScenePaths() const;
  bool ContainsScene(std::string_view scene_name) const;

  // Each gives none (null) when the bundle has no asset of that name and kind.
  std::optional<std::string_view> LoadRecord(std::string_view name) const;
  std::optional<std::span<const uint8_t>> LoadSoundBank(std::string_view name) const;
  std::optional<Sprite> LoadSprite(std::string_view name) const;
  // The bundle's one material of that name: every call gives the same object.
  MaterialPtr LoadMaterial(std::string_view name) const;
  // The world builder the template or scene names.
  std::optional<std::string> LoadTemplate(std::string_view name) const;
  std::optional<std::string> SceneBuilder(std::string_view scene_name) const;

 private:
  struct Entry {
    AssetKind kind;
    std::string name;
    size_t offset;
    size_t size;
    Sprite sprite;
    MaterialPtr material;
    std::string builder;
  };
  class Decoder;

  const Entry* Find(std::string_view name, AssetKind kind) const;
  const Entry* FindAsset(std::string_view name) const;

  std::vector<uint8_t> bytes_;
  uint32_t crc_ = 0;
  std::vector<Entry> entries_;
  // Assets by name, and scenes by name (a separate namespace).
  std::unordered_map<std::string_view, size_t> assets_;
  std::unordered_map<std::string_view, size_t> scenes_;
};

using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

// Why 1 GiB: far above any bundle of the game, below what a phone could hold in memory.
inline constexpr uint64_t kMaxBundleFileBytes = 1ULL << 30;

// The whole file, or none when it is missing, unreadable or above kMaxBundleFileBytes.
std::optional<std::vector<uint8_t>> ReadBundleFile(const std::filesystem::path& path);

// The reading of one bundle file: done once, on a later frame; its bundle is
// then set, or null after a failure (Error() says why). Completions run on the
// frame loop when it is done; one added afterwards runs on a later frame.
class AssetBundleCreateRequest : public std::enable_shared_from_this<AssetBundleCreateRequest> {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  const AssetBundlePtr& GetAssetBundle() const { return bundle_; }
  const std::string& Error() const { return error_; }
  void AddCompletion(std::function<void(AssetBundleCreateRequest&)> completion);

 private:
  friend class AssetBundle;
  explicit AssetBundleCreateRequest(World& world) : world_(world) {}
  void Finish(AssetBundlePtr bundle, std::string error);

  World& world_;
  AssetBundlePtr bundle_;
  std::string error_;
  bool done_ = false;
  std::vector<std::function<void(AssetBundleCreateRequest&)>> completions_;
};

}  // namespace engine
