#pragma once

// The bodies of the match handshake and its side messages, fields in wire
// order (FORMAT.md). Each is plain data with its IMessageBase pair; reading
// throws FormatError on malformed bytes (counts are bounded by the bytes left
// before anything is allocated). JoinMatchMessage, EquippingMessage,
// EndMatchMessage and GameplayCheatMessage carry the player's access token:
// never log them. The end-of-match bodies are in match_ended_message.h, the
// transmissions in netcode_bridge.h.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/networking/message_base.h"
#include "match/networking/ordered_map.h"

namespace networking {

// An empty body: PreparingMatch, ReadyForMatch, CancelMatch, JoinedMatch, Healthcheck.
struct NullMessage final : IMessageBase {
  void Serialize(INetworkWriter&) const override {}
  void Deserialize(INetworkReader&) override {}
  bool operator==(const NullMessage&) const = default;
};

// The empty body of StartMatch.
struct StartGameMessage final : IMessageBase {
  void Serialize(INetworkWriter&) const override {}
  void Deserialize(INetworkReader&) override {}
  bool operator==(const StartGameMessage&) const = default;
};

struct JoinMatchMessage final : IMessageBase {
  std::string AccessToken;
  bool ConsumableSuggestionEnabled = false;
  std::string MatchId;

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const JoinMatchMessage&) const = default;
};

struct GameplayErrorMessage final : IMessageBase {
  int32_t Code = 0;
  std::string Message;

  GameplayErrorMessage() = default;
  GameplayErrorMessage(int32_t code, std::string message) : Code(code), Message(std::move(message)) {}

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const GameplayErrorMessage&) const = default;
};

struct PrepareMatchMessage final : IMessageBase {
  OrderedMap<std::string, int16_t> GameIds;        // metagame id -> game id
  OrderedMap<int16_t, std::string> ConsumableIds;  // game id -> consumable item id
  int32_t Seed = 10;
  int32_t StartDelay = 0;

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const PrepareMatchMessage&) const = default;
};

// A client's choice of consumable.
struct EquippingMessage final : IMessageBase {
  std::string AccessToken;
  std::string ItemId;
  std::string MatchId;
  int32_t PlayerId = 0;  // the sender's game id

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const EquippingMessage&) const = default;
};

// The server's final consumable of every player.
struct EquippedMessage final : IMessageBase {
  OrderedMap<int32_t, std::string> PlayerItemIds;  // game id (int32 here) -> item id

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const EquippedMessage&) const = default;
};

// The input types of a replay's message history (FORMAT.md). DO NOT CHANGE the
// values: stored replay files hold them.
enum class InputMessageType : int32_t {
  Transmission = 1,  // body: TransmissionInput
  MatchEnd = 2,      // body: ReplayMatchEndedMessage
};

// One relayed state transmission as a replay records it.
struct TransmissionInput final : IMessageBase {
  uint8_t Seat = 0;  // the sender's seat: 0 first, 1 second
  bool Reliable = false;
  std::vector<uint8_t> Data;  // the folded state-sync message

  TransmissionInput() = default;
  TransmissionInput(uint8_t seat, bool reliable, std::vector<uint8_t> data)
      : Seat(seat), Reliable(reliable), Data(std::move(data)) {}

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const TransmissionInput&) const = default;
};

struct InputEntry {
  InputMessageType Type{};
  std::shared_ptr<const IMessageBase> Message;  // the body of Type; absent writes the type alone
};

struct InputMessage final : IMessageBase {
  std::vector<InputEntry> Inputs;

  InputMessage() = default;
  explicit InputMessage(std::vector<InputEntry> inputs) : Inputs(std::move(inputs)) {}

  // Writes each present entry body nested after its type.
  void Serialize(INetworkWriter& writer) const override;
  // Reads each entry's body by its type: a TransmissionInput or a
  // ReplayMatchEndedMessage. An unknown type or a cut body throws FormatError.
  void Deserialize(INetworkReader& reader) override;
};

// A client's end-of-match report.
struct EndMatchMessage final : IMessageBase {
  std::string AccessToken;
  std::string MatchId;
  int32_t PlayerScore = 0;
  int32_t OpponentScore = 0;
  std::string ForfeitId;  // empty when nobody forfeited

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const EndMatchMessage&) const = default;
};

struct GameplayCheatFeatures final : IMessageBase {
  bool LoseMatch = false;
  bool WinMatch = false;
  bool CancelMatch = false;

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const GameplayCheatFeatures&) const = default;
};

// Debug tools only.
struct GameplayCheatMessage final : IMessageBase {
  std::string AccessToken;
  std::string MatchId;
  GameplayCheatFeatures Cheat;

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const GameplayCheatMessage&) const = default;
};

struct LeftMatchMessage final : IMessageBase {
  std::string PlayerId;  // metagame id of the player who left

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const LeftMatchMessage&) const = default;
};

enum class LatencyLevel : int16_t { LowLatency = 0, HighLatency = 1 };

struct LatencyLevelMessage final : IMessageBase {
  LatencyLevel Latency = LatencyLevel::LowLatency;
  int32_t LaggedPlayerId = -1;

  LatencyLevelMessage() = default;
  LatencyLevelMessage(LatencyLevel latency, int32_t lagged_player_id)
      : Latency(latency), LaggedPlayerId(lagged_player_id) {}

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const LatencyLevelMessage&) const = default;
};

}  // namespace networking
