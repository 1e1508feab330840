/*
 * Takes the player back into a match described by a RejoinMatchInfo. A request makes one Attempt,
 * which reads the stored settings, loads the tour and its arena, connects the gameplay client and,
 * when the prepare message arrives, builds the match and presents its screen. The steps follow one
 * another through callbacks, and those callbacks keep the Attempt alive. Two flags guard the path:
 * playing_ lets the connection start once, and ended_ lets either the presented match or one error
 * be the outcome. Refusals and a failed load go through EndWith, which puts the root scene back
 * and reports the error.
 */
#include "app/matches/rejoin_match_process.h"

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "assets/arenas/arena_scene_collection_extensions.h"
#include "core/logging/logger.h"
#include "match/descriptors/match_data_factory.h"
#include "match/networking/api.h"
#include "match/networking/networking_config.h"
#include "ui/framework/framework.h"

namespace matches {
namespace {

using main_hub::TourLoader;
using Deps = RejoinMatchProcessDependencies;

constexpr const char* kRefusedLog = "The match cannot be rejoined: {code} {reason}";

// A JSON member the descriptor holds, as the settings readers take it: none for null.
const core::Json* OrNone(const core::Json& value) { return value.is_null() ? nullptr : &value; }

// Picks the match factory's method by match type. The types handled here must agree with
// IsRejoinableMatchType: one that passes there and has no branch here would be refused only after
// the client has connected.
front_end::Match BuildRejoinedMatch(const Deps& d, const std::string& matchType,
                                    RejoinMatchProcess::MatchDataPtr matchData,
                                    std::shared_ptr<networking::IGameplayClient> client,
                                    std::shared_ptr<const networking::IGameplayRemoteConfig> remoteConfig) {
  const std::string playerId = d.cacheCollection.PlayerCache->PlayerId();
  if (matchType == "botMatch" || matchType == "normalMatch") {
    return d.matchFactory->CreateTourClientMatch(std::move(remoteConfig), playerId, std::move(matchData),
                                                 std::move(client), nullptr);
  }
  if (matchType == "friendMatch") {
    // A friendly match's settings do not travel with the stored match: none, as neutral values.
    const gameplay_data::FriendMatchConfiguration none(0, matchData->TourId, false);
    return d.matchFactory->CreateFriendsClientMatch(std::move(remoteConfig), playerId, std::move(matchData),
                                                    std::move(client), none, nullptr);
  }
  if (RejoinMatchProcess::IsTournamentMatchType(matchType)) {
    return d.matchFactory->CreateTournamentClientMatch(std::move(remoteConfig), playerId,
                                                       d.cacheCollection.TournamentCache->SignedTournament(),
                                                       std::move(matchData), std::move(client), nullptr);
  }
  throw std::invalid_argument(std::string(RejoinMatchProcess::kInvalidMatchTypeText) + matchType + ".");
}

// One rejoin attempt. It lives through the callbacks it hands out and is let go when it ends.
class Attempt final : public std::enable_shared_from_this<Attempt> {
 public:
  Attempt(std::shared_ptr<const Deps> deps, RejoinMatchProcess::Completion completion,
          RejoinMatchProcess::ConnectionError connectionError)
      : deps_(std::move(deps)), completion_(std::move(completion)), connection_error_(std::move(connectionError)) {}

