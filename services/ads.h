#pragma once

// Ads is the maker's thin bridge to the ads-mediation library: Initialize
// starts the library with the application id and makes the world's one
// shared instance; the instance asks whether a rewarded video is ready at a
// placement and shows one; the library's answers (messages to the scene
// object "AdsCallbackReceiver", which survives scene changes) become seven
// events without arguments. Every Initialize first removes every subscriber
// of the seven events, also when the instance exists already: subscribers
// subscribe again after it. The shared instance, its receiver object and the
// events are per world; every step is logged to the world's console.
// Frame-loop only: the library's messages arrive on the frame loop.

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {
class World;
}

namespace services {

class Ads;

// The platform side of the bridge.
class IAdsBinding {
 public:
  virtual ~IAdsBinding() = default;
  virtual void Initialize(Ads& instance) = 0;
  virtual void ShowVideo(const std::string& location) = 0;
  virtual bool IsRewardedVideoReadyToShow(const std::string& location) = 0;
};

// The binding of this build: the world's native ads library (platform/native/ads_library.h).
class AdsAndroidBinding final : public IAdsBinding {
 public:
  explicit AdsAndroidBinding(engine::World& world) : world_(world) {}
  // Starts the library with the instance's application id.
  void Initialize(Ads& instance) override;
  void ShowVideo(const std::string& location) override;
  bool IsRewardedVideoReadyToShow(const std::string& location) override;

 private:
  engine::World& world_;
  Ads* instance_ = nullptr;
};

class Ads {
 public:
  // Clears the seven events; when an instance exists logs the warning "Ads SDK already
  // initialized" and keeps it (and its id); otherwise makes the instance, its receiver object and
  // starts the binding.
  static void Initialize(engine::World& world, const std::string& application_id);
  // The world's instance; null (after logging the error "You should call Ads.Initialize first")
  // before Initialize.
  static Ads* SharedInstance(engine::World& world);

  static engine::Event<>& RewardedDisplayedEvent(engine::World& world);
  static engine::Event<>& RewardedStartedEvent(engine::World& world);
  static engine::Event<>& RewardedNotDisplayedEvent(engine::World& world);
  static engine::Event<>& RewardedClickedEvent(engine::World& world);
  static engine::Event<>& InterstitialDisplayedEvent(engine::World& world);
  static engine::Event<>& InterstitialNotDisplayedEvent(engine::World& world);
  static engine::Event<>& InterstitialClickedEvent(engine::World& world);

  Ads(engine::World& world, std::string application_id, std::unique_ptr<IAdsBinding> binding);

  const std::string& ApplicationId() const { return application_id_; }
  void ShowVideo(const std::string& location);
  bool IsRewardedVideoReadyToShow(const std::string& location);

  // The library's answers: each logs its line and raises its event.
  void CompletedRewardedDisplay(const std::string& location);
  void StartedRewardedDisplay(const std::string& location);
  void ClickedRewarded(const std::string& location);
  void FailedRewardedDisplay(const std::string& location);
  void CompletedInterstitialDisplay(const std::string& location);
  void ClickedInterstitial(const std::string& location);
  void FailedInterstitialDisplay(const std::string& location);

 private:
  void Log(const std::string& message);
  void Raise(engine::Event<>& event, const std::string& line);

  engine::World& world_;
  const std::string application_id_;
  const std::unique_ptr<IAdsBinding> binding_;
};

// The receiver of the library's messages on the object "AdsCallbackReceiver"; each message's
// text argument is the placement. A message without a text argument is logged as an error and
// dropped.
class AdsCallbackReceiver final : public engine::Component {
 public:
  static constexpr const char* kLabel = "AdsCallbackReceiver";

  // The receiver object for `instance`: reused (and logged) when it exists, otherwise made and
  // kept across scene loads.
  static void Create(engine::World& world, Ads& instance);

 protected:
  void Awake() override;
};

}  // namespace services
