/*
 * Connects the match server to the cluster in both directions. Incoming create-match calls are
 * passed to the main loop, turned into matchmaking data and given to the event for their kind,
 * whose response is the answer. Outgoing calls report ended or cancelled matches on a route per
 * kind and hand the parsed reply to the caller's callbacks. The events and the factory live in a
 * shared State that queued calls reference weakly, so a call that arrives during shutdown is still
 * answered. LocalGameplayMatchRemote offers the same reporting calls without a cluster and
 * succeeds at once.
 */
#include "server/gameplay_match_remote.h"

#include "core/logging/logger.h"
#include "server/protocol/match_cancelled.pb.h"
#include "server/protocol/simple_response.pb.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace server {

namespace {

using gameplay_data::ServerMatchmakingData;
using veskel::cluster::Answered;
using veskel::cluster::ErrorCodes;
using veskel::cluster::RpcError;

// Selects both the factory method and the event for a call. The bot methods have no kind of their
// own: they take the same path as the matching method without bots.
enum class MatchKind { kTour, kTournament, kFriend };

// The five remote methods, in registration order.
struct CreateMethod {
  // Passed to the registration in StartListening, which applies LowerFirstLetter to the method
  // names.
  const char* name;
  MatchKind kind;
};
// clang-format off
constexpr CreateMethod kCreateMethods[] = {
  {"CreateMatch", MatchKind::kTour},
  {"CreateBotMatch", MatchKind::kTour},
  {"CreateTournamentMatch", MatchKind::kTournament},
  {"CreateTournamentBotMatch", MatchKind::kTournament},
  {"CreateFriendMatch", MatchKind::kFriend},
};
// clang-format on

void FillTeam(google::protobuf::RepeatedPtrField<protos::MatchEndedTeamPlayer>& team,
              const IGameplayMatchRemote::Profiles& profiles, const IGameplayMatchRemote::Stats& stats) {
  // Entries are added in the order of the profiles, so the report keeps the team's order.
  for (const auto& profile : profiles) {
    // Statistics are keyed by the game id, not by the player id that is also written into the
    // report. A profile without an entry throws, so a report is never built with counters made up
    // for a player.
    const auto found = stats.find(profile->Id());
    if (found == stats.end()) {
      throw std::invalid_argument("no match statistics for game id " + std::to_string(profile->Id()));
    }
    const gameplay_data::IndividualMatchStats& s = found->second;
    // Add appends an empty entry inside the team and the reference fills it in place; nothing is
    // copied in afterwards.
    protos::MatchEndedTeamPlayer& player = *team.Add();
    player.set_name(profile->Name());
    player.set_trophies(profile->Trophies());
    player.set_playerid(profile->PlayerId());
    player.set_tourid(profile->TourId());
    player.set_paymentmethod(profile->PaymentMethod());
    player.set_botskill(profile->BotSkill());
    // mutable_stats creates the sub-message, so it is present even when all counters are 0.
    protos::IndividualMatchStats& counters = *player.mutable_stats();
    counters.set_serverwinner(s.ServerWinner);
    counters.set_volleywinner(s.VolleyWinner);
    counters.set_backhandwinner(s.BackhandWinner);
    counters.set_forehandwinner(s.ForehandWinner);
    counters.set_longcatchwonrally(s.LongcatchWonRally);
    counters.set_quickcatchwonrally(s.QuickCatchWonRally);
    counters.set_powerbuffwonrally(s.PowerBuffWonRally);
    for (const gameplay_data::ServerItem& item : profile->EquippedItems()) {
      protos::MatchEndedTeamPlayerItem& entry = *player.add_items();
      entry.set_id(item.Id);
      entry.set_level(item.Level);
    }
    for (const std::string& group : profile->AbGroups()) player.add_abgroups(group);
  }
}

}  // namespace

// Builds the same message for all three kinds of match. One statistics map serves both teams and
// must hold every profile of either; otherwise FillTeam's std::invalid_argument passes through to
// the caller and the partly filled message is dropped.
protos::MatchEndedArg CreateMatchEndedArg(const std::string& matchId, const std::string& ignoredPlayerId,
                                          const IGameplayMatchRemote::Profiles& winnerTeam,
                                          const IGameplayMatchRemote::Profiles& loserTeam,
                                          const IGameplayMatchRemote::Stats& stats, int32_t winnerPoints,
                                          int32_t loserPoints, const std::string& replayUrl,
                                          const std::optional<std::vector<std::string>>& forfeiterIds,
                                          int32_t rematchCount, const std::string& gameplayVersion) {
  protos::MatchEndedArg arg;
  arg.set_matchid(matchId);
  arg.set_replayurl(replayUrl);
  arg.set_winnerpoints(winnerPoints);
  arg.set_loserpoints(loserPoints);
  arg.set_gameplayversion(gameplayVersion);
  arg.set_rematchcount(rematchCount);
  arg.set_ignoredid(ignoredPlayerId);
  FillTeam(*arg.mutable_winnerteam(), winnerTeam, stats);
  FillTeam(*arg.mutable_loserteam(), loserTeam, stats);
  // No list and an empty list give the same message, because a repeated field holds only its
  // entries.
  if (forfeiterIds) {
    for (const std::string& id : *forfeiterIds) arg.add_forfeiterids(id);
  }
  return arg;
}