  // The checks that need no loading come first, so a match that fails them is refused before the
  // loading view appears. The method returns once the tour load is started; what follows happens
  // in callbacks.
  void Start(const metagame::RejoinMatchInfo& info) {
    // Set before anything can fail, because EndWith looks up the tour number from it for the
    // analytics.
    tour_id_ = info.TourId();
    try {
      const networking::NetworkingConfig networking({}, OrNone(info.ProtocolConfig()));
      const networking::API api = networking::APIExtensions::Get(OrNone(info.ProtocolConfig()));
      remote_config_ = std::make_shared<const networking::GameplayRemoteConfig>(OrNone(info.GameplayConfig()),
                                                                                d().world.GetPreferences());
      client_ = std::shared_ptr<networking::IGameplayClient>(d().gameplayClientFactory->CreateGameplayClient(
          info.MatchId(), info.Ip(), info.Port(), networking, api, info.ProxyAddress()));
    } catch (const std::exception& error) {  // bad settings or tolerances, an unknown transport
      Refuse(RejoinMatchProcess::kInvalidMatchCode, error.what());
      return;
    }
    core::Parsed<gameplay_data::MatchmakingData> read =
        d().matchmakingDataFactory->CreateMatchmakingData(info.TourId(), info.MatchmakingData());
    if (!read) {
      Refuse(RejoinMatchProcess::kInvalidMatchCode, read.Error());
      return;
    }
    matchmaking_.emplace(std::move(*read));
    // From here on the tour named by the matchmaking data counts, for the assets as for the
    // analytics.
    tour_id_ = matchmaking_->TourId();
    if (!RejoinMatchProcess::IsRejoinableMatchType(matchmaking_->MatchType())) {
      Refuse(RejoinMatchProcess::kInvalidMatchCode,
             std::string(RejoinMatchProcess::kInvalidMatchTypeText) + matchmaking_->MatchType() + ".");
      return;
    }

    // arena_ stays null when the tour has no assets; LoadArenaAndPlay then goes straight to Play.
    if (assets::TourCourtAssetsPtr tour = d().tourAssets->GetTourAssetsById(tour_id_)) arena_ = tour->arenaAssets;
    // The arena is flipped when the local player is not P1: with P1 "a" and the local player "b",
    // flip_ is true. A missing P1 counts as not being us.
    flip_ = !matchmaking_->P1() || d().cacheCollection.PlayerCache->PlayerId() != matchmaking_->P1()->PlayerId();
    d().sceneWireframe->PresentLoadingView(RejoinMatchProcess::kLoadingRequester);
    d().externalRequestHandler->SetReplayRequestHandler(std::make_shared<services::NullReplayRequestHandler>());
    LoadTour();
  }

 private:
  const Deps& d() const { return *deps_; }

  // Uses the current tour_id_, which moves from the rejoin info to the matchmaking data and then
  // to the final match data.
  int32_t TourNumber() const { return d().toursConfig->GetTourById(tour_id_).TourNumber(); }

  // The attempt, held by callbacks until the first of them runs: what keeps them (the download screen, the scene
  // pool's barrier, the gameplay client) may keep them long after, and must not keep the attempt and its services.
  using Held = std::shared_ptr<std::shared_ptr<Attempt>>;
  // Callbacks made from one Hold share one inner pointer. The first to move it out takes the
  // attempt; the others find null and do nothing, so of two answers only one counts.
  Held Hold() { return std::make_shared<std::shared_ptr<Attempt>>(shared_from_this()); }

  void LoadTour() {
    // One answer counts: a retry on the download screen after it reaches nothing.
    Held held = Hold();
    const TourLoad load = d().tourLoad ? d().tourLoad : TourLoad(&TourLoader::Load);
    std::shared_ptr<main_hub::RemoteDownloadPopupViewController> popup = load(
        d().toursConfig->GetTourNameKey(tour_id_), d().tourAssets->GetSceneAssetBundleById(tour_id_),
        *d().assetBundleLibrary, *d().viewControllerFactory, *d().localization, TourLoader::TourDownloadReason::Match,
        [held](TourLoader::TourLoadCompletionStatus status) {
          if (std::shared_ptr<Attempt> self = std::move(*held)) self->TourLoaded(status);
        },
        // Cancelling the download leaves nothing to play: the same road as a failed load.
        [held] {
          if (std::shared_ptr<Attempt> self = std::move(*held)) {
            self->TourLoaded(TourLoader::TourLoadCompletionStatus::Failed);
          }
        });
    if (!popup) return;
    if (framework::ViewControllerPtr current = d().sceneWireframe->CurrentViewController()) {
      current->PresentViewController(std::move(popup));
    } else {
      core::Logger::LogError("No screen to show the rejoin's download popup over");
    }
  }

