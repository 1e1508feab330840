#pragma once

// Application is what one world knows of the running app: the platform it
// stands for, its folders, the target frame rate, and its focus, pause and
// quit state (changed through World::SetApplicationFocus, SetApplicationPause
// and Quit). Frame-loop only.

#include <filesystem>

namespace engine {

enum class RuntimePlatform { kDesktop, kAndroid, kIos, kServer };

class Application {
 public:
  RuntimePlatform Platform() const { return platform_; }
  bool IsMobilePlatform() const { return platform_ == RuntimePlatform::kAndroid || platform_ == RuntimePlatform::kIos; }
  // Read-only files shipped with the app; empty when the world has none.
  const std::filesystem::path& StreamingAssetsPath() const { return streaming_assets_; }
  // Files kept across runs; empty when the world has none.
  const std::filesystem::path& PersistentDataPath() const { return persistent_data_; }
  // Files the system may delete; empty when the world has none.
  const std::filesystem::path& TemporaryCachePath() const { return cache_; }

  int TargetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  bool IsFocused() const { return focused_; }
  bool IsPaused() const { return paused_; }
  bool IsQuitting() const { return quitting_; }

 private:
  friend class World;
  RuntimePlatform platform_ = RuntimePlatform::kDesktop;
  std::filesystem::path streaming_assets_;
  std::filesystem::path persistent_data_;
  std::filesystem::path cache_;
  // -1: the platform's default.
  int target_frame_rate_ = -1;
  bool focused_ = true;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace engine
