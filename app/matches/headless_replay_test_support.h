#pragma once

// A scripted headless match recorded as a match server's replay room records one: every transmission the relay's
// spectator got with its tick (one input record and one history entry each), then the end with the scores. Test
// and fuzz support only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/defines.h"
#include "match/descriptors/match_data_factory.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/replay.h"
#include "match/simulation/headless_match.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/netcode_format.h"
#include "match/simulation/netcode/transmission.h"

namespace matches::testing {

struct RecordedMatch {
  networking::Replay replay;
  std::vector<simulation::RecordingHudAdapter::Goal> goals;  // team A's client's, own score first
  int32_t scoreA = 0;
  int32_t scoreB = 0;
};

// Plays a scripted match until both sides ended or `maxFrames` fixed frames ran, and records it.
inline RecordedMatch RecordMatch(int32_t maxFrames) {
  using gameplay_data::Team;
  using networking::InputMessageType;
  simulation::HeadlessMatch match;
  networking::InputMessageHistory history;
  std::vector<networking::Replay::Input> inputs;
  int32_t tick = 0;
  match.Relay().Spectator()->Client()->On(
      netcode::format::kMsgTransmission, networking::ReaderHandler([&](networking::INetworkReader& body) {
        networking::NetcodeBody<netcode::MatchTransmission> transmission;
        transmission.Deserialize(body);
        auto input = std::make_shared<networking::TransmissionInput>(transmission.Body().id, true,
                                                                     std::move(transmission.Body().data));
        inputs.push_back({tick, InputMessageType::Transmission, nullptr});
        history.AddInputMessage(tick, networking::InputMessage({{InputMessageType::Transmission, std::move(input)}}));
      }));
  match.Play();
  for (; tick < maxFrames && !(match.ManagerA().Ended() && match.ManagerB().Ended()); ++tick) match.Step();
  const int32_t scoreA = match.ManagerA().score0;
  const int32_t scoreB = match.ManagerA().score1;
  auto end = std::make_shared<networking::ReplayMatchEndedMessage>(
      networking::OrderedMap<Team, int32_t>{{Team::A, scoreA}, {Team::B, scoreB}},
      networking::OrderedMap<Team, bool>{{Team::A, false}, {Team::B, false}});
  inputs.push_back({tick, InputMessageType::MatchEnd, nullptr});
  history.AddInputMessage(tick, networking::InputMessage({{InputMessageType::MatchEnd, end}}));
  return RecordedMatch{
      networking::Replay(
          core::Defines::gameplayVersion, std::string(core::Defines::replayVersion), "hash",
          match_descriptors::MatchDataFactory::CreateBasicMatchData(match.ManagerA().MatchData().LegacyMatchData()),
          networking::GameplayRemoteConfig(2, 1.0f / 60.0f, 1, 0.5f, 0.1f, 0.5f), std::move(inputs),
          std::move(history)),
      match.A().hud.goals, scoreA, scoreB};
}

}  // namespace matches::testing