  void TourLoaded(TourLoader::TourLoadCompletionStatus status) {
    // The download screen may answer again after a retry; the attempt has moved on.
    if (ended_ || playing_) return;
    switch (status) {
      case TourLoader::TourLoadCompletionStatus::NoArenasToLoad:
        Play();
        return;
      case TourLoader::TourLoadCompletionStatus::Failed:
        // Here the analytics get the message, while Refuse sends them the code.
        EndWith(RejoinMatchProcess::kArenaErrorCode, RejoinMatchProcess::kArenaErrorMessage,
                RejoinMatchProcess::kArenaErrorMessage);
        return;
      case TourLoader::TourLoadCompletionStatus::Succeeded:
        LoadArenaAndPlay();
        return;
    }
  }

  void LoadArenaAndPlay() {
    if (!arena_) {
      Play();
      return;
    }
    d().scenePool->Load(
        arena_,
        [held = Hold()] {
          // Takes the attempt out, so that the pool no longer keeps it once this has run. An
          // attempt that ended during the load does nothing more.
          const std::shared_ptr<Attempt> self = std::move(*held);
          if (!self || self->ended_) return;
          try {
            self->d().sceneWireframe->SetActiveScene(self->arena_->ActiveSceneName());
          } catch (const assets::NoMatchingSceneError& error) {
            core::Logger::LogWarning("The rejoined arena has no active scene: {error}", std::string(error.what()));
          }
          // Works on loaded arenas, so it waits for this callback. It comes before Play so that
          // the arena is already turned when the match appears.
          assets::ArenaSceneCollectionExtensions::SetFlipOnLoadedArenas(self->d().world, *self->arena_, self->flip_);
          self->Play();
        },
        engine::ThreadPriority::kLow);
  }

  // The completion tells the caller that loading is over and the connection has been asked for,
  // not that the match is running: the connection error can still be called after it.
  void Play() {
    if (playing_) return;
    // Set before connecting, so a call that comes back in here meanwhile cannot connect a second
    // time.
    playing_ = true;
    InitializeMatch();
    if (completion_) completion_();
  }

  void InitializeMatch() {
    // The answer, either one, lets go: the client lives on in the match.
    Held held = Hold();
    const metagame::PlayerCache& player = *d().cacheCollection.PlayerCache;
    client_->Connect(
        player.PlayerAccessToken(),
        [held] {
          // Connecting is not the final answer: the attempt is only looked at here, not taken out,
          // so that the prepare or the error callback still finds it.
          if (const std::shared_ptr<Attempt>& self = *held) {
            self->d().debugMenu->SetupGameplayClient(self->client_.get(), self->matchmaking_->MatchId(),
                                                     self->d().cacheCollection.PlayerCache->PlayerId());
          }
        },
        [held](const networking::PrepareMatchMessage& message) {
          if (std::shared_ptr<Attempt> self = std::move(*held)) self->Prepared(message);
        },
        [held](const networking::GameplayErrorMessage& error) {
          if (std::shared_ptr<Attempt> self = std::move(*held)) {
            self->Refuse(std::to_string(error.Code), error.Message);
          }
        },
        true);
  }

