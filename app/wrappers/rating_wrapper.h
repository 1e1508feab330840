#pragma once

// RatingWrapper decides when the player is asked to rate the app and runs
// the four kinds of prompt: the game's own rating popup, the game's generic
// (soft) popup, the store page directly, and a native two-button question.
// A prompt is made at most once per run (per world); the number of prompts
// ("last_rating_presented") and the flag that the player accepted the
// game's own popup ("made_first_review") are kept in the preferences, saved
// at every write. Every path of every kind calls its close callback once
// (when one is given), so the hub's presentation of the prompt always ends.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/config/remote_config.h"
#include "metagame/caches/player_cache.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/factory/rating_services.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"

namespace engine {
class World;
}

namespace services {

using RatingCloseCallback = std::function<void()>;

class IRating {
 public:
  virtual ~IRating() = default;
  virtual bool ShouldPresentRating(const core::RatingRemoteConfiguration& configuration) = 0;
  virtual framework::ViewControllerPtr CreateAndSetupRatingViewController(RatingCloseCallback on_close) = 0;
  virtual framework::ViewControllerPtr CreateAndSetupGenericRatingViewController(RatingCloseCallback on_close) = 0;
  virtual void ShowNativeRatingPopup(RatingCloseCallback on_close) = 0;
  virtual void DeclinedNativeRatingPopup(RatingCloseCallback on_close) = 0;
  virtual void ShowNativeSoftRatingPopup(RatingCloseCallback on_close) = 0;
};

// A popup's answer callback; it receives the popup.
using RatingPopupAnswer = std::function<void(const framework::ViewControllerPtr& popup)>;
// Builds a popup with its accept and reject callbacks and returns it, ready to present.
using RatingPopupBuilder =
    std::function<framework::ViewControllerPtr(RatingPopupAnswer accept, RatingPopupAnswer reject)>;

// Also the hub's rating prompts: their four operations are the service's own.
class RatingWrapper final : public IRating, public main_hub::IRatingPrompts {
 public:
  static constexpr const char* PresentedRatingKey = "last_rating_presented";
  static constexpr const char* MadeReviewKey = "made_first_review";
  static constexpr const char* kLocation = "Main Menu";

  // REQUIRES: every reference outlives the wrapper; both builders are set.
  RatingWrapper(engine::World& world, const metagame::IPlayerCacheReadonly& player_cache,
                RatingPopupBuilder rating_popup_builder, RatingPopupBuilder generic_popup_builder,
                telemetry::IAnalytics& analytics);
  // A new wrapper over the same arguments, as the screen factory's rating maker takes them.
  static screens::RatingServices Make(engine::World& world, const metagame::IPlayerCacheReadonly& player_cache,
                                      RatingPopupBuilder rating_popup_builder, RatingPopupBuilder generic_popup_builder,
                                      telemetry::IAnalytics& analytics) {
    auto wrapper = std::make_shared<RatingWrapper>(world, player_cache, std::move(rating_popup_builder),
                                                   std::move(generic_popup_builder), analytics);
    return {wrapper, wrapper};
  }

  // False once prompted in this run, after the player accepted the game's own popup, or when
  // MaxRequests prompts were made; then the first prompt waits for FirstRatingMinWins wins and
  // every later one for a multiple of RatingWinMultiplier (never, for a multiplier below 1).
  bool ShouldPresentRating(const core::RatingRemoteConfiguration& configuration) override;
  // Accept (five stars): reported, the popup dismissed and destroyed, the store page opened, the
  // review flag set, then the close callback. Reject or close: reported, the close callback, then
  // the popup dismissed and destroyed.
  framework::ViewControllerPtr CreateAndSetupRatingViewController(RatingCloseCallback on_close) override;
  // Accept: the popup dismissed and destroyed, then ShowNativeRatingPopup. Decline: dismissed and
  // destroyed, the prompt counted again, the close callback.
  framework::ViewControllerPtr CreateAndSetupGenericRatingViewController(RatingCloseCallback on_close) override;
  // Opens the store page, reports and counts the prompt, calls the close callback.
  void ShowNativeRatingPopup(RatingCloseCallback on_close) override;
  // Counts the prompt, calls the close callback.
  void DeclinedNativeRatingPopup(RatingCloseCallback on_close) override;
  // The native question "popup_rating_description" with "popup_button_yes" / "popup_button_no":
  // yes runs ShowNativeRatingPopup; no or back counts the prompt and calls the close callback.
  void ShowNativeSoftRatingPopup(RatingCloseCallback on_close) override;

  int32_t LastPresentedRating() const;
  bool MadeReview() const;

 private:
  void PresentedRating();
  void ReportPrompt();
  void OpenStorePage();
  std::string Localized(const char* key, bool first_upper) const;

  engine::World& world_;
  const metagame::IPlayerCacheReadonly& player_cache_;
  const RatingPopupBuilder rating_popup_builder_;
  const RatingPopupBuilder generic_popup_builder_;
  telemetry::IAnalytics& analytics_;
};

}  // namespace services
