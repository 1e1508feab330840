#pragma once

// GameLoader turns an open metagame connection into a logged-in player with
// a loaded state. A run (Load or Reload) logs in (creating the player on the
// server when no account is stored, else authenticating the stored one),
// sets the server clock and replaces the remote configuration from the
// reply, then starts up to eight loads side by side behind a fresh task
// barrier. Once every load it started has answered, exactly one callback of
// the run runs: success, or the first matching failure (remote bundles,
// update required, maintenance, ban, else the earliest recorded code). A
// refused stored account ("ZET-401") runs only the unauthorized callback:
// nothing recorded, no analytics.
//
// Guarantees:
// - Callbacks run on the frame loop, never inside Load or Reload, and at most
//   one per run. Starting a run, Dispose or destruction mutes the run before
//   it: its late answers store nothing and call nobody.
// - The first successful Load builds the 21 caches; later runs refill the
//   same caches, which keep the server clock and configs they were built with.
// - Bad data never throws out of the loader: unreadable texts fall back
//   (device clock, smallest date), a payload the caches refuse ends the run
//   in the failure callback with "ZET-500", and an unreadable match payload
//   gives no rejoin.
// - The access token is never logged nor handed to analytics.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/server_metadata.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/bundle_manifest_loader.h"
#include "assets/items/editor_asset_readers.h"
#include "assets/items/item_asset_repository.h"
#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/task_barrier.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/config_client.h"
#include "metagame/clients/events_client.h"
#include "metagame/clients/login_client.h"
#include "metagame/clients/maxed_card_trade_client.h"
#include "metagame/clients/player_client.h"
#include "metagame/clients/season_client.h"
#include "metagame/clients/shop_client.h"
#include "metagame/clients/tickets_client.h"
#include "metagame/models/player.h"
#include "metagame/models/player_lifetime_events.h"
#include "metagame/models/rejoin_match_info.h"
#include "telemetry/analytics_interface/i_analytics.h"

namespace startup {

// What a loader is built over. The first fourteen in the order the loader
// takes them; the rest is what the caches read besides the configs. Every
// pointer is set and outlives the loader and its caches.
struct GameLoaderDependencies {
  metagame::Player* account = nullptr;
  // Kept, not used by the loader.
  std::shared_ptr<core::IMetagameClient> connection;
  std::shared_ptr<metagame::ILoginClient> login_client;
  std::shared_ptr<metagame::IConfigClient> config_client;
  std::shared_ptr<metagame::IPlayerClient> player_client;
  std::shared_ptr<metagame::IShopClient> shop_client;
  std::shared_ptr<metagame::IEventsClient> events_client;
  std::shared_ptr<metagame::ISeasonClient> season_client;
  std::shared_ptr<metagame::ITicketsClient> tickets_client;
  std::shared_ptr<metagame::IMaxedCardTradeClient> maxed_card_trade_client;
  core::IRuntimeConfiguration* runtime_configuration = nullptr;
  std::shared_ptr<assets::IBundleManifestLoader> remote_manifest_loader;
  std::shared_ptr<assets::IAssetBundleLibrary> asset_bundle_library;
  std::shared_ptr<assets::IItemAssetsRepository> item_assets_repository;
  telemetry::IAnalytics* analytics = nullptr;

  // Reads the remote item collection out of its bundle.
  const assets::EditorAssetReaders* asset_readers = nullptr;
  // The device's wall clock, under the server clock and the device clock.
  std::shared_ptr<const core::IDeviceClock> device_clock;
  metagame::IMetagameLocalization* localization = nullptr;
  engine::Preferences* preferences = nullptr;
  engine::Random* random = nullptr;
  metagame::PiggyBankCache::DelayedDispatch dispatch_after;
  std::string app_version;
};

// A loader as the game initializer drives it: one full Load, Reloads after
// it, and Dispose. Each run answers with exactly one of its callbacks, on
// the frame loop, never inside the call (GameLoader below).
class IGameLoader {
 public:
  using ClockPtr = std::shared_ptr<const core::IClock>;
  using LoadSuccess = std::function<void(const metagame::CacheCollection&, const metagame::ConfigCollection&,
                                         const std::optional<metagame::RejoinMatchInfo>&, ClockPtr server_clock,
                                         const ServerMetadata&)>;
  using ReloadSuccess = std::function<void(const metagame::CacheCollection&, const metagame::ConfigCollection&,
                                           const std::optional<metagame::RejoinMatchInfo>&, const ServerMetadata&)>;
  // The code of the earliest recorded failure.
  using Failure = std::function<void(const std::string& code)>;
  using Action = std::function<void()>;
  // (message, end time in Unix seconds, server clock).
  using Maintenance = std::function<void(const std::string& message, int64_t until, ClockPtr clock)>;
  // (end time in Unix seconds, server clock).
  using Ban = std::function<void(int64_t until, ClockPtr clock)>;

