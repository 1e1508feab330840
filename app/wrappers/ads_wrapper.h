#pragma once

// AdsWrapper runs the three rewarded-video offers: free coins and free
// strings on the home screen, a bag's unlock speed-up on the bag screen. A
// flow plays a video at the offer's placement through the ads bridge
// (services/ads.h) and then asks the backend for the reward over the
// request queue (strategy Recover); the answer's amounts are applied to the
// player and inventory caches. Free coins and strings need no video: with
// ads off or no video ready the reward is asked for at once. The bag
// speed-up needs a video and fails otherwise.
//
// One flow at a time in the world, marked by the world's
// VolatilePreferences::WaitingForVideoResponse: set when a flow starts,
// cleared by its first video outcome, when the reward is asked for without
// a video, when the flow fails to start, after kVideoResponseTimeoutS of
// real time without an outcome, or when the wrapper is disposed. The first
// outcome ends the flow: later outcomes (the end of a clicked video, a late
// "not displayed") are ignored. Every callback runs once at most, never
// inside the call except for the refusals and failures to start, which run
// at once. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/config/runtime_configuration.h"
#include "core/connection/metagame_client_queue.h"
#include "core/coroutine_wrapper.h"
#include "core/event.h"
#include "core/json/json_object_extensions.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/models/ads_config.h"
#include "platform/engine/routine.h"
#include "services/i_ads.h"

namespace engine {
class World;
}

namespace services {

class Ads;

// The ads module's own settings, the member "OrvoAds" of the maker's remote-config document.
struct OrvoAdsConfigs {
  bool enable = true;
  // Throws core::JsonError for a member that is not an object or an unreadable "enable".
  static OrvoAdsConfigs FromJson(const core::Json& member, const OrvoAdsConfigs& fallback);
};

class AdsWrapper final : public IAds {
 public:
  static constexpr const char* FreeCoinsMainMenuPlacement = "FreeCoinsMainMenu";
  static constexpr const char* FreeStringsMainMenuPlacement = "FreeStringsMainMenu";
  static constexpr const char* BagOpenSpeedUpPlacement = "BagOpenSpeedUpPlacement";
  static constexpr const char* kVideoWatchedRoute = "metagame.adsHandler.videoWatched";
  static constexpr const char* kSpeedUpVideoWatchedRoute = "metagame.adsHandler.speedUpVideoWatched";
  static constexpr const char* kWaitingForVideoResponseError = "waiting_for_video_response";
  static constexpr const char* kFailedToLoadVideoAdError = "failed_to_load_video_ad";
  static constexpr const char* kFailedToCompleteVideoAdError = "failed_to_complete_video_ad";
  // The detail of a flow that got no video outcome in time, and of a reward answer that does not read.
  static constexpr const char* kTimeoutDetail = "timeout";
  static constexpr const char* kInvalidAnswerDetail = "invalid_answer";
  // Why 180 s: rewarded videos run up to about a minute plus their end card; an outcome later than
  // this is not coming, and the flag must not block every later flow for the rest of the run.
  static constexpr float kVideoResponseTimeoutS = 180.0f;

  // REQUIRES: every reference outlives the wrapper.
  AdsWrapper(engine::World& world, core::CoroutineWrapper& routines, core::IMetagameClientQueue& queue,
             metagame::PlayerCache& player_cache, metagame::InventoryCache& inventory_cache,
             const core::IRuntimeConfiguration& configuration, const metagame::IAdsConfig& ads_config);
  ~AdsWrapper() override { Dispose(); }
  AdsWrapper(const AdsWrapper&) = delete;
  AdsWrapper& operator=(const AdsWrapper&) = delete;

  // Nothing for an empty id; otherwise initialises the bridge with it and listens to its rewarded
  // video events (displayed and clicked: completed; not displayed: not completed).
  void Initialize(const std::string& project_id) override;
  void GetFreeCoins(FreeCoinsSuccess success, AdsError error) override;
  void GetFreeStrings(FreeStringsSuccess success, AdsError error) override;
  void BagSpeedUp(int32_t chest_index, BagSpeedUpSuccess success, AdsError error) override;
  bool CanGetFreeCoins(int64_t current_coins) override;
  bool CanGetFreeStrings(int32_t total_strings) override;
  bool CanSpeedUpBags() override;
  // Stops listening; a pending flow is dropped without calling back and its flag cleared.
  void Dispose() override;
  int32_t GetSpeedUpMinutes() override;

  // EnableAds of the remote configuration and `enable` of the module's settings.
  bool AdsEnabled() const;
  // The settings from the remote-config module; the defaults when it has no instance or value.
  OrvoAdsConfigs AdsConfigs() const;

 private:
  // Steps 1 and 2 of a flow; false (after refusing) when a flow is pending.
  bool BeginFlow(std::function<void()> continuation, const AdsError& error);
  // The free coins and strings flow: a video when one is ready, else the reward at once.
  void StartRewardedFlow(const char* placement, std::function<void()> continuation, AdsError error);
  // Plays the video of the pending flow and waits for its outcome.
  void ShowVideo(Ads& ads, const char* placement);
  void OnVideoOutcome(bool completed);
  void EndFlow();
  engine::Routine Timeout(uint64_t flow);
  bool MinimumMatchesMet() const;
  int64_t TourCoinsLimit() const;
  // Sends one reward request; `apply` reads the answer and applies it (may throw core::JsonError
  // or std::out_of_range for an answer that does not read).
  void RequestReward(const std::string& route, core::Json body, std::function<void(const core::Json&)> apply,
                     AdsError error);
  core::Json RewardBody(const char* placement_type) const;

  // Fixed after construction.
  engine::World& world_;
  core::CoroutineWrapper& routines_;
  core::IMetagameClientQueue& queue_;
  metagame::PlayerCache& player_cache_;
  metagame::InventoryCache& inventory_cache_;
  const core::IRuntimeConfiguration& configuration_;
  const metagame::IAdsConfig& ads_config_;
  // Answers and the time-out hold it weakly: none reaches a destroyed wrapper.
  const std::shared_ptr<bool> life_ = std::make_shared<bool>(true);

  // Frame-loop state.
  std::function<void()> pending_continuation_;
  AdsError pending_error_;
  bool flow_pending_ = false;
  uint64_t flow_ = 0;
  engine::RoutineHandle timeout_;
  core::Subscription displayed_;
  core::Subscription clicked_;
  core::Subscription not_displayed_;
};

}  // namespace services
