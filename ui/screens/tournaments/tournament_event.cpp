/*
 * Decides whether the hub's tournament popup is due and builds it, wiring its buttons back to the
 * hub. The decision reads the caches, the configuration and the clock anew on each call, so its
 * answer can change during the life of one event. Building is separate and does not repeat the
 * decision: a caller that wants the once-a-day rule must ask first. The two meet in the stored
 * day, which DayText writes and ParseDay reads, so their formats must change together.
 */
#include "ui/screens/tournaments/tournament_event.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

namespace tournaments {

TournamentEvent::TournamentEvent(
    ITournamentViewControllerFactory& viewControllerFactory, const metagame::IToursConfig& toursConfig,
    const metagame::IPlayerCacheReadonly& playerCache, const metagame::ITournamentCacheReadonly& eventsCache,
    const core::IRuntimeConfiguration& configuration, const core::IClock& clock, shared::AssetLoader* assetLoader,
    std::shared_ptr<const metagame::Tournament> tournament, engine::Preferences& preferences)
    : _viewControllerFactory(viewControllerFactory),
      _toursConfig(toursConfig),
      _playerCache(playerCache),
      _eventsCache(eventsCache),
      _configuration(configuration),
      _clock(clock),
      _assetLoader(assetLoader),
      _tournament(std::move(tournament)) {
  // Bound to the player cached at this moment. One who is cached later does not create the record,
  // and this event then stays not due.
  if (const metagame::Player* player = playerCache.GetPlayer()) _lifetimeEvents.emplace(*player, preferences);
}

bool TournamentEvent::ShouldShowTournamentEvent() const {
  const std::optional<metagame::TourConfig> highest = _playerCache.HighestUnlockedTour(_toursConfig);
  const core::RemoteConfigPtr remote = _configuration.RemoteConfig();
  // Without a remote configuration the minimum is the one a default-built RemoteConfig holds.
  const int32_t minTour =
      remote ? remote->TournamentEventPopupMinTour() : core::RemoteConfig{}.TournamentEventPopupMinTour();
  // A player without an unlocked tour counts as tour 0, which passes only a minimum of 0 or less.
  if ((highest ? highest->TourNumber() : 0) < minTour) return false;
  if (!_eventsCache.HasAvailableTournamentRegistration()) return false;
  // Asked before the day check, so the art is requested even on a day when the popup was already
  // built.
  if (!CustomizationReady()) return false;
  return _lifetimeEvents && !SawEventPopupToday();
}

bool TournamentEvent::CustomizationReady() const {
  if (!_tournament) return false;
  // With no loader, or no bundle for this art, there is nothing to wait for; waiting would keep
  // the popup from ever being due.
  if (!_assetLoader || !_assetLoader->BundleExists(_tournament->CustomizationAsset())) return true;
  return _assetLoader->IsTournamentAssetsDownloaded(_tournament->CustomizationAsset());
}

// Rounds down to midnight UTC: 23:59 on 1 January still gives 1 January, and a minute later gives
// 2 January.
std::chrono::sys_days TournamentEvent::Today() const {
  return std::chrono::floor<std::chrono::days>(core::ToDateTime(_clock));
}

std::string TournamentEvent::DayText(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  // Room for the ten characters of a four-digit year's date and the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

std::optional<std::chrono::sys_days> TournamentEvent::ParseDay(const std::string& text) {
  // Length, dashes and digits are checked first, so the std::stoi calls below cannot throw.
  // "2026-1-1" has eight characters and stops here.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    // The cast is needed because std::isdigit is undefined for a negative char.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  }
  const std::chrono::year_month_day day{std::chrono::year{std::stoi(text.substr(0, 4))},
                                        std::chrono::month{static_cast<unsigned>(std::stoi(text.substr(5, 2)))},
                                        std::chrono::day{static_cast<unsigned>(std::stoi(text.substr(8, 2)))}};
  // "2026-13-01" has the right shape and fails here. Without this check "2026-02-30" would convert
  // to 2 March.
  if (!day.ok()) return std::nullopt;
  return std::chrono::sys_days{day};
}

bool TournamentEvent::SawEventPopupToday() const {
  if (!_lifetimeEvents) return false;
  // An unreadable record (an older text, another format) counts as not seen: it is rewritten when the popup is built.
  const std::optional<std::chrono::sys_days> stored = ParseDay(_lifetimeEvents->GetStringData(kEventPopupDisplayedKey));
  // Tested for equality, so a day later than today, as after the clock was set back, also counts
  // as not seen.
  return stored && *stored == Today();
}

void TournamentEvent::SetEventPopupDisplayed() {
  if (_lifetimeEvents) _lifetimeEvents->SetStringData(kEventPopupDisplayedKey, DayText(Today()));
}

std::shared_ptr<framework::ViewController> TournamentEvent::CreateAndSetupViewController(
    framework::ViewController& hub, std::function<void()> finishedPresentingCallback) {
  if (!_tournament) return nullptr;
  std::shared_ptr<const assets::TournamentAssets> assets;
  if (_assetLoader) {
    const shared::CustomizationPromisePtr<assets::TournamentAssets> promise =
        _assetLoader->LoadTournamentAssets(_tournament->CustomizationAsset());
    // Takes what the promise has now, the loaded art or the default, without waiting. The popup
    // keeps this art for its whole life.
    if (promise) assets = promise->AssetOrDefault();
  }
  // Under another kind of hub the popup gets no wallet, and let's-go just dismisses it.
  auto* mainHub = dynamic_cast<main_hub::MainHubViewController*>(&hub);
  std::shared_ptr<TournamentEventPopupViewController> popup =
      _viewControllerFactory.CreateTournamentEventPopupViewController(mainHub ? &mainHub->Wallet() : nullptr, assets);
  if (!popup) return nullptr;
  // Weak both ways: the hub owns the popup while it shows, and may go first.
  const std::weak_ptr<TournamentEventPopupViewController> weakPopup = popup;
  std::weak_ptr<main_hub::MainHubViewController> weakHub;
  // Needs a hub owned by a shared_ptr, or shared_from_this throws. The static cast is enough
  // because the dynamic cast above already proved the type.
  if (mainHub) weakHub = std::static_pointer_cast<main_hub::MainHubViewController>(mainHub->shared_from_this());
  popup->Setup(
      [weakPopup] {
        if (const auto live = weakPopup.lock()) live->SelfDismiss();
      },
      [weakPopup, weakHub] {
        if (const auto live = weakPopup.lock()) live->SelfDismiss();
        if (const auto live = weakHub.lock()) live->PresentEventTab();
      });
  popup->SetFinishedPresentingCallback(std::move(finishedPresentingCallback));
  // Comes after the null checks, so a build that fails leaves the day open for another try.
  SetEventPopupDisplayed();
  return popup;
}

}  // namespace tournaments
