/*
 * Logs the player in, requests configs and player state side by side, and answers through one of
 * the callbacks given to Load or Reload. Start mutes the previous run and calls Login; a
 * successful login leads to RequestData, whose task barrier ends in Complete, and a run without
 * errors goes on through Respond into the caches. Payloads are stored in the loader, while errors,
 * barrier and callbacks belong to a Run that the pending answers share. An answer may arrive after
 * the loader is gone, so handlers check run->live before they touch it.
 */
#include "app/startup/game_loader.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <chrono>
#include <ctime>
#include <exception>
#include <utility>

#include "core/logging/logger.h"
#include "server/protocol/veskel_codes.h"

namespace startup {

namespace {

bool Is(const std::string& code, std::string_view name) { return code == name; }

// A member read as text: a number gives its digits; missing, null or anything else gives "".
std::string TextMember(const core::Json& payload, const char* key) {
  if (!payload.is_object()) return "";
  try {
    return core::GetWithDefault<std::string>(payload, key, "");
  } catch (const core::JsonError&) {
    // A member of the wrong type counts as missing, so a malformed error payload still leads to
    // its callback.
    return "";
  }
}

// Marks the task done on the run's own barrier, so a muted run never reaches the current one.
void Done(const std::shared_ptr<core::TaskBarrier>& barrier, const char* task) { barrier->TaskDone(task); }

}  // namespace

// One login-and-load run: its failures, barrier and callbacks.
struct GameLoader::Run {
  Task task;
  // One of the two success callbacks is null, depending on whether Load or Reload began the run.
  Callbacks callbacks;
  bool reload = false;
  // Set before the account is created; RequestData reads it to leave out the tournament load.
  bool new_account = false;
  // Null until the login has succeeded, so a login failure completes without any barrier.
  std::shared_ptr<core::TaskBarrier> barrier;
  // Cleared when a later run starts, on Dispose and on destruction: nothing of the loader is touched then.
  bool live = true;
  // True while RequestData sends: a load answered inside its call cannot end the run early.
  bool starting = false;
  // Set by whichever outcome comes first, the unauthorized answer included, so that a run reports
  // at most once.
  bool completed = false;
};

// ---- Task

namespace {

// The entry of `key` in an insertion-ordered list; end() when none.
template <typename V>
auto FindEntry(const std::vector<std::pair<std::string, V>>& entries, const std::string& key) {
  return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
}

// Replaces the value of `key` in place, or appends the pair.
template <typename V>
void PutEntry(std::vector<std::pair<std::string, V>>& entries, const std::string& key, V value) {
  const auto found = FindEntry(entries, key);
  if (found == entries.end()) {
    entries.emplace_back(key, std::move(value));
  } else {
    // The search runs on a const view and gives a const iterator, so the entry is written through
    // its index. Keeping its place preserves the order of first appearance that GetError depends
    // on.
    entries[static_cast<size_t>(found - entries.begin())].second = std::move(value);
  }
}

}  // namespace

// Keeps two lists, task to code and code to payload. If shop and season both fail with the same
// code, there are two failed tasks but one response, holding the later payload at the earlier
// position.
void GameLoader::Task::AddError(const std::string& task_name, const std::string& code, const core::Json& payload) {
  PutEntry(_failedTasks, task_name, code);
  // A null payload becomes an empty object, so readers can look up members without a special case.
  PutEntry(_errorResponses, code, payload.is_null() ? core::Json::object() : payload);
}

bool GameLoader::Task::HasError(const std::string& code) const {
  return FindEntry(_errorResponses, code) != _errorResponses.end();
}

core::Json GameLoader::Task::GetErrorPayload(const std::string& code) const {
  const auto found = FindEntry(_errorResponses, code);
  return found == _errorResponses.end() ? core::Json::object() : found->second;
}

// The code recorded first wins: with "A" from the shop and then "B" from the player, the result is
// "A". Without errors it is empty.
std::string GameLoader::Task::GetError() const { return _errorResponses.empty() ? "" : _errorResponses.front().first; }

// ---- Construction and runs

GameLoader::GameLoader(GameLoaderDependencies dependencies) : deps_(std::move(dependencies)) {
  // Checked in debug builds only, as assert vanishes with NDEBUG. The dispatch_after and
  // app_version members are not part of the check.
  assert(deps_.account && deps_.connection && deps_.login_client && deps_.config_client && deps_.player_client &&
         deps_.shop_client && deps_.events_client && deps_.season_client && deps_.tickets_client &&
         deps_.maxed_card_trade_client && deps_.runtime_configuration && deps_.remote_manifest_loader &&
         deps_.asset_bundle_library && deps_.item_assets_repository && deps_.analytics && deps_.asset_readers &&
         deps_.device_clock && deps_.localization && deps_.preferences && deps_.random);
}

// Clients may still hold lambdas with a raw pointer to this loader; clearing the live flag in the
// Run they share is what stops them from using it.
GameLoader::~GameLoader() { Mute(); }

void GameLoader::Load(LoadSuccess success, Failure failure, Action unauthorized, Action upgradeRequired,
                      Maintenance maintenance, Ban ban, Action remoteBundleCollectionError) {
  // The list is positional and has to follow the field order of Callbacks; the null stands in the
  // place of the reload success.
  Start({std::move(success), nullptr, std::move(failure), std::move(unauthorized), std::move(upgradeRequired),
         std::move(maintenance), std::move(ban), std::move(remoteBundleCollectionError)},
        false);
}

void GameLoader::Reload(ReloadSuccess success, Failure failure, Action unauthorized, Action upgradeRequired,
                        Maintenance maintenance, Ban ban, Action remoteBundleCollectionError) {
  Start({nullptr, std::move(success), std::move(failure), std::move(unauthorized), std::move(upgradeRequired),
         std::move(maintenance), std::move(ban), std::move(remoteBundleCollectionError)},
        true);
}

// Pending answers fall silent and no callback follows. The caches stay, and a later Load or Reload
// can begin a new run.
void GameLoader::Dispose() { Mute(); }

// Null before the login of the current run has succeeded and again after Dispose.
std::shared_ptr<const core::TaskBarrier> GameLoader::CurrentBarrier() const {
  return current_ ? current_->barrier : nullptr;
}

void GameLoader::Start(Callbacks callbacks, bool reload) {
  // Must come before the new run is made: it works on current_, and would otherwise silence the
  // run just starting.
  Mute();
  current_ = std::make_shared<Run>();
  current_->callbacks = std::move(callbacks);
  current_->reload = reload;
  Login(current_);
}

void GameLoader::Mute() {
  if (!current_) return;
  current_->live = false;
  // The barrier's completion holds the run and the run holds the barrier, so dropping the
  // callbacks also breaks that ring and lets both be freed.
  if (current_->barrier) current_->barrier->ClearCompletionCallbacks();
  current_.reset();
}

// ---- Login

void GameLoader::Login(const RunPtr& run) {
  metagame::Player& account = *deps_.account;
  // Decides between creating an account and authenticating the stored one; both paths meet again
  // in LoginSucceeded or Complete.
  if (!account.HasServerAccount()) {
    run->new_account = true;
    deps_.login_client->CreatePlayer(
        [this, run](const std::string& access_token, const std::string& player_id, const core::Json& remote_configs,
                    int64_t time, const std::string& server_stack) {
          // Has to be the first statement: the run is kept alive by this lambda, but the loader
          // behind this may already be destroyed.
          if (!run->live) return;
          // Saved before the loads go out, so they are sent for the new player, and the account is
          // kept even when one of them fails.
          deps_.account->Save(access_token, player_id);
          LoginSucceeded(run, true, remote_configs, time, server_stack);
        },
        [this, run](const std::string& code, const core::Json& payload) {
          if (!run->live) return;
          run->task.AddError(createPlayerTask, code, payload);
          deps_.analytics->LoginFailed(true);
          // No barrier exists yet, so the failure goes to Complete directly, which still sorts out
          // codes such as maintenance or a required upgrade.
          Complete(run);
        });
    return;
  }
  deps_.login_client->AuthenticatePlayer(
      account.Id(), account.AccessToken(),
      [this, run](const std::string& new_access_token, const core::Json& remote_configs, int64_t time,
                  const std::string& server_stack) {
        if (!run->live) return;
        // An empty token means the stored one remains valid and must not be overwritten; the id
        // stays the same either way.
        if (!new_access_token.empty()) deps_.account->Save(new_access_token, deps_.account->Id());
        LoginSucceeded(run, false, remote_configs, time, server_stack);
      },
      [this, run](const std::string& code, const core::Json& payload) {
        if (!run->live) return;
        // Handled apart only for the login itself: no error is recorded and no login failure
        // reported. The same code from one of the later loads ends in the general failure
        // callback.
        if (Is(code, protocol::VeskelCodes::Unauthorized)) {
          run->completed = true;
          // Copied first, because the callback may destroy the loader or start another run while
          // it is executing.
          const Action unauthorized = run->callbacks.unauthorized;
          if (unauthorized) unauthorized();
          return;
        }
        run->task.AddError(authenticatePlayerTask, code, payload);
        deps_.analytics->LoginFailed(false);
        Complete(run);
      });
}

void GameLoader::LoginSucceeded(const RunPtr& run, bool new_account, const core::Json& remote_configs, int64_t time_ms,
                                const std::string& server_stack) {
  // A fresh clock for every login, started from the server's milliseconds. Caches made in an
  // earlier run go on using the clock they were created with.
  server_clock_ = std::make_shared<core::SafeClock>(time_ms, deps_.device_clock);
  // Replaced before any load reads a switch.
  deps_.runtime_configuration->UpdateRemoteConfiguration(core::RemoteConfig::FromJson(remote_configs));
  deps_.analytics->LoginSucceeded(new_account);
  server_metadata_.ServerStack = server_stack;
  RequestData(run);
}

// ---- The eight loads

void GameLoader::RequestData(const RunPtr& run) {
  run->barrier = std::make_shared<core::TaskBarrier>();
  run->barrier->SetVerbose(false);
  // A load answered while others are still being sent is ignored here; the check at the end of the
  // method catches up on it.
  run->barrier->AddCompletion([this, run] {
    if (run->live && !run->starting) Complete(run);
  });
  const std::shared_ptr<core::TaskBarrier> barrier = run->barrier;
  // A failure recorded under `task`, then the task done.
  auto fail = [run, barrier](const char* task) {
    // A muted run still marks its task done, but on the barrier captured here, which is its own
    // and not the current one.
    return [run, barrier, task](const std::string& code, const core::Json& payload) {
      // Recorded before the task is done, because the last TaskDone runs Complete, which already
      // reads the errors.
      if (run->live) run->task.AddError(task, code, payload);
      Done(barrier, task);
    };
  };
  // A success storing the answer in `field`, then the task done.
  auto store = [run, barrier](const char* task, core::Json* field) {
    // The field pointer leads into the loader and is written only for a live run; after
    // destruction it would dangle.
    return [run, barrier, task, field](const core::Json& answer) {
      if (run->live) *field = answer;
      Done(barrier, task);
    };
  };

  run->starting = true;
  // Fetched once, after LoginSucceeded has replaced the configuration, so all the switches below
  // are read from the same one.
  const core::RemoteConfigPtr config = deps_.runtime_configuration->RemoteConfig();
  const bool premium = config->Premium().Enabled();

  // The task is added before its request is sent, here and for each load below, since the client
  // may answer inside the call and the task must exist by then.
  barrier->AddTask(loadConfigsTask);
  deps_.config_client->GetMetagameConfigs(
      [this, run, barrier](const metagame::ConfigCollection& configs) {
        if (run->live) {
          configs_ = configs;
          // Comes after the assignment, which would otherwise overwrite the hash with the one from
          // the answer.
          configs_.SetLocalHash(deps_.config_client->GetLocalHash());
        }
        Done(barrier, loadConfigsTask);
      },
      fail(loadConfigsTask));

  barrier->AddTask(loadPlayerTask);
  deps_.player_client->UpdatePlayer(
      [this, run, barrier](const core::Json& player, const core::Json& match) {
        if (run->live) {
          player_payload_ = player;
          match_payload_ = match;
        }
        Done(barrier, loadPlayerTask);
      },
      fail(loadPlayerTask));

  barrier->AddTask(loadShopTask);
  // The shop client reports payload first and code second, so a small wrapper swaps them for the
  // common failure handler.
  deps_.shop_client->UpdateShop(store(loadShopTask, &shop_payload_),
                                [on_failure = fail(loadShopTask)](const core::Json& payload, const std::string& code) {
                                  on_failure(code, payload);
                                });

  if (!run->new_account && config->EnableTournaments()) {
    barrier->AddTask(loadTournamentTask);
    deps_.events_client->UpdateTournament(store(loadTournamentTask, &tournament_payload_), fail(loadTournamentTask));
  } else {
    // Cleared instead of left alone: on a reload with the switch now off, the payload of an
    // earlier run would otherwise be put into the caches again.
    tournament_payload_ = core::Json();
  }

  if (premium) {
    barrier->AddTask(loadSeasonTask);
    deps_.season_client->UpdateSeasons(store(loadSeasonTask, &season_payload_), fail(loadSeasonTask));
  } else {
    season_payload_ = core::Json();
  }

  if (premium) {
    barrier->AddTask(loadTicketsTask);
    deps_.tickets_client->UpdateTickets(store(loadTicketsTask, &tickets_payload_), fail(loadTicketsTask));
  } else {
    tickets_payload_ = core::Json();
  }

  if (config->EnableRemoteBundles()) {
    barrier->AddTask(loadRemoteBundleTask);
    // The chain reports once, whatever its steps do after a report.
    LoadRemoteBundles(run, [run, barrier, reported = std::make_shared<bool>(false)](bool loaded) {
      // The first report passes and sets the flag, later ones return here. That allows a step to
      // report success and then fail in what follows without a second TaskDone.
      if (std::exchange(*reported, true)) return;
      if (run->live && !loaded) run->task.AddError(loadRemoteBundleTask, remoteBundleError, core::Json::object());
      Done(barrier, loadRemoteBundleTask);
    });
  }

  if (premium) {
    barrier->AddTask(loadMaxedCardTradeTask);
    deps_.maxed_card_trade_client->UpdatePlayerMaxedCardTrade(store(loadMaxedCardTradeTask, &maxed_card_trade_payload_),
                                                              fail(loadMaxedCardTradeTask));
  } else {
    maxed_card_trade_payload_ = core::Json();
  }

  run->starting = false;
  // When every load was answered inside its call, nothing else will end the run, so it is ended
  // here. With a load still open this does nothing, and that load's answer completes the run
  // through the barrier.
  if (run->live && barrier->CompletedTasks()) Complete(run);
}

// ---- The remote-bundle chain

void GameLoader::LoadRemoteBundles(const RunPtr& run, std::function<void(bool)> report) {
  // The library throws for a null collection or a bundle it does not know: both end the chain as failed.
  auto guarded = [report](const char* step, const std::function<void()>& action) {
    // Catches only what is thrown during the call itself. A callback that runs later is outside
    // this try, which is why the next step is guarded again.
    try {
      action();
    } catch (const std::exception& error) {
      core::Logger::LogError(error, "Remote asset bundles failed at {step}", std::string(step));
      report(false);
    }
  };
  // Held by the lambdas as a shared pointer, so the library lives as long as the chain and need
  // not be looked up through the loader.
  std::shared_ptr<assets::IAssetBundleLibrary> library = deps_.asset_bundle_library;
  deps_.remote_manifest_loader->LoadManifest(
      [this, run, report, guarded, library](std::shared_ptr<assets::AssetBundleCollection> collection) {
        // A muted run reports as well, to close the task on its own barrier; the error is then not
        // recorded.
        if (!run->live) return report(false);
        if (!collection) {
          core::Logger::LogError("Remote asset bundles failed: no manifest");
          return report(false);
        }
        guarded("SetupRemoteAssetBundleCollection", [this, run, report, guarded, library, collection] {
          library->SetupRemoteAssetBundleCollection(collection, [this, run, report, guarded, library](bool installed) {
            // A refusal without an exception arrives as false and ends the chain in the same way.
            if (!run->live || !installed) return report(false);
            guarded("LoadEssentialRemoteBundles", [this, run, report, library] {
              library->LoadEssentialRemoteBundles([this, run, report](bool loaded) {
                if (!run->live || !loaded) return report(false);
                LoadRemoteItems(run, report);
              });
            });
          });
        });
      },
      [report](const std::string& message) {
        // Uses nothing of the loader, so it needs no live check.
        core::Logger::LogError("Remote asset bundles failed: {message}", message);
        report(false);
      });
}

void GameLoader::LoadRemoteItems(const RunPtr& run, std::function<void(bool)> report) {
  std::shared_ptr<assets::IAssetBundleLibrary> library = deps_.asset_bundle_library;
  try {
    library->LoadAssetBundle(remoteItemBundleName, [this, run, report](assets::AssetBundleWrapperPtr bundle) {
      if (!run->live) return report(false);
      // The remote items are part of the set-up: without them the run fails as the other steps do.
      std::shared_ptr<assets::RemoteItemAssetsCollection> items =
          bundle ? deps_.asset_readers->Read<assets::RemoteItemAssetsCollection>(
                       *bundle, assets::RemoteItemAssetsCollection::kAssetName)
                 : nullptr;
      // Reached both when the bundle did not load and when it holds no such collection.
      if (!items) {
        core::Logger::LogError("Remote asset bundles failed: no remote item collection in {bundle}",
                               std::string(remoteItemBundleName));
        return report(false);
      }
      // This runs after LoadAssetBundle returned: a refusal must end the chain here, or no outcome ever comes.
      try {
        deps_.item_assets_repository->SetRemoteItemCollection(items);
      } catch (const assets::DuplicateItemAssetIdError& error) {
        core::Logger::LogError(
            "Remote asset bundles failed: the remote item collection in {bundle} repeats the item "
            "id {itemId}",
            std::string(remoteItemBundleName), error.ItemId());
        return report(false);
      }
      report(true);
    });
    // Starts the remaining bundles without waiting for them. If this throws after the items were
    // already reported as loaded, the later false is ignored by the one-time report; if the items
    // are still pending, it fails the run.
    library->LoadBundlesInBackground();
  } catch (const std::exception& error) {
    core::Logger::LogError(error, "Remote asset bundles failed at {step}", std::string("LoadAssetBundle"));
    report(false);
  }
}

// ---- Completion

void GameLoader::Complete(const RunPtr& run) {
  if (run->completed) return;
  // Set before any callback, so that a callback leading back here cannot produce a second outcome.
  run->completed = true;
  const Task& task = run->task;
  if (task.Succeeded()) {
    deps_.analytics->LoginRequestDataSucceeded();
  } else {
    // A failed login passes through here too, so it is reported both as a login failure and as
    // failed data.
    deps_.analytics->LoginRequestDataFailed(task.FailedTasks());
  }
  // Every callback is called last: it may end the loader.
  const Callbacks callbacks = run->callbacks;
  if (task.Succeeded()) return Respond(run);
  // The checks from here on are in order of rank and only the first match is called. If the
  // bundles fail and the shop answers maintenance, the caller hears of the bundles alone.
  if (task.HasError(remoteBundleError)) {
    if (callbacks.remote_bundle_collection_error) callbacks.remote_bundle_collection_error();
    return;
  }
  if (task.HasError(std::string(protocol::VeskelCodes::UpgradeRequired))) {
    if (callbacks.upgrade_required) callbacks.upgrade_required();
    return;
  }
  if (task.HasError(std::string(protocol::VeskelCodes::Maintenance))) {
    const core::Json payload = task.GetErrorPayload(std::string(protocol::VeskelCodes::Maintenance));
    const std::string message = TextMember(payload, "maintenanceMessage");
    // A missing or unreadable date gives kSmallestDateSeconds, so the callback is called even with
    // an empty payload.
    const int64_t until = ConvertDateTime(TextMember(payload, "maintenanceUntilDate"));
    // The server's own time, when the payload has it, lets the caller compare the end date without
    // relying on the device clock.
    ClockPtr clock = ConvertClock(TextMember(payload, "time"), deps_.device_clock);
    if (callbacks.maintenance) callbacks.maintenance(message, until, std::move(clock));
    return;
  }
  // This code is treated as a ban whichever load or login step returned it.
  if (task.HasError(std::string(protocol::VeskelCodes::Forbidden))) {
    const core::Json payload = task.GetErrorPayload(std::string(protocol::VeskelCodes::Forbidden));
    const int64_t until = ConvertDateTime(TextMember(payload, "bannedUntilDate"));
    ClockPtr clock = ConvertClock(TextMember(payload, "time"), deps_.device_clock);
    if (callbacks.ban) callbacks.ban(until, std::move(clock));
    return;
  }
  // No code with a callback of its own was found, so the first recorded one is passed on as text.
  if (callbacks.failure) callbacks.failure(task.GetError());
}

void GameLoader::Respond(const RunPtr& run) {
  const Callbacks callbacks = run->callbacks;
  std::optional<metagame::RejoinMatchInfo> rejoin;
  try {
    // Created once and only updated afterwards, so objects that hold the caches from the first
    // load stay valid across reloads.
    if (!caches_) {
      lifetime_events_ = std::make_unique<metagame::PlayerLifetimeEvents>(*deps_.account, *deps_.preferences);
      metagame::CacheServices services;
      services.player = deps_.account;
      // A raw pointer, as are the two clocks below; the loader's members own the objects, and
      // lifetime_events_ must therefore be set before this line.
      services.lifetime_events = lifetime_events_.get();
      services.runtime_configuration = deps_.runtime_configuration;
      services.clock = server_clock_.get();
      services.device_clock = deps_.device_clock.get();
      services.localization = deps_.localization;
      services.preferences = deps_.preferences;
      services.random = deps_.random;
      services.dispatch_after = deps_.dispatch_after;
      services.app_version = deps_.app_version;
      caches_ = metagame::CacheCollection::Create(configs_, services);
      // Keeps the first clock alive: the services carry only a raw pointer to it, and the next
      // login replaces server_clock_.
      caches_clock_ = server_clock_;
    }
    // caches_ stays set when this throws, so the next run skips the creation and only repeats the
    // update.
    rejoin = LoadData();
  } catch (const std::exception&) {
    // The payloads' texts may hold the account: only the fault's kind is logged.
    core::Logger::LogError("The loaded player state does not fit the caches");
    if (callbacks.failure) callbacks.failure(kUnreadablePayloadCode);
    return;
  }
  // Local copies, because the callback may destroy the loader while it is still reading its
  // arguments.
  const metagame::CacheCollection caches = *caches_;
  const metagame::ConfigCollection configs = configs_;
  const ServerMetadata metadata = server_metadata_;
  if (run->reload) {
    if (callbacks.reload_success) callbacks.reload_success(caches, configs, rejoin, metadata);
  } else {
    // Only a first load hands over the clock; a reload passes the caches, configs, rejoin and
    // metadata alone.
    if (callbacks.load_success) callbacks.load_success(caches, configs, rejoin, server_clock_, metadata);
  }
}

std::optional<metagame::RejoinMatchInfo> GameLoader::LoadData() {
  // Payloads of loads that were switched off arrive here as null, so each update has to accept
  // null for its part.
  caches_->UpdatePlayerCache(player_payload_);
  caches_->UpdateShopCache(shop_payload_);
  caches_->UpdateMaxedCardCache(maxed_card_trade_payload_);
  caches_->UpdateTournamentCache(tournament_payload_);
  caches_->UpdateSeasonCache(season_payload_);
  caches_->UpdateTicketsCache(tickets_payload_);
  // A rejoin only for a non-empty "matchId" text.
  const auto id = match_payload_.is_object() ? match_payload_.find("matchId") : match_payload_.end();
  if (id == match_payload_.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) return std::nullopt;
  try {
    // The account id tells which participant of the match is this player.
    return metagame::RejoinMatchInfo(match_payload_, deps_.account->Id());
  } catch (const core::JsonError&) {
    core::Logger::LogWarning("The unfinished match does not read: no rejoin");
    // A match that cannot be read costs only the rejoin: the login still succeeds with the caches
    // already updated.
    return std::nullopt;
  }
}

// ---- Conversions

GameLoader::ClockPtr GameLoader::ConvertClock(const std::string& text,
                                              std::shared_ptr<const core::IDeviceClock> device_clock) {
  int64_t milliseconds = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, milliseconds);
  // The whole text must be a number: "1700000000000" gives a server clock, while "17s" stops at
  // the s and falls back. Empty text and values too large for 64 bits fall back to the device's
  // clock too.
  if (text.empty() || error != std::errc() || last != end) {
    return std::make_shared<core::SystemClock>(std::move(device_clock));
  }
  return std::make_shared<core::SafeClock>(milliseconds, std::move(device_clock));
}