  // Turns the prepare message into match data, then equips the consumable, builds the match,
  // presents it and reports ready, in that order. Bad match data or an unknown match type ends in
  // Refuse, before the match screen is presented.
  void Prepared(const networking::PrepareMatchMessage& message) {
    if (ended_) return;
    const std::string playerId = d().cacheCollection.PlayerCache->PlayerId();
    RejoinMatchProcess::MatchDataPtr matchData;
    std::shared_ptr<gameplay_data::IPlayerGameplayProfile> local;
    std::shared_ptr<gameplay_data::IPlayerGameplayProfile> opponent;
    try {
      matchData = RejoinMatchProcess::CreateMatchData(*matchmaking_, message);
      std::map<int32_t, std::string> consumables;
      for (const auto& [gameId, itemId] : message.ConsumableIds) consumables[gameId] = itemId;
      matchData->UpdateMatchdata(consumables, *d().configCollection.ItemsConfig());
      local = matchData->GetPlayerGameplayProfile(playerId);
      opponent = RejoinMatchProcess::GetOpponentGameplayProfile(*matchData, playerId);
    } catch (const std::exception& error) {  // game ids without us, an item the catalogue lacks
      Refuse(RejoinMatchProcess::kInvalidMatchCode, error.what());
      return;
    }
    // Set before TourNumber is read on the next line, so the analytics get the tour of the final
    // match data.
    tour_id_ = matchData->TourId;
    d().analytics->SetMatchMemory(TourNumber(), matchData->MatchId, matchData->Region, playerId,
                                  opponent ? std::optional<std::string>(opponent->PlayerId()) : std::nullopt);
    EquipConsumable(message, local->Id());

    front_end::Match match;
    try {
      // matchData is passed as a copy of the pointer: the match type goes in by reference and must
      // stay alive while the callee moves its own pointer on.
      match = BuildRejoinedMatch(d(), matchData->MatchType, matchData, client_, remote_config_);
    } catch (const std::invalid_argument& error) {
      Refuse(RejoinMatchProcess::kInvalidMatchCode, error.what());
      return;
    }
    if (!match.ViewController) {
      Refuse(RejoinMatchProcess::kInvalidMatchCode, "The rejoined match has no screen");
      return;
    }
    // Set before the match is presented: from now on EndWith returns at once, so a late error
    // cannot dispose the client the match plays with.
    ended_ = true;
    framework::ISceneWireframe& wireframe = *d().sceneWireframe;
    wireframe.PresentViewController(match.ViewController, nullptr);
    client_->SendReadyForMatch();
    wireframe.DismissLoading(RejoinMatchProcess::kLoadingRequester, nullptr);
    const int32_t period = d().runtimeConfiguration->RemoteConfig()->GameplayLatencySamplingPeriod();
    // Captures the analytics and the period, not the attempt, so latency reports can go on after
    // the attempt is gone.
    client_->StartLatencyMonitor(period, [analytics = d().analytics, period](std::vector<int16_t> samples) {
      analytics->GameplayLatency(samples, period);
    });
    ReleaseClient();
  }

  // The consumable the server put in the local player's slot, equipped here too.
  void EquipConsumable(const networking::PrepareMatchMessage& message, int16_t localGameId) {
    // No entry, or an empty id, for our game id means no consumable, and the deck stays as it is.
    const std::string* item = message.ConsumableIds.Find(localGameId);
    if (item == nullptr || item->empty()) return;
    metagame::InventoryCache& inventory = *d().cacheCollection.InventoryCache;
    std::string replaced;
    try {
      const gameplay_data::PlayerItemInfoPtr current =
          inventory.ActiveDeck().TryGetItemInfo(gameplay_data::ItemType::String);
      // Read before EquipItem changes the deck; it stays empty when the deck has no string.
      if (current && current->ItemId()) replaced = *current->ItemId();
      d().analytics->EquippedNewCard(*item, replaced, RejoinMatchProcess::kMatchInitLocation, true);
      inventory.EquipItem(*item);
    } catch (const std::out_of_range& error) {  // no active deck, or an item the inventory lacks
      core::Logger::LogError("The rejoined match's string is not in the inventory: {error}", std::string(error.what()));
    }
  }

  void Refuse(const std::string& code, const std::string& reason) {
    core::Logger::LogError(kRefusedLog, code, reason);
    EndWith(code, reason, code);
  }

  // The first end wins, and later calls return with no effect. The loading view is dismissed and
  // the root scene made active before connection_error_ is called, so the caller is not called
  // back with the arena still the active scene. The client is let go of last.
  void EndWith(const std::string& code, const std::string& message, const std::string& analyticsError) {
    if (ended_) return;
    ended_ = true;
    if (client_) client_->Dispose();
    framework::ISceneWireframe& wireframe = *d().sceneWireframe;
    wireframe.DismissLoading(RejoinMatchProcess::kLoadingRequester, nullptr);
    wireframe.SetActiveScene(framework::Framework::RootScene(d().world));
    d().analytics->MatchmakingError(analyticsError, TourNumber());
    if (connection_error_) connection_error_(code, message);
    ReleaseClient();
  }

