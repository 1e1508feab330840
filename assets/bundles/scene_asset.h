#pragma once

// SceneAssetImpl is one authored scene entry of a scene collection: the scene's
// name, its type bits, the quality levels it loads at and the bundle holding
// it. SceneAsset<T> is the same entry with its type bits read as the
// enumeration T. Value types, read-only at run time.

#include <cstdint>
#include <string>

namespace assets {

// Quality level n is the bit 1 << n.
enum class QualityFlags : int32_t { kNone = 0, kLow = 1, kMid = 2, kHigh = 4 };
constexpr QualityFlags operator|(QualityFlags a, QualityFlags b) {
  return static_cast<QualityFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// The type bits of the default collections.
enum class SceneType : int32_t { kBase = 1, kLightmap = 2, kProps = 4 };

class SceneAssetImpl {
 public:
  // The type bit that makes an entry the collection's active scene.
  static constexpr int32_t kActiveSceneBit = 2;

  SceneAssetImpl() = default;
  SceneAssetImpl(std::string scene_name, int32_t scene_type, QualityFlags qualities, std::string bundle_name)
      : _scene(std::move(scene_name)),
        _sceneType(scene_type),
        _qualitiesToLoad(qualities),
        _assetBundleName(std::move(bundle_name)) {}

  // Only the scene's name is known at run time.
  const std::string& Scene() const { return _scene; }
  const std::string& SceneName() const { return _scene; }
  int32_t SceneType() const { return _sceneType; }
  const std::string& AssetBundleName() const { return _assetBundleName; }
  QualityFlags QualitiesToLoad() const { return _qualitiesToLoad; }
  bool SetAsActive() const { return (_sceneType & kActiveSceneBit) != 0; }

  // Whether the bit 1 << level is set, the shift taken modulo 32.
  bool LoadForQuality(int32_t level) const {
    const uint32_t bit = 1u << (static_cast<uint32_t>(level) & 31u);
    return (static_cast<uint32_t>(_qualitiesToLoad) & bit) != 0;
  }
  // Whether every bit of `flag` is set.
  bool LoadForQuality(QualityFlags flag) const {
    const auto bits = static_cast<int32_t>(flag);
    return (static_cast<int32_t>(_qualitiesToLoad) & bits) == bits;
  }

 private:
  std::string _scene;
  int32_t _sceneType = 0;
  QualityFlags _qualitiesToLoad = QualityFlags::kNone;
  std::string _assetBundleName;
};

template <typename T>
class SceneAsset : public SceneAssetImpl {
 public:
  SceneAsset() = default;
  explicit SceneAsset(const SceneAssetImpl& entry) : SceneAssetImpl(entry) {}
  T SceneType() const { return static_cast<T>(SceneAssetImpl::SceneType()); }
  // True when every bit of `bits` is in this entry's type.
  bool HasType(T bits) const {
    const auto want = static_cast<int32_t>(bits);
    return (SceneAssetImpl::SceneType() & want) == want;
  }
};

using DefaultSceneAsset = SceneAsset<SceneType>;

}  // namespace assets