int64_t GameLoader::ConvertDateTime(const std::string& text) {
  using namespace std::chrono;
  if (text.empty()) return kSmallestDateSeconds;
  core::DateTime instant;
  try {
    // Wrapped in an object because the core reads a date as a member with a key.
    instant = core::Get<core::DateTime>(core::Json{{"date", text}}, "date");
  } catch (const core::JsonError&) {
    return kSmallestDateSeconds;
  }
  // The core reads a text without zone as universal time; here it is the device's local time. A zone
  // designator or offset can only follow the date's ten characters.
  const size_t start = text.find_first_not_of(" \t\r\n");
  // Starting ten characters in skips the hyphens of the date itself. "2024-05-01T10:00:00" has no
  // zone, "2024-05-01T10:00:00+02:00" finds the plus; a text of just ten characters leaves nothing
  // to search.
  const bool has_zone = start != std::string::npos && text.find_first_of("Zz+-", start + 10) != std::string::npos;
  const int64_t universal = floor<seconds>(instant).time_since_epoch().count();
  if (has_zone) return universal;
  std::tm fields{};
  const std::time_t as_utc = static_cast<std::time_t>(universal);
  // Splits the instant back into the written clock fields, which mktime then reads as local time.
  // On a device two hours ahead of universal time, 12:00 without a zone becomes 10:00 universal,
  // 7200 seconds less.
  if (!gmtime_r(&as_utc, &fields)) return universal;
  // gmtime_r leaves this at 0, which would mean standard time; -1 makes mktime work out daylight
  // saving for that date, or summer dates would be an hour off.
  fields.tm_isdst = -1;
  const std::time_t local = std::mktime(&fields);
  // mktime reports failure as -1, and the universal reading then serves as the fallback.
  return local == static_cast<std::time_t>(-1) ? universal : static_cast<int64_t>(local);
}

}  // namespace startup