  // The client keeps the callbacks that hold this attempt: letting go of it ends the attempt. On the next frame,
  // as this may run inside one of the client's own callbacks.
  void ReleaseClient() {
    // Null when the attempt failed before a client was made, or has already let go of it, so a
    // second call does nothing.
    if (!client_) return;
    core::CoroutineWrapper host = d().routineHost;
    host.DispatchAsync([client = std::move(client_)] {}, 0.0f);
  }

  // Fixed after construction.
  const std::shared_ptr<const Deps> deps_;
  const RejoinMatchProcess::Completion completion_;
  const RejoinMatchProcess::ConnectionError connection_error_;

  // Frame-loop state, filled as the attempt goes on.
  std::string tour_id_;
  std::shared_ptr<const networking::IGameplayRemoteConfig> remote_config_;
  std::shared_ptr<networking::IGameplayClient> client_;
  std::optional<gameplay_data::MatchmakingData> matchmaking_;
  std::shared_ptr<const assets::ArenaSceneCollection> arena_;
  bool flip_ = false;
  bool playing_ = false;
  bool ended_ = false;
};

}  // namespace

// Differs from RejoinProcessMatch only in making the root scene active first.
void RejoinMatchProcess::RejoinProcess(const metagame::RejoinMatchInfo& info, Completion completion,
                                       ConnectionError connectionError) {
  deps_->sceneWireframe->SetActiveScene(framework::Framework::RootScene(deps_->world));
  RejoinProcessMatch(info, std::move(completion), std::move(connectionError));
}

void RejoinMatchProcess::RejoinProcessMatch(const metagame::RejoinMatchInfo& info, Completion completion,
                                            ConnectionError connectionError) {
  // Nothing here keeps the attempt: after Start returns it lives only through the callbacks that
  // hold it. It must be made as a shared_ptr for shared_from_this to work.
  std::make_shared<Attempt>(deps_, std::move(completion), std::move(connectionError))->Start(info);
}

bool RejoinMatchProcess::IsTournamentMatchType(const std::string& matchType) {
  return matchType == "tournamentMatch" || matchType == "botTournamentMatch" || matchType == "tournamentLeagueMatch";
}

bool RejoinMatchProcess::IsRejoinableMatchType(const std::string& matchType) {
  return matchType == "botMatch" || matchType == "normalMatch" || matchType == "friendMatch" ||
         IsTournamentMatchType(matchType);
}

// Tournament types get their own kind of match data. BuildRejoinedMatch chooses the tournament
// match by the same test, so the data and the match agree.
RejoinMatchProcess::MatchDataPtr RejoinMatchProcess::CreateMatchData(
    const gameplay_data::MatchmakingData& matchmakingData, const networking::PrepareMatchMessage& message) {
  if (IsTournamentMatchType(matchmakingData.MatchType())) {
    return match_descriptors::MatchDataFactory::CreateTournamentMatchData(matchmakingData, message);
  }
  return match_descriptors::MatchDataFactory::CreateMatchData(matchmakingData, message);
}

front_end::Match RejoinMatchProcess::CreateRejoinedMatch(
    const std::string& matchType, MatchDataPtr matchData, std::shared_ptr<networking::IGameplayClient> client,
    std::shared_ptr<const networking::IGameplayRemoteConfig> remoteConfig) const {
  return BuildRejoinedMatch(*deps_, matchType, std::move(matchData), std::move(client), std::move(remoteConfig));
}

// With game ids "a" 0 and "b" 1, asking for "a" skips profile 0 and returns profile 1. A player
// without a game id makes at() throw std::out_of_range, which Prepared turns into a refusal. With
// no other profile the result is null.
std::shared_ptr<gameplay_data::IPlayerGameplayProfile> RejoinMatchProcess::GetOpponentGameplayProfile(
    const gameplay_data::MatchData& matchData, const std::string& localPlayerId) {
  const int16_t local = matchData.GameIds().at(localPlayerId);
  for (const auto& [gameId, profile] : matchData.Profiles()) {
    if (gameId != local) return profile;
  }
  return nullptr;
}

}  // namespace matches
