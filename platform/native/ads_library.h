#pragma once

// IAdsLibrary is the native ads-mediation library the ads bridge drives: it is
// started once with the app's application id, tells whether a rewarded video
// is ready at a placement and shows one. It answers by messages to the scene
// object named kCallbackReceiverName, each carrying the placement as its text
// argument: "StartedRewardedDisplay", "CompletedRewardedDisplay",
// "ClickedRewarded", "FailedRewardedDisplay", "CompletedInterstitialDisplay",
// "ClickedInterstitial", "FailedInterstitialDisplay".
//
// DesktopAdsLibrary stands in where there is no mediation SDK: it records
// every call, has a video ready only at the placements a test marks, and
// answers a shown video only when told (Deliver), so tests decide each
// outcome. Frame-loop only.

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace native {

class IAdsLibrary {
 public:
  static constexpr const char* kCallbackReceiverName = "AdsCallbackReceiver";

  virtual ~IAdsLibrary() = default;
  virtual void Start(const std::string& application_id) = 0;
  virtual void ShowVideo(const std::string& location) = 0;
  virtual bool IsRewardedVideoReadyToShow(const std::string& location) = 0;
};

class DesktopAdsLibrary final : public IAdsLibrary {
 public:
  explicit DesktopAdsLibrary(engine::World& world) : world_(world) {}

  void Start(const std::string& application_id) override { started.push_back(application_id); }
  void ShowVideo(const std::string& location) override { shown.push_back(location); }
  bool IsRewardedVideoReadyToShow(const std::string& location) override {
    asked.push_back(location);
    return ready.contains(location);
  }

  // Test hooks.
  // Sends `message` with `location` to the receiver object, as the library would; false when the
  // object does not exist or nothing handled the message.
  bool Deliver(const std::string& message, const std::string& location);

  std::vector<std::string> started;
  std::vector<std::string> shown;
  std::vector<std::string> asked;
  std::set<std::string> ready;

 private:
  engine::World& world_;
};

// The world's library: a desktop one unless another was installed.
IAdsLibrary& AdsLibraryOf(engine::World& world);
// REQUIRES: library is not null.
void InstallAdsLibrary(engine::World& world, std::shared_ptr<IAdsLibrary> library);

}  // namespace native
