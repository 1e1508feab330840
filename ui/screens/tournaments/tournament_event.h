#pragma once

// TournamentEvent is the hub's once-a-day tournament event popup: it is due when, in this order (a later check is
// not made when one fails), the player reached the remote minimum tour, a registration is open, the tournament's art
// is on the device (asking starts its download) and the popup was not built on this UTC day. The day is recorded per
// player, as "yyyy-MM-dd", when the popup is built; a record that does not read so counts as not seen. Its close
// dismisses and destroys the popup; let's-go does so and then opens the hub's events tab. The tournament is the one
// given at construction (a new hub builds a new event). Frame-loop only.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tournament_cache.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/preferences.h"
#include "ui/screens/main_hub/tournament_event.h"
#include "ui/screens/shared/asset_loader.h"

namespace tournaments {

class ITournamentViewControllerFactory;

class TournamentEvent final : public main_hub::ITournamentEvent {
 public:
  static constexpr const char* kEventPopupDisplayedKey = "eventPopupDisplayed";

  // `assetLoader` may be null (every art counts as ready, the default one is shown) and `tournament` too (never due).
  // The record is kept for the player cache's stored player; without one the popup is never due. REQUIRES: every
  // reference and the loader outlive the event.
  TournamentEvent(ITournamentViewControllerFactory& viewControllerFactory, const metagame::IToursConfig& toursConfig,
                  const metagame::IPlayerCacheReadonly& playerCache,
                  const metagame::ITournamentCacheReadonly& eventsCache,
                  const core::IRuntimeConfiguration& configuration, const core::IClock& clock,
                  shared::AssetLoader* assetLoader, std::shared_ptr<const metagame::Tournament> tournament,
                  engine::Preferences& preferences);

  bool ShouldShowTournamentEvent() const override;
  // Records the day, then answers the popup for `hub` (its wallet and events tab when it is a main hub); null
  // without a tournament or when the factory builds none.
  std::shared_ptr<framework::ViewController> CreateAndSetupViewController(
      framework::ViewController& hub, std::function<void()> finishedPresentingCallback) override;
  bool SawEventPopupToday() const;
  void SetEventPopupDisplayed();

  // The stored day text of a UTC date, and the day a text names (none when it is not "yyyy-MM-dd" of a real day).
  static std::string DayText(std::chrono::sys_days day);
  static std::optional<std::chrono::sys_days> ParseDay(const std::string& text);

 private:
  bool CustomizationReady() const;
  std::chrono::sys_days Today() const;

  ITournamentViewControllerFactory& _viewControllerFactory;
  const metagame::IToursConfig& _toursConfig;
  const metagame::IPlayerCacheReadonly& _playerCache;
  const metagame::ITournamentCacheReadonly& _eventsCache;
  const core::IRuntimeConfiguration& _configuration;
  const core::IClock& _clock;
  shared::AssetLoader* const _assetLoader;
  const std::shared_ptr<const metagame::Tournament> _tournament;
  // Keyed by the stored player; none without one.
  std::optional<metagame::PlayerLifetimeEvents> _lifetimeEvents;
};

}  // namespace tournaments
