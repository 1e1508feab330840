/*
 * Gates rating prompts on wins and earlier prompts, then builds or launches them. Two pieces of
 * state drive the gate: a per-world session flag that lasts for the run, and a prompt count and
 * review flag in the preferences. ShouldPresentRating only reads them; PresentedRating sets the
 * flag and raises the count. The popup builders receive callbacks that capture this wrapper, so it
 * must live until the player has answered.
 */
#include "app/wrappers/rating_wrapper.h"

#include <cassert>
#include <string>
#include <utility>

#include "core/config/defines.h"
#include "platform/engine/world.h"
#include "platform/native/url_opener.h"
#include "services/localization_manager.h"
#include "services/native_popups.h"

namespace services {

namespace {

// Whether a prompt was made in this run of the world.
struct RatingSession {
  bool _sessionPresentedRating = false;
};

// An empty std::function throws when called, so the check is what makes the close callback
// optional.
void Close(const RatingCloseCallback& on_close) {
  if (on_close) on_close();
}

}  // namespace

RatingWrapper::RatingWrapper(engine::World& world, const metagame::IPlayerCacheReadonly& player_cache,
                             RatingPopupBuilder rating_popup_builder, RatingPopupBuilder generic_popup_builder,
                             telemetry::IAnalytics& analytics)
    : world_(world),
      player_cache_(player_cache),
      rating_popup_builder_(std::move(rating_popup_builder)),
      generic_popup_builder_(std::move(generic_popup_builder)),
      analytics_(analytics) {
  assert(rating_popup_builder_ && generic_popup_builder_);
}

int32_t RatingWrapper::LastPresentedRating() const { return world_.GetPreferences().GetInt(PresentedRatingKey, 0); }

bool RatingWrapper::MadeReview() const { return world_.GetPreferences().GetInt(MadeReviewKey, 0) > 0; }

bool RatingWrapper::ShouldPresentRating(const core::RatingRemoteConfiguration& configuration) {
  // Cheapest and final refusals come first: neither more wins nor a different configuration can
  // lift them.
  if (world_.PerWorld<RatingSession>()._sessionPresentedRating || MadeReview()) return false;
  const int32_t presented = LastPresentedRating();
  if (presented >= configuration.MaxRequests()) return false;
  const int32_t wins = player_cache_.Wins();
  // Uses at least, not equal, so a player who passes the minimum between two checks still
  // qualifies.
  if (presented == 0) return wins >= configuration.FirstRatingMinWins();
  const int32_t multiplier = configuration.RatingWinMultiplier();
  // With a multiplier of 5, 10 wins pass and 12 do not. Testing for a positive multiplier first
  // also prevents a division by zero.
  return multiplier > 0 && wins % multiplier == 0;
}

// Called once per count, not once per visible popup: the generic popup counts at creation and
// again on its answer, so a stored 0 becomes 2 and uses up two of MaxRequests.
void RatingWrapper::PresentedRating() {
  world_.PerWorld<RatingSession>()._sessionPresentedRating = true;
  engine::Preferences& preferences = world_.GetPreferences();
  preferences.SetInt(PresentedRatingKey, LastPresentedRating() + 1);
  preferences.Save();
}

void RatingWrapper::ReportPrompt() { analytics_.ShowRatingPopUp(kLocation, player_cache_.Wins()); }

void RatingWrapper::OpenStorePage() { native::UrlOpenerOf(world_).OpenURL(std::string(core::Defines::ratingUrl)); }

framework::ViewControllerPtr RatingWrapper::CreateAndSetupRatingViewController(RatingCloseCallback on_close) {
  auto accept = [this, on_close](const framework::ViewControllerPtr& popup) {
    analytics_.ClickedRatingPopUp(true);
    framework::ViewController::DismissViewControllerInternal(popup);
    OpenStorePage();
    engine::Preferences& preferences = world_.GetPreferences();
    preferences.SetInt(MadeReviewKey, 1);
    preferences.Save();
    // The hub waits for this to end its presentation of the prompt.
    Close(on_close);
  };
  // The close callback is copied into both answers, since either may be the one that runs.
  auto reject = [this, on_close](const framework::ViewControllerPtr& popup) {
    analytics_.ClickedRatingPopUp(false);
    Close(on_close);
    framework::ViewController::DismissViewControllerInternal(popup);
  };
  framework::ViewControllerPtr popup = rating_popup_builder_(std::move(accept), std::move(reject));
  // Reported and counted as soon as the popup is built, before the caller presents it, so
  // ShouldPresentRating already refuses from here on.
  ReportPrompt();
  PresentedRating();
  return popup;
}

framework::ViewControllerPtr RatingWrapper::CreateAndSetupGenericRatingViewController(RatingCloseCallback on_close) {
  auto accept = [this, on_close](const framework::ViewControllerPtr& popup) {
    framework::ViewController::DismissViewControllerInternal(popup);
    ShowNativeRatingPopup(on_close);
  };
  auto decline = [this, on_close](const framework::ViewControllerPtr& popup) {
    framework::ViewController::DismissViewControllerInternal(popup);
    PresentedRating();
    Close(on_close);
  };
  framework::ViewControllerPtr popup = generic_popup_builder_(std::move(accept), std::move(decline));
  ReportPrompt();
  PresentedRating();
  return popup;
}

void RatingWrapper::ShowNativeRatingPopup(RatingCloseCallback on_close) {
  OpenStorePage();
  ReportPrompt();
  PresentedRating();
  Close(on_close);
}

void RatingWrapper::DeclinedNativeRatingPopup(RatingCloseCallback on_close) {
  PresentedRating();
  Close(on_close);
}

std::string RatingWrapper::Localized(const char* key, bool first_upper) const {
  LocalizationManager* manager = LocalizationManager::Instance(world_);
  // Without a manager the raw key becomes the text, and first_upper has no effect.
  if (!manager) return key;
  return manager->GetLocalizedStringWithPreprocessing(
      key, first_upper ? LocalizationPreprocess::FirstUpperCase : LocalizationPreprocess::None);
}

void RatingWrapper::ShowNativeSoftRatingPopup(RatingCloseCallback on_close) {
  NativePopups::ShowDialog(world_, "", Localized("popup_rating_description", false),
                           Localized("popup_button_yes", true), Localized("popup_button_no", true),
                           [this, on_close](NativeDialogResponse response) {
                             // Counting happens here, on the answer, not when the dialog opens;
                             // each branch counts once and passes on the close callback.
                             if (response == NativeDialogResponse::Yes) {
                               ShowNativeRatingPopup(on_close);
                             } else {
                               DeclinedNativeRatingPopup(on_close);
                             }
                           });
}

}  // namespace services