// What an incoming call needs once it reaches the main loop. It is separate from
// GameplayMatchRemote so that queued calls can hold a weak pointer to it and notice when the
// remote is gone.
struct GameplayMatchRemote::State {
  explicit State(ServerMatchmakingDataFactory f) : factory(std::move(f)) {}

  // Main loop: builds the descriptor, asks the handlers and answers once.
  void Create(MatchKind kind, const protos::CreateMatchArg& arg, const Answered<protos::CreateMatchResponse>& answer) {
    // Optional, so that the data can be built inside the try block and used after it.
    std::optional<ServerMatchmakingData> data;
    // The two handlers sort failures by who caused them. A MatchmakingDataError means the
    // arguments were refused: it is logged as a warning and answered with BadRequest. Any other
    // exception is logged as an error and answered with Internal. The specific handler has to come
    // first, since handlers are tried in order.
    try {
      data = Build(kind, arg);
    } catch (const MatchmakingDataError& error) {
      core::Logger::LogWarning("Refused create-match call: {Error}", std::string(error.what()));
      answer(RpcError{std::string(ErrorCodes::BadRequest), error.what()});
      return;
    } catch (const std::exception& error) {
      core::Logger::LogError("Failed to build match {MatchId}: {Error}", arg.matchid(), std::string(error.what()));
      answer(RpcError{std::string(ErrorCodes::Internal), error.what()});
      return;
    }
    std::optional<protos::CreateMatchResponse> response;
    // Handlers run in a try block of their own, so an exception from one becomes an Internal
    // answer rather than escaping into the main loop's queue with the caller left waiting.
    try {
      response = Event(kind).Raise(*data);
    } catch (const std::exception& error) {
      core::Logger::LogError("Failed to create match {MatchId}: {Error}", data->MatchId(), std::string(error.what()));
      answer(RpcError{std::string(ErrorCodes::Internal), error.what()});
      return;
    }
    // An empty result means that no handler produced a response, for instance when a call comes in
    // before anyone has subscribed to this kind's event. The caller still gets an error.
    if (!response) {
      answer(RpcError{std::string(ErrorCodes::Internal), "no match handler"});
      return;
    }
    // Each earlier exit has answered and returned, so this is reached only when no answer has been
    // given yet.
    answer(std::move(*response));
  }

  // The friend case leaves the switch and shares the final return, so every path returns a value.
  // Without a default label, a compiler can warn when a new kind is not handled here. Exceptions
  // of the factory go to Create, which turns them into answers.
  ServerMatchmakingData Build(MatchKind kind, const protos::CreateMatchArg& arg) const {
    switch (kind) {
      case MatchKind::kTour:
        return factory.CreateTourMatchmakingData(arg);
      case MatchKind::kTournament:
        return factory.CreateTournamentMatchmakingData(arg);
      case MatchKind::kFriend:
        break;
    }
    return factory.CreateFriendMatchmakingData(arg);
  }

  // Must pair each kind with the event that fits the data Build makes for it. It returns a
  // reference, because Raise has to reach the handlers that were subscribed through the public
  // accessors.
  CreateMatchEvent& Event(MatchKind kind) {
    switch (kind) {
      case MatchKind::kTour:
        return createMatch;
      case MatchKind::kTournament:
        return createTournamentMatch;
      case MatchKind::kFriend:
        break;
    }
    return createFriendMatch;
  }

  // Fixed at construction; only the events change afterwards.
  const ServerMatchmakingDataFactory factory;
  CreateMatchEvent createMatch;
  CreateMatchEvent createTournamentMatch;
  CreateMatchEvent createFriendMatch;
};

// The cluster is taken by reference and used by every later call, so it must outlive this object.
// The main loop queue is shared, but the registered handlers reference it only weakly.
GameplayMatchRemote::GameplayMatchRemote(IClusterServerInterface& cluster, ServerMatchmakingDataFactory factory,
                                         std::shared_ptr<services::DispatchQueue> mainLoop, std::string gameplayVersion)
    : cluster_(cluster),
      mainLoop_(std::move(mainLoop)),
      gameplayVersion_(std::move(gameplayVersion)),
      state_(std::make_shared<State>(std::move(factory))) {}