  virtual ~IGameLoader() = default;
  virtual void Load(LoadSuccess success, Failure failure, Action unauthorized, Action upgradeRequired,
                    Maintenance maintenance, Ban ban, Action remoteBundleCollectionError) = 0;
  virtual void Reload(ReloadSuccess success, Failure failure, Action unauthorized, Action upgradeRequired,
                      Maintenance maintenance, Ban ban, Action remoteBundleCollectionError) = 0;
  virtual void Dispose() = 0;
};

class GameLoader final : public IGameLoader {
 public:
  static constexpr const char* createPlayerTask = "create_player";
  static constexpr const char* authenticatePlayerTask = "authenticate_player";
  static constexpr const char* loadConfigsTask = "load_configs";
  static constexpr const char* loadPlayerTask = "load_player";
  static constexpr const char* loadShopTask = "load_shop";
  static constexpr const char* loadTournamentTask = "load_event_tournament";
  static constexpr const char* loadSeasonTask = "load_season";
  static constexpr const char* loadTicketsTask = "load_tickets";
  static constexpr const char* loadRemoteBundleTask = "load_remote_bundles";
  static constexpr const char* loadMaxedCardTradeTask = "load_maxed_card_trade_task";
  static constexpr const char* remoteBundleError = "remote_bundle_collection_error";
  static constexpr const char* remoteItemBundleName = "remoteitemsassetbundle";
  // The code of a run whose payloads the caches refused.
  static constexpr const char* kUnreadablePayloadCode = "ZET-500";

  using IGameLoader::Action;
  using IGameLoader::Ban;
  using IGameLoader::ClockPtr;
  using IGameLoader::Failure;
  using IGameLoader::LoadSuccess;
  using IGameLoader::Maintenance;
  using IGameLoader::ReloadSuccess;

  // The failures of one login-and-load run.
  class Task {
   public:
    // The code under the task name, the payload (null reads as {}) under the code.
    void AddError(const std::string& task_name, const std::string& code, const core::Json& payload);
    bool Succeeded() const { return _errorResponses.empty(); }
    bool HasError(const std::string& code) const;
    // {} when the code was not recorded.
    core::Json GetErrorPayload(const std::string& code) const;
    // The code first recorded; empty when none.
    std::string GetError() const;
    // (task name, code) in the order the tasks first failed.
    const std::vector<std::pair<std::string, std::string>>& FailedTasks() const { return _failedTasks; }

   private:
    // Insertion-ordered: a code or task seen again keeps its place.
    std::vector<std::pair<std::string, core::Json>> _errorResponses;
    std::vector<std::pair<std::string, std::string>> _failedTasks;
  };

  // Stores the dependencies; starts nothing. REQUIRES: every member of
  // `dependencies` is set.
  explicit GameLoader(GameLoaderDependencies dependencies);
  // Mutes the run in flight.
  ~GameLoader() override;
  GameLoader(const GameLoader&) = delete;
  GameLoader& operator=(const GameLoader&) = delete;

  // A full login and load; success builds and fills the caches on the first
  // success, refills them after it. Empty callbacks are allowed.
  void Load(LoadSuccess success, Failure failure, Action unauthorized, Action upgradeRequired, Maintenance maintenance,
            Ban ban, Action remoteBundleCollectionError) override;
  // The same, refilling the caches of the first successful Load (built here
  // when there are none yet); its success gets no clock.
  void Reload(ReloadSuccess success, Failure failure, Action unauthorized, Action upgradeRequired,
              Maintenance maintenance, Ban ban, Action remoteBundleCollectionError) override;
  // Mutes the run in flight for good: no callback of it runs.
  void Dispose() override;

  // Empty, missing or not a decimal int64 of Unix milliseconds: a
  // SystemClock; otherwise a SafeClock over it. REQUIRES: device_clock set.
  static ClockPtr ConvertClock(const std::string& text, std::shared_ptr<const core::IDeviceClock> device_clock);
  // Whole Unix seconds of an ISO-8601 date (with a zone: that instant;
  // without: device-local time); an empty or unreadable text gives the
  // smallest date, -62135596800.
  static int64_t ConvertDateTime(const std::string& text);
  static constexpr int64_t kSmallestDateSeconds = -62135596800;

  // Test hooks.
  // The cache bundle, null before the first successful Load.
  const metagame::CacheCollection* Caches() const { return caches_ ? &*caches_ : nullptr; }
  const metagame::ConfigCollection& Configs() const { return configs_; }
  // The task barrier of the current run; null before its loads started.
  std::shared_ptr<const core::TaskBarrier> CurrentBarrier() const;

 private:
  struct Callbacks {
    LoadSuccess load_success;
    ReloadSuccess reload_success;
    Failure failure;
    Action unauthorized;
    Action upgrade_required;
    Maintenance maintenance;
    Ban ban;
    Action remote_bundle_collection_error;
  };
  struct Run;
  using RunPtr = std::shared_ptr<Run>;

  void Start(Callbacks callbacks, bool reload);
  void Mute();
  void Login(const RunPtr& run);
  void LoginSucceeded(const RunPtr& run, bool new_account, const core::Json& remote_configs, int64_t time_ms,
                      const std::string& server_stack);
  void RequestData(const RunPtr& run);
  void LoadRemoteBundles(const RunPtr& run, std::function<void(bool)> report);
  void LoadRemoteItems(const RunPtr& run, std::function<void(bool)> report);
  void Complete(const RunPtr& run);
  void Respond(const RunPtr& run);
  std::optional<metagame::RejoinMatchInfo> LoadData();

  // Fixed after construction.
  const GameLoaderDependencies deps_;

  // Frame-loop state.
  RunPtr current_;
  std::unique_ptr<metagame::PlayerLifetimeEvents> lifetime_events_;
  std::optional<metagame::CacheCollection> caches_;
  // The server clock the caches were built with; kept as long as they are.
  ClockPtr caches_clock_;
  ClockPtr server_clock_;
  metagame::ConfigCollection configs_;
  core::Json player_payload_;
  core::Json match_payload_;
  core::Json shop_payload_;
  core::Json tournament_payload_;
  core::Json season_payload_;
  core::Json tickets_payload_;
  core::Json maxed_card_trade_payload_;
  ServerMetadata server_metadata_;
};

}  // namespace startup
