#pragma once

// GameplayMsg holds the id of every match message and the table from id to
// name (the names are also the tags under which the match server counts
// handled messages). DO NOT CHANGE an id: match servers, clients of other
// builds and replay files depend on them. Layouts of the bodies: FORMAT.md.

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace networking {

struct GameplayMsg {
  static constexpr int16_t JoinMatch = 1000;              // client -> server: JoinMatchMessage
  static constexpr int16_t PreparingMatch = 1005;         // client -> server: NullMessage
  static constexpr int16_t ReadyForMatch = 1010;          // client -> server: NullMessage
  static constexpr int16_t JoinMatchError = 1020;         // server -> client: GameplayErrorMessage
  static constexpr int16_t Equipped = 1500;               // EquippingMessage up, EquippedMessage down
  static constexpr int16_t Input = 3000;                  // client -> server: InputMessage
  static constexpr int16_t Emoji = 3500;                  // reserved: nothing sends or handles it
  static constexpr int16_t PrepareMatch = 4000;           // server -> clients: PrepareMatchMessage
  static constexpr int16_t StartMatch = 4010;             // server -> clients: StartGameMessage
  static constexpr int16_t EndMatch = 4020;               // EndMatchMessage up, MatchEndedMessage down
  static constexpr int16_t EndReplayMatch = 4021;         // server -> clients: ReplayMatchEndedMessage
  static constexpr int16_t CancelMatch = 4030;            // server -> clients: NullMessage
  static constexpr int16_t JoinedMatch = 5000;            // server -> clients: NullMessage
  static constexpr int16_t LeftMatch = 5010;              // server -> clients: LeftMatchMessage
  static constexpr int16_t GameplayFeaturesCheat = 5050;  // client -> server: GameplayCheatMessage
  static constexpr int16_t Healthcheck = 6000;            // client -> server, answered to the sender: NullMessage
  static constexpr int16_t LatencyLevel = 6010;           // server -> client, reserved: LatencyLevelMessage
  static constexpr int16_t RequestTransmission = 6052;    // client -> server: RequestTransmission
  static constexpr int16_t Transmission = 6053;           // server -> clients: MatchTransmission

  // Every (id, name) in catalogue order.
  static std::span<const std::pair<int16_t, std::string_view>> Names();

  // The name of the id `value` cut to 16 bits. Throws std::out_of_range for an
  // id outside the catalogue (callers pass only ids they registered).
  static std::string_view GetMsgName(int32_t value);

  // True for the ids whose client body carries the player's access token
  // (JoinMatch, Equipped, EndMatch, GameplayFeaturesCheat): such a body is
  // never logged or dumped, whichever direction it travels.
  static bool CarriesAccessToken(int16_t id);
};

}  // namespace networking