// Gives up this object's hold on State. Calls still in the queue then fail to lock it and answer
// Unavailable.
GameplayMatchRemote::~GameplayMatchRemote() = default;

// Registers all create methods in one Remote and returns false, after logging, when the cluster
// refuses it. Subscribe to the events first: a call that finds no handler is answered with an
// error.
bool GameplayMatchRemote::StartListening() {
  veskel::cluster::Remote remote;
  // The handlers capture weak pointers and not this, because the cluster may keep them longer than
  // this object lives. Strong pointers would keep the state and the queue alive for as long as the
  // registration.
  const std::weak_ptr<State> weakState = state_;
  const std::weak_ptr<services::DispatchQueue> weakQueue = mainLoop_;
  for (const CreateMethod& method : kCreateMethods) {
    const MatchKind kind = method.kind;
    remote.Add<protos::CreateMatchArg, protos::CreateMatchResponse>(
        method.name,
        [weakState, weakQueue, kind](const protos::CreateMatchArg& arg, Answered<protos::CreateMatchResponse> answer) {
          // The handler does no match work on the calling thread. It only locks the queue and
          // posts the call, so Create and the event handlers run where the main loop drains the
          // queue.
          const auto queue = weakQueue.lock();
          if (!queue) {
            answer(RpcError{std::string(ErrorCodes::Unavailable), "match server is stopping"});
            return;
          }
          // arg is a reference that need not outlive this call, so the closure takes copies of it
          // and of the answer callback.
          queue->Dispatch([weakState, kind, arg, answer] {
            // Checked when the closure runs, not when it is posted, since the remote can be
            // destroyed in between. The strong pointer then keeps State alive until Create has
            // returned.
            const auto state = weakState.lock();
            if (!state) {
              answer(RpcError{std::string(ErrorCodes::Unavailable), "match server is stopping"});
              return;
            }
            state->Create(kind, arg, answer);
          });
        });
  }
  // A returned value is the error text; an empty result means that the registration succeeded.
  if (const auto error = cluster_.RegisterRemote(remote, kRemoteName, veskel::cluster::LowerFirstLetter)) {
    core::Logger::LogError("Failed to register veskel server remotes! {Error}", *error);
    return false;
  }
  return true;
}

// These accessors return the events that incoming calls raise, so handlers added here take effect
// for the next call. The references are valid only as long as the State lives.
CreateMatchEvent& GameplayMatchRemote::CreateMatchAction() { return state_->createMatch; }
CreateMatchEvent& GameplayMatchRemote::CreateTournamentMatchAction() { return state_->createTournamentMatch; }
CreateMatchEvent& GameplayMatchRemote::CreateFriendMatchAction() { return state_->createFriendMatch; }

// Common path of the three reports, which differ only in route. Exactly one outcome is passed on
// for a received answer: success with the parsed reply, or failure when the bytes cannot be
// parsed. Either callback may be empty there.
void GameplayMatchRemote::Report(const char* route, const protos::MatchEndedArg& arg, MatchEndedSuccess success,
                                 Failure failure) {
  // Read from the bytes: the generated map of an offer's chests keeps no order, and the bag type depends on it.
  auto read = [success = std::move(success), failure](const std::string& bytes) {
    // An answer that arrived but cannot be read is reported as an Internal failure, so the caller
    // does not take it for an ended match that was accepted.
    const std::optional<protocol::MatchEndedReply> reply = protocol::ParseMatchEndedReply(bytes);
    if (!reply) {
      if (failure) failure({std::string(ErrorCodes::Internal), "unreadable answer"});
      return;
    }
    if (success) success(*reply);
  };
  cluster_.RpcBytes(route, arg, std::move(read), std::move(failure));
}

void GameplayMatchRemote::MatchEnded(const std::string& matchId, const std::string& ignoredPlayerId,
                                     const Profiles& winnerTeam, const Profiles& loserTeam, const Stats& stats,
                                     int32_t winnerPoints, int32_t loserPoints, const std::string& replayUrl,
                                     const std::optional<std::vector<std::string>>& forfeiterIds, int32_t rematchCount,
                                     MatchEndedSuccess success, Failure failure) {
  // The message is built before Report is entered. If a player has no statistics, the exception
  // leaves this method with nothing sent and neither callback called.
  Report(GameplayMatchRoutes::MatchEnded,
         CreateMatchEndedArg(matchId, ignoredPlayerId, winnerTeam, loserTeam, stats, winnerPoints, loserPoints,
                             replayUrl, forfeiterIds, rematchCount, gameplayVersion_),
         std::move(success), std::move(failure));
}

