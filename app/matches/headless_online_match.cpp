/*
 * Drives one scripted player through an online match as a small state machine advanced by network
 * callbacks and by Step. Join opens the link, OnPrepared turns the server's message into match
 * data and starts the host, and Step feeds the script and runs the world's frames, in which the
 * match plays on. Callbacks and Step share state_, and Ended and Failed are final: whichever comes
 * first stands. Call Join once, then Step until Finished, then Leave.
 */
#include "app/matches/headless_online_match.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"
#include "match/descriptors/match_data_factory.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/simulation/headless_match.h"
#include "match/tuning/world_tuning.h"

namespace matches {

namespace {

using gameplay_data::Team;

// Makes new attribute objects on each call, so the two players' profiles have equal values but
// share nothing that one could change for the other.
std::shared_ptr<gameplay_data::PlayerMatchmakingProfile> Profile(const std::string& playerId, Team team) {
  auto attributes = std::make_shared<gameplay_data::AttributesWrapper>(
      std::make_shared<gameplay_data::PhysicsAttributes>(simulation::headless::MidPhysics()),
      std::make_shared<gameplay_data::DeckDependentAttributes>(),
      std::make_shared<gameplay_data::StringSkillsAttributes>());
  return std::make_shared<gameplay_data::PlayerMatchmakingProfile>(
      playerId, playerId, "", 0, team, attributes, std::vector<gameplay_data::ServerItem>{}, "", 0, "", 0, 0, 0, 0);
}

}  // namespace

HeadlessOnlineMatch::HeadlessOnlineMatch(OnlineMatchTicket ticket, std::chrono::milliseconds connectTimeout)
    : ticket_(std::move(ticket)), connect_timeout_s_(std::chrono::duration<double>(connectTimeout).count()) {
  assert(connectTimeout.count() > 0);
  // Checked before the host is built: a throw from a constructor skips the destructor, so there
  // must be nothing yet that needs its Cleanup. The test reads ticket_, as the argument has been
  // moved from.
  if (ticket_.playerId != ticket_.teamAPlayerId && ticket_.playerId != ticket_.teamBPlayerId) {
    throw std::invalid_argument("the ticket's player plays in neither team");
  }
  host_ = simulation::BuildHeadlessHost(world_, arena_, hud_);
  client_ = std::make_shared<networking::GameplayClient>(
      ticket_.matchId, ticket_.host, ticket_.port,
      std::make_unique<udp::UdpLibraryClient>(world_, networking::UdpLibraryConfig(),
                                              std::make_shared<networking::NullLatencyMonitor>()));
}

HeadlessOnlineMatch::~HeadlessOnlineMatch() {
  if (host_) host_->Cleanup();
  client_->Dispose();
}

void HeadlessOnlineMatch::Join() {
  state_ = State::Joining;
  join_started_s_ = world_.GetTime().UnscaledTimeAsDouble();
  // Subscribed before Connect, so a link lost at any point of the join is heard.
  subscriptions_.push_back(client_->OnDisconnectedHandler().Subscribe([this] { Fail("the link was lost"); }));
  client_->Connect(
      ticket_.accessToken, [this] { linked_ = true; },
      [this](const networking::PrepareMatchMessage& prepare) { OnPrepared(prepare); },
      [this](const networking::GameplayErrorMessage& error) {
        // The same callback reports a dead address and a refusal, and linked_ tells them apart:
        // without a link no server has spoken, so its code and message would say nothing useful.
        if (!linked_) {
          Fail(NothingAnswered());
        } else {
          Fail("join refused (" + std::to_string(error.Code) + "): " + error.Message);
        }
      },
      false);
}

void HeadlessOnlineMatch::OnPrepared(const networking::PrepareMatchMessage& prepare) {
  const gameplay_data::MatchmakingData matchmaking(ticket_.matchId, std::nullopt, "normalMatch", "T1", 1.0f,
                                                   ticket_.points, Profile(ticket_.teamAPlayerId, Team::A),
                                                   Profile(ticket_.teamBPlayerId, Team::B), 0);
  try {
    data_ = match_descriptors::MatchDataFactory::CreateMatchData(matchmaking, prepare);
  } catch (const std::out_of_range&) {
    // Returns before readiness is sent, so the server is not told that a client without a match is
    // ready.
    Fail("the server's game ids do not name both players");
    return;
  }
  client_->OnMatchEnded([this](const networking::MatchEndedMessage&) {
    // Keeps an earlier failure and its reason from being overwritten by a late end message.
    if (state_ == State::Failed) return;
    state_ = State::Ended;
  });
  client_->OnMatchCancelled([this](const networking::NullMessage&) { Fail("the match was cancelled"); });
  client_->SendReadyForMatch();
  state_ = State::Ready;
  // The simulation ends the match by the tuning store's goal target; the descriptor's points set it.
  tuning::CheatsMenu& tuning = tuning::CheatsMenuOf(world_);
  // Set before Play, so that the match starts with its goal target in place.
  tuning.SetUseGoals(true);
  tuning.SetGoals(ticket_.points);
  // The room sends no start to players who were ready before it started: a client starts its match itself.
  host_->Play(configuration_, data_, client_, ticket_.playerId);
  state_ = State::Playing;
}

void HeadlessOnlineMatch::Step(float seconds) {
  simulation::KestrumManager* manager = host_->Manager();
  if (state_ == State::Playing && manager != nullptr) {
    // The script acts before the frame runs, so its input counts in this frame and rests on what
    // the last one left.
    simulation::ScriptedPlayer::Act(*manager);
    if (manager->Ended() && !result_) {
      // The manager's scores go by seat and the result by side. At score0 7 and score1 3, a local
      // player0 gets 7 to 3, and the other player 3 to 7. The result_ test keeps the first
      // reading.
      const bool first = manager->LocalPlayer() == manager->player0;
      result_ = Result{first ? manager->score0 : manager->score1, first ? manager->score1 : manager->score0};
    }
  }
  world_.RunFrame(seconds);
  // Tested after the frame, so a link that comes up in this very frame still counts. With a join
  // at 2.0 s and a time-out of 10 s, the failure falls in the first frame that reaches 12.0 s.
  if (state_ == State::Joining && !linked_ &&
      world_.GetTime().UnscaledTimeAsDouble() - join_started_s_ >= connect_timeout_s_) {
    Fail(NothingAnswered());
  }
}

void HeadlessOnlineMatch::Leave() {
  // Runs the world directly instead of through Step, so the script plays no further move. The
  // frames last 0 seconds.
  client_->Disconnect();
  // The frames that send the disconnect, so that the server frees the seat at once rather than at its time-out.
  constexpr int kFlushFrames = 3;
  for (int i = 0; i < kFlushFrames; ++i) world_.RunFrame(0.0f);
}

std::string HeadlessOnlineMatch::NothingAnswered() const {
  return "nothing answered at " + ticket_.host + ":" + std::to_string(ticket_.port);
}

void HeadlessOnlineMatch::Fail(const std::string& error) {
  // The first outcome wins. A link that closes after a normal end is therefore no failure, and a
  // second error does not hide the first.
  if (Finished()) return;
  state_ = State::Failed;
  error_ = error;
  core::Logger::LogWarning("Match {MatchId} failed: {Error}", ticket_.matchId, error);
}

}  // namespace matches
