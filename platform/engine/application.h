#pragma once

// Application is what one world knows of the running app: the platform it
// stands for, its folders, the target frame rate, and its focus, pause and
// quit state (changed through World::SetApplicationFocus, SetApplicationPause
// and Quit), and the system's low-memory notice (World::NotifyLowMemory).
// Frame-loop only.

#include <cstdint>
#include <filesystem>

#include "platform/engine/event.h"

namespace engine {

enum class RuntimePlatform { kDesktop, kAndroid, kIos, kServer };

// How the device reaches the internet. Do not change the numbers.
enum class NetworkReachability : int32_t {
  kNotReachable = 0,
  kReachableViaCarrierDataNetwork = 1,
  kReachableViaLocalAreaNetwork = 2,
};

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

  // A desktop reaches the internet through its local-area network until told otherwise (tests inject it).
  NetworkReachability InternetReachability() const { return reachability_; }
  void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }

  int TargetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  bool IsFocused() const { return focused_; }
  bool IsPaused() const { return paused_; }
  bool IsQuitting() const { return quitting_; }

  // Raised when the system runs low on memory; each listener keeps its own subscription.
  Event<> LowMemory;

 private:
  friend class World;
  RuntimePlatform platform_ = RuntimePlatform::kDesktop;
  std::filesystem::path streaming_assets_;
  std::filesystem::path persistent_data_;
  std::filesystem::path cache_;
  NetworkReachability reachability_ = NetworkReachability::kReachableViaLocalAreaNetwork;
  // -1: the platform's default.
  int target_frame_rate_ = -1;
  bool focused_ = true;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace engine