void GameplayMatchRemote::TournamentMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId,
                                               const Profiles& winnerTeam, const Profiles& loserTeam,
                                               const Stats& stats, int32_t winnerPoints, int32_t loserPoints,
                                               const std::string& replayUrl,
                                               const std::optional<std::vector<std::string>>& forfeiterIds,
                                               int32_t rematchCount, MatchEndedSuccess success, Failure failure) {
  // Same message as for a tour match; the route alone tells the receiver that it was a tournament.
  Report(GameplayMatchRoutes::TournamentMatchEnded,
         CreateMatchEndedArg(matchId, ignoredPlayerId, winnerTeam, loserTeam, stats, winnerPoints, loserPoints,
                             replayUrl, forfeiterIds, rematchCount, gameplayVersion_),
         std::move(success), std::move(failure));
}

void GameplayMatchRemote::FriendMatchEnded(const std::string& matchId, const std::string& ignoredPlayerId,
                                           const Profiles& winnerTeam, const Profiles& loserTeam, const Stats& stats,
                                           int32_t winnerPoints, int32_t loserPoints, const std::string& replayUrl,
                                           const std::optional<std::vector<std::string>>& forfeiterIds,
                                           int32_t rematchCount, MatchEndedSuccess success, Failure failure) {
  // Here too only the route marks the kind of match.
  Report(GameplayMatchRoutes::FriendMatchEnded,
         CreateMatchEndedArg(matchId, ignoredPlayerId, winnerTeam, loserTeam, stats, winnerPoints, loserPoints,
                             replayUrl, forfeiterIds, rematchCount, gameplayVersion_),
         std::move(success), std::move(failure));
}

void GameplayMatchRemote::MatchCancelled(const std::string& matchId, std::function<void()> success, Failure failure) {
  protos::MatchCancelledArg arg;
  arg.set_matchid(matchId);
  // Uses the typed call, as there is no map order to preserve in this reply. Its content is not
  // looked at: any SimpleResponse that arrives counts as success.
  cluster_.RPC<protos::SimpleResponse>(
      GameplayMatchRoutes::MatchCancelled, arg,
      [success = std::move(success)](const protos::SimpleResponse&) {
        if (success) success();
      },
      std::move(failure));
}

// Creates a match directly, without queue or cluster, and always as a tour match. Unlike
// State::Create it catches nothing, so exceptions from the factory or a handler reach the caller,
// and an empty result is returned as it is.
std::optional<protos::CreateMatchResponse> LocalGameplayMatchRemote::ForceCreateMatch(
    const protos::CreateMatchArg& arg) {
  return createMatch_.Raise(gameplayMatchFactory_.CreateTourMatchmakingData(arg));
}

namespace {

// Reports success with a default-constructed reply. The callback runs before the reporting method
// returns, so callers must be ready for it to be called within their own call.
void SucceedEmpty(const IGameplayMatchRemote::MatchEndedSuccess& success) {
  if (success) success(protocol::MatchEndedReply());
}

}  // namespace

void LocalGameplayMatchRemote::MatchEnded(const std::string&, const std::string&, const Profiles&, const Profiles&,
                                          const Stats&, int32_t, int32_t, const std::string&,
                                          const std::optional<std::vector<std::string>>&, int32_t,
                                          MatchEndedSuccess success, Failure) {
  // The match data is ignored and the failure callback is never used; the same holds for the two
  // methods below.
  SucceedEmpty(success);
}

void LocalGameplayMatchRemote::TournamentMatchEnded(const std::string&, const std::string&, const Profiles&,
                                                    const Profiles&, const Stats&, int32_t, int32_t, const std::string&,
                                                    const std::optional<std::vector<std::string>>&, int32_t,
                                                    MatchEndedSuccess success, Failure) {
  SucceedEmpty(success);
}

void LocalGameplayMatchRemote::FriendMatchEnded(const std::string&, const std::string&, const Profiles&,
                                                const Profiles&, const Stats&, int32_t, int32_t, const std::string&,
                                                const std::optional<std::vector<std::string>>&, int32_t,
                                                MatchEndedSuccess success, Failure) {
  SucceedEmpty(success);
}

void LocalGameplayMatchRemote::MatchCancelled(const std::string&, std::function<void()> success, Failure) {
  // Runs within the call as well, and an empty callback is allowed.
  if (success) success();
}

}  // namespace server
