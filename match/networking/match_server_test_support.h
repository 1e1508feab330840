#pragma once

// Test support: ScriptedMatchServer plays the match server's side of the join
// handshake on any server that takes message handlers (the local gameplay
// server, the transport servers), and NoBots stands in for a server's bot factory. It hosts one match id and one
// accepted access token, answers JoinMatch at once (the second player counts as joined), and records what every step
// received. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "match/networking/message_handlers.h"
#include "match/networking/network_connection.h"
#include "match/networking/network_connection_pool.h"
#include "match/networking/network_message.h"

namespace networking::testing {

// A server whose rooms never ask for bots.
class NoBots final : public IBotNetworkConnectionFactory {
 public:
  std::shared_ptr<INetworkConnection> Create(int32_t, IServer&, core::CoroutineWrapper&) override { return nullptr; }
};

class ScriptedMatchServer {
 public:
  using Register = std::function<void(int16_t, GameNetworkMessageDelegate)>;

  ScriptedMatchServer(std::string matchId, std::string accessToken, const Register& on)
      : match_id_(std::move(matchId)), access_token_(std::move(accessToken)) {
    on(GameplayMsg::JoinMatch, [this](INetworkMessage& m) {
      const auto join = m.ReadMessage<JoinMatchMessage>();
      received.push_back("JoinMatch");
      if (join.MatchId != match_id_) {
        m.conn().Send(GameplayMsg::JoinMatchError, GameplayErrorMessage(404, "Match not found."));
      } else if (join.AccessToken != access_token_) {
        m.conn().Send(GameplayMsg::JoinMatchError, GameplayErrorMessage(403, "You're not allowed to join the match."));
      } else {
        consumableSuggestion = join.ConsumableSuggestionEnabled;
        PrepareMatchMessage prepare;
        prepare.GameIds.Set("player-1", 1);
        prepare.GameIds.Set("player-2", 2);
        prepare.Seed = 77;
        prepare.StartDelay = 3;
        m.conn().Send(GameplayMsg::PrepareMatch, prepare);
      }
      return HandlerResult{};
    });
    on(GameplayMsg::PreparingMatch, [this](INetworkMessage&) {
      received.push_back("PreparingMatch");
      return HandlerResult{};
    });
    on(GameplayMsg::Equipped, [this](INetworkMessage& m) {
      const auto equipping = m.ReadMessage<EquippingMessage>();
      received.push_back("Equipped " + equipping.ItemId);
      EquippedMessage equipped;
      equipped.PlayerItemIds.Set(equipping.PlayerId, equipping.ItemId);
      equipped.PlayerItemIds.Set(2, "bot-item");
      m.conn().Send(GameplayMsg::Equipped, equipped);
      return HandlerResult{};
    });
    on(GameplayMsg::ReadyForMatch, [this](INetworkMessage& m) {
      received.push_back("ReadyForMatch");
      m.conn().Send(GameplayMsg::StartMatch, StartGameMessage{});
      return HandlerResult{};
    });
    on(GameplayMsg::EndMatch, [this](INetworkMessage& m) {
      const auto end = m.ReadMessage<EndMatchMessage>();
      received.push_back("EndMatch " + std::to_string(end.PlayerScore) + ":" + std::to_string(end.OpponentScore) +
                         " by '" + end.ForfeitId + "'" + (end.AccessToken == access_token_ ? "" : " wrong token"));
      EndMatchPlayerResult result;
      result.Id = "player-1";
      result.Score = static_cast<int16_t>(end.PlayerScore);
      result.PlayerId = 1;
      m.conn().Send(GameplayMsg::EndMatch, MatchEndedMessage({result}));
      return HandlerResult{};
    });
    on(GameplayMsg::Healthcheck, [this](INetworkMessage& m) {
      received.push_back("Healthcheck");
      m.conn().Send(GameplayMsg::Healthcheck, NullMessage{});
      return HandlerResult{};
    });
  }

  std::vector<std::string> received;
  bool consumableSuggestion = false;

 private:
  std::string match_id_;
  std::string access_token_;
};

// Pumps the transports until `done` holds or a bounded number of rounds ran; false then.
using PumpUntil = std::function<bool(const std::function<bool()>& done)>;

// Plays JoinMatch through MatchEnded and a health check with `client`
// against a ScriptedMatchServer, as the matchmaking screen and the match
// handler call it; answers what the client's callbacks saw, in order.
inline std::vector<std::string> PlayWholeMatch(IGameplayClient& client, const PumpUntil& pump_until) {
  std::vector<std::string> seen;
  auto saw = [&seen](std::string step) { seen.push_back(std::move(step)); };
  client.OnMatchCancelled([&](const NullMessage&) { saw("cancelled"); });
  client.Connect(
      "good-token", [&] { saw("before join"); },
      [&](const PrepareMatchMessage& m) { saw("prepared, seed " + std::to_string(m.Seed)); },
      [&](const GameplayErrorMessage& e) { saw("failed " + std::to_string(e.Code)); }, true);
  if (!pump_until([&] { return seen.size() >= 2; })) return seen;

  client.OnEquipped([&](const OrderedMap<int32_t, std::string>& items) {
    std::string text = "equipped";
    for (const auto& [game_id, item] : items) text += " " + std::to_string(game_id) + "=" + item;
    saw(text);
  });
  EquippingMessage equipping;
  equipping.MatchId = "match-1";
  equipping.AccessToken = "good-token";
  equipping.PlayerId = 1;
  equipping.ItemId = "potion";
  client.Equipped(equipping);
  if (!pump_until([&] { return seen.size() >= 3; })) return seen;

  client.OnMatchStarted([&](const StartGameMessage&) { saw("started"); });
  client.SendReadyForMatch();
  if (!pump_until([&] { return seen.size() >= 4; })) return seen;

  client.OnMatchEnded(
      [&](const MatchEndedMessage& m) { saw("ended, " + std::to_string(m.Result.size()) + " result(s)"); });
  client.SendEndMatch(3, 1, "");
  if (!pump_until([&] { return seen.size() >= 5; })) return seen;

  client.SendHealthCheck([&] { saw("healthy"); });
  pump_until([&] { return seen.size() >= 6; });
  return seen;
}

inline std::vector<std::string> WholeMatchAsSeen() {
  return {"before join", "prepared, seed 77",  "equipped 1=potion 2=bot-item",
          "started",     "ended, 1 result(s)", "healthy"};
}

inline std::vector<std::string> WholeMatchAsReceived() {
  return {"JoinMatch", "PreparingMatch", "Equipped potion", "ReadyForMatch", "EndMatch 3:1 by ''", "Healthcheck"};
}

// Connects with `token` and answers the failure the client reported ("" when none).
inline std::string RefusedJoin(IGameplayClient& client, const std::string& token, const PumpUntil& pump_until) {
  std::string failure;
  client.Connect(
      token, [] {}, [&](const PrepareMatchMessage&) { failure = "joined"; },
      [&](const GameplayErrorMessage& e) { failure = std::to_string(e.Code) + " " + e.Message; }, false);
  pump_until([&] { return !failure.empty(); });
  return failure;
}

}  // namespace networking::testing
