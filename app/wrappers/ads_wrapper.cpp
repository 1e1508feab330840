/*
 * Turns one call for an offer into at most one video and one reward request. Each offer method
 * packs its request into a continuation; BeginFlow stores it with the error callback and raises
 * the world's waiting flag. Whichever comes first of a bridge event, the time-out or the no-video
 * path then takes the stored callbacks out and calls EndFlow. Only after that does the
 * continuation reach RequestReward, so the flag covers the video and not the wait for the backend.
 * The CanGet and CanSpeedUp checks stand apart: no offer method calls them.
 */
#include "app/wrappers/ads_wrapper.h"

#include <stdexcept>
#include <utility>

#include "assets/effects/volatile_preferences.h"
#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "services/ads.h"
#include "services/remote_config.h"

namespace services {

namespace {

constexpr const char* kOrvoAdsKey = "OrvoAds";

// The member under `key`; throws JsonInvalidCastError unless it is a whole number (no text, no
// fraction), JsonOverflowError beyond int32.
int32_t ReadWholeNumber(const core::Json& payload, const char* key) {
  const auto it = payload.find(key);
  // A fraction such as 2.5 is refused here; a whole number too large for int32, such as
  // 3000000000, passes this test and is left to the range check of core::Get.
  if (it == payload.end() || !it->is_number_integer()) {
    throw core::JsonInvalidCastError(std::string("Member ") + key + " is not an integer");
  }
  return core::Get<int32_t>(payload, key);
}

std::string ReadText(const core::Json& payload, const char* key) {
  const auto it = payload.find(key);
  // A missing member and one of another type, such as the number 7, end in the same exception,
  // which RequestReward turns into the invalid-answer error.
  if (it == payload.end() || !it->is_string()) {
    throw core::JsonInvalidCastError(std::string("Member ") + key + " is not a string");
  }
  return it->get<std::string>();
}

}  // namespace

OrvoAdsConfigs OrvoAdsConfigs::FromJson(const core::Json& member, const OrvoAdsConfigs& fallback) {
  OrvoAdsConfigs configs;
  // A member without "enable" keeps the fallback's value.
  configs.enable = core::GetWithDefault<bool>(member, "enable", fallback.enable);
  return configs;
}

AdsWrapper::AdsWrapper(engine::World& world, core::CoroutineWrapper& routines, core::IMetagameClientQueue& queue,
                       metagame::PlayerCache& player_cache, metagame::InventoryCache& inventory_cache,
                       const core::IRuntimeConfiguration& configuration, const metagame::IAdsConfig& ads_config)
    : world_(world),
      routines_(routines),
      queue_(queue),
      player_cache_(player_cache),
      inventory_cache_(inventory_cache),
      configuration_(configuration),
      ads_config_(ads_config) {}

void AdsWrapper::Initialize(const std::string& project_id) {
  if (project_id.empty()) return;
  Ads::Initialize(world_, project_id);
  // The handlers hold a bare `this`, so the subscriptions must not outlive the wrapper; the
  // destructor runs Dispose, which drops them.
  displayed_ = Ads::RewardedDisplayedEvent(world_).Subscribe([this] { OnVideoOutcome(true); });
  clicked_ = Ads::RewardedClickedEvent(world_).Subscribe([this] { OnVideoOutcome(true); });
  not_displayed_ = Ads::RewardedNotDisplayedEvent(world_).Subscribe([this] { OnVideoOutcome(false); });
}

void AdsWrapper::Dispose() {
  displayed_.Reset();
  clicked_.Reset();
  not_displayed_.Reset();
  // The waiting flag belongs to the world, so a wrapper without a flow of its own must leave it
  // alone. The test also lets the destructor run Dispose again after an explicit call.
  if (flow_pending_) EndFlow();
}

bool AdsWrapper::AdsEnabled() const { return configuration_.RemoteConfig()->EnableAds() && AdsConfigs().enable; }

OrvoAdsConfigs AdsWrapper::AdsConfigs() const {
  // Reading through the module would create it; without an instance the defaults hold.
  if (!Singleton<RemoteConfig>::IsValid(world_)) return {};
  return RemoteConfig::Get<OrvoAdsConfigs>(world_, kOrvoAdsKey, OrvoAdsConfigs{});
}

bool AdsWrapper::MinimumMatchesMet() const {
  const int32_t minimum = configuration_.RemoteConfig()->MinimumMatchesToShowAds();
  // A negative minimum closes the offers for everybody and 0 opens them to everybody; a player
  // with 48 matches meets a minimum of 48 but not of 49.
  return minimum >= 0 && player_cache_.TotalMatches() >= minimum;
}

int64_t AdsWrapper::TourCoinsLimit() const {
  const std::optional<metagame::TourConfig> tour = player_cache_.HighestUnlockedTour();
  try {
    // A player without an unlocked tour is looked up under the empty id.
    return ads_config_.CoinsLimitForAdsForGold(tour ? tour->TourId() : "", player_cache_.TourOrder());
  } catch (const std::out_of_range&) {
    // Zero closes the coins offer, since no balance from 0 upwards is below it.
    return 0;  // the config gave no limit at all
  }
}

bool AdsWrapper::CanGetFreeCoins(int64_t current_coins) {
  // The limit itself is excluded: with a limit of 20000, a balance of 19999 qualifies and 20000
  // does not. AdsEnabled is not asked, because GetFreeCoins also grants the reward without a
  // video.
  return configuration_.RemoteConfig()->EnableFreeCoinsVideoReward() && current_coins < TourCoinsLimit() &&
         player_cache_.RemainingAdsVideos() >= 1 && MinimumMatchesMet();
}

bool AdsWrapper::CanGetFreeStrings(int32_t total_strings) {
  const core::RemoteConfig& record = *configuration_.RemoteConfig();
  return record.EnableFreeStringsVideoReward() && total_strings < record.TotalStringsThreshold() &&
         player_cache_.RemainingAdsVideos() >= 1 && MinimumMatchesMet();
}

bool AdsWrapper::CanSpeedUpBags() {
  // Unlike the two free offers this one asks AdsEnabled, because BagSpeedUp fails without a video.
  // The count of remaining videos plays no part.
  return AdsEnabled() && configuration_.RemoteConfig()->BagsSpeedUp().Enable() && MinimumMatchesMet();
}

int32_t AdsWrapper::GetSpeedUpMinutes() { return configuration_.RemoteConfig()->BagsSpeedUp().SpeedUpInMinutes(); }

void AdsWrapper::GetFreeCoins(FreeCoinsSuccess success, AdsError error) {
  // The callbacks are copied in, so moving `error` away below leaves the request its own copy.
  // RewardBody runs inside the continuation, so the player id and token are those held after the
  // video, not at the call.
  auto continuation = [this, success, error] {
    RequestReward(
        kVideoWatchedRoute, RewardBody("freeCoinsVideoAds"),
        [this, success](const core::Json& payload) {
          const int32_t delta = ReadWholeNumber(payload, "softCurrencyDelta");
          // Both numbers are read before the first cache is written, so an unreadable count does
          // not leave the coins credited.
          const int32_t remaining = ReadWholeNumber(payload, "remainingVideos");
          player_cache_.SetRemainingAdsVideos(remaining);
          player_cache_.AddSoftCurrency(delta);
          if (success) success(delta, remaining);
        },
        error);
  };
  StartRewardedFlow(FreeCoinsMainMenuPlacement, std::move(continuation), std::move(error));
}

void AdsWrapper::GetFreeStrings(FreeStringsSuccess success, AdsError error) {
  auto continuation = [this, success, error] {
    RequestReward(
        kVideoWatchedRoute, RewardBody("freeStringsVideoAds"),
        [this, success](const core::Json& payload) {
          const std::string string_id = ReadText(payload, "stringId");
          const int32_t quantity = ReadWholeNumber(payload, "stringQuantity");
          const int32_t remaining = ReadWholeNumber(payload, "remainingVideos");
          // The item first: an id the catalogue lacks then changes nothing.
          inventory_cache_.EarnItem(string_id, quantity);
          player_cache_.SetRemainingAdsVideos(remaining);
          if (success) success(string_id, quantity, remaining);
        },
        error);
  };
  StartRewardedFlow(FreeStringsMainMenuPlacement, std::move(continuation), std::move(error));
}

void AdsWrapper::BagSpeedUp(int32_t chest_index, BagSpeedUpSuccess success, AdsError error) {
  auto continuation = [this, chest_index, success, error] {
    core::Json body = RewardBody("bagSpeedUpVideoAds");
    body["chestIndex"] = chest_index;
    RequestReward(
        kSpeedUpVideoWatchedRoute, std::move(body),
        [success](const core::Json& payload) {
          // The figures are only passed on to the caller; no cache changes here, so this lambda
          // needs no `this`.
          const int32_t minutes = ReadWholeNumber(payload, "speedUpInMinutes");
          const int32_t chest_remaining = ReadWholeNumber(payload, "chestRemaining");
          const int32_t daily_remaining = ReadWholeNumber(payload, "dailyRemaining");
          if (success) success(minutes, chest_remaining, daily_remaining);
        },
        error);
  };
  // BeginFlow copies `error` instead of taking it over, so it can still be called at the end of
  // this method.
  if (!BeginFlow(std::move(continuation), error)) return;
  if (AdsEnabled()) {
    if (Ads* ads = Ads::SharedInstance(world_)) {
      ShowVideo(*ads, BagOpenSpeedUpPlacement);
      return;
    }
    // No bridge (never initialised): no outcome would ever come.
  }
  // The flow is closed before the error is reported, so the callback may start another flow
  // without being refused.
  EndFlow();
  if (error) error(kFailedToLoadVideoAdError, "");
}

void AdsWrapper::StartRewardedFlow(const char* placement, std::function<void()> continuation, AdsError error) {
  if (!BeginFlow(std::move(continuation), error)) return;
  if (AdsEnabled()) {
    Ads* ads = Ads::SharedInstance(world_);
    if (ads && ads->IsRewardedVideoReadyToShow(placement)) {
      ShowVideo(*ads, placement);
      return;
    }
  }
  // Moved out first because EndFlow empties the member; the flow ends before the call, so the flag
  // is already down when the request goes out.
  std::function<void()> reward = std::move(pending_continuation_);
  EndFlow();
  reward();
}

bool AdsWrapper::BeginFlow(std::function<void()> continuation, const AdsError& error) {
  assets::VolatilePreferences& flags = assets::VolatilePreferences::Of(world_);
  // The refusal comes before any member is written, so the running flow keeps its own continuation
  // and error callback.
  if (flags.WaitingForVideoResponse()) {
    if (error) error(kWaitingForVideoResponseError, "");
    return false;
  }
  pending_continuation_ = std::move(continuation);
  pending_error_ = error;
  flow_pending_ = true;
  // Numbers the flow, so that a Timeout started for an earlier one can tell that it is not its
  // own.
  ++flow_;
  flags.SetWaitingForVideoResponse(true);
  return true;
}

void AdsWrapper::ShowVideo(Ads& ads, const char* placement) {
  // Armed first: a bridge that answers inside ShowVideo still ends the flow once.
  timeout_ = routines_.StartRoutine(Timeout(flow_));
  ads.ShowVideo(placement);
}

void AdsWrapper::OnVideoOutcome(bool completed) {
  if (!flow_pending_) return;  // the flow ended with an earlier outcome
  // Both callbacks are taken out before EndFlow clears them and run after it, so either may start
  // a new flow.
  std::function<void()> continuation = std::move(pending_continuation_);
  AdsError error = std::move(pending_error_);
  EndFlow();
  if (completed) {
    if (continuation) continuation();
  } else if (error) {
    error(kFailedToCompleteVideoAdError, "");
  }
}

void AdsWrapper::EndFlow() {
  flow_pending_ = false;
  pending_continuation_ = nullptr;
  pending_error_ = nullptr;
  if (timeout_) routines_.StopRoutine(std::exchange(timeout_, {}));
  assets::VolatilePreferences::Of(world_).SetWaitingForVideoResponse(false);
}

engine::Routine AdsWrapper::Timeout(uint64_t flow) {
  co_await engine::WaitRealSeconds{kVideoResponseTimeoutS};
  // Dropped before EndFlow, which would otherwise stop the very routine that is calling it.
  timeout_ = {};
  if (!flow_pending_ || flow_ != flow) co_return;
  core::Logger::LogWarning("Rewarded video gave no outcome within {seconds} s", kVideoResponseTimeoutS);
  AdsError error = std::move(pending_error_);
  EndFlow();
  if (error) error(kFailedToCompleteVideoAdError, kTimeoutDetail);
}

core::Json AdsWrapper::RewardBody(const char* placement_type) const {
  core::Json body = core::Json::object();
  body["playerId"] = player_cache_.PlayerId();
  body["accessToken"] = player_cache_.PlayerAccessToken();
  body["adsPlacementType"] = placement_type;
  return body;
}

void AdsWrapper::RequestReward(const std::string& route, core::Json body, std::function<void(const core::Json&)> apply,
                               AdsError error) {
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::Recover;
  const std::weak_ptr<bool> life = life_;
  // The body is fixed at this point; the lambda hands out a copy of it on each call.
  queue_.Request(
      route, options, [body = std::move(body)] { return body; },
      [life, route, apply = std::move(apply), error](const core::Json& payload) {
        // Must come before `apply`, which for coins and strings reaches the caches through a bare
        // `this`. The token goes with the object and not with Dispose, so an answer arriving after
        // Dispose is still applied while the wrapper exists.
        if (life.expired()) return;
        try {
          // Arrays and plain values are turned away before `apply` looks up members by key.
          if (!payload.is_object()) throw core::JsonInvalidCastError("The payload is not an object");
          apply(payload);
        } catch (const core::JsonError& failure) {
          core::Logger::LogError("Reward answer of {route} does not read: {error}", route, failure.what());
          if (error) error(kFailedToCompleteVideoAdError, kInvalidAnswerDetail);
        } catch (const std::out_of_range& failure) {
          // EarnItem ends here for an id that the catalogue lacks.
          core::Logger::LogError("Reward answer of {route} names an unknown item: {error}", route, failure.what());
          if (error) error(kFailedToCompleteVideoAdError, kInvalidAnswerDetail);
        }
      },
      [life, error](const std::string& code, const core::Json& /*data*/) {
        if (life.expired()) return;
        // The backend's code travels as the detail: a failure with "500" still reaches the caller
        // under the code for an uncompleted video.
        if (error) error(kFailedToCompleteVideoAdError, code);
      });
}

}  // namespace services
