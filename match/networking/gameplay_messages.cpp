/*
 * Turns the match message bodies into bytes and back, field by field. The stream carries no field
 * names, so each Serialize and its Deserialize must keep the same order and widths. Collections
 * are written as an int32 count followed by their entries, and the reader checks that count
 * against the smallest possible entry before it loops. InputMessage also picks the class of each
 * entry's body from the type number in front of it.
 */
#include "match/networking/gameplay_messages.h"

#include <string>

#include "core/format_error.h"
#include "match/networking/match_ended_message.h"

namespace networking {
namespace {

// The shortest string on any encoding is its 2-byte count; map entries are
// bounded by that plus their fixed-size part.
constexpr size_t kMinStringBytes = 2;

// The cast selects the int32 form of Write, matching the ReadInt32 on the other side; size_t has
// no fixed width across platforms.
int32_t Count(size_t size) { return static_cast<int32_t>(size); }

// Fills a mutable body, then hands it out as a shared const base, the form InputEntry holds. If
// reading throws, the half-filled body is freed.
template <typename T>
std::shared_ptr<const IMessageBase> ReadShared(INetworkReader& reader) {
  auto message = std::make_shared<T>();
  message->Deserialize(reader);
  return message;
}

}  // namespace

void JoinMatchMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(AccessToken);
  writer.Write(ConsumableSuggestionEnabled);
  writer.Write(MatchId);
}

void JoinMatchMessage::Deserialize(INetworkReader& reader) {
  AccessToken = reader.ReadString();
  ConsumableSuggestionEnabled = reader.ReadBoolean();
  MatchId = reader.ReadString();
}

void GameplayErrorMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(Code);
  writer.Write(Message);
}

void GameplayErrorMessage::Deserialize(INetworkReader& reader) {
  Code = reader.ReadInt32();
  Message = reader.ReadString();
}

void PrepareMatchMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(Count(GameIds.size()));
  for (const auto& [player_id, game_id] : GameIds) {
    writer.Write(player_id);
    writer.Write(game_id);
  }
  writer.Write(Count(ConsumableIds.size()));
  for (const auto& [game_id, item_id] : ConsumableIds) {
    writer.Write(game_id);
    writer.Write(item_id);
  }
  writer.Write(Seed);
  writer.Write(StartDelay);
}

void PrepareMatchMessage::Deserialize(INetworkReader& reader) {
  GameIds.clear();
  const int32_t game_ids = reader.ReadInt32();
  // An entry takes at least 2 + 2 = 4 bytes, so with 40 bytes left a count above 10 cannot be
  // genuine.
  RequireCount(reader, game_ids, kMinStringBytes + sizeof(int16_t));
  for (int32_t i = 0; i < game_ids; ++i) {
    // The key is read in its own statement because C++ does not fix the order in which call
    // arguments are evaluated; two reads inside Set could swap key and value.
    std::string player_id = reader.ReadString();
    GameIds.Set(player_id, reader.ReadInt16());
  }
  ConsumableIds.clear();
  const int32_t consumables = reader.ReadInt32();
  RequireCount(reader, consumables, sizeof(int16_t) + kMinStringBytes);
  for (int32_t i = 0; i < consumables; ++i) {
    const int16_t game_id = reader.ReadInt16();
    ConsumableIds.Set(game_id, reader.ReadString());
  }
  Seed = reader.ReadInt32();
  StartDelay = reader.ReadInt32();
}

void EquippingMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(AccessToken);
  writer.Write(ItemId);
  writer.Write(MatchId);
  writer.Write(PlayerId);
}

void EquippingMessage::Deserialize(INetworkReader& reader) {
  // Three strings in a row: a changed order would still read without error and put the access
  // token into another field.
  AccessToken = reader.ReadString();
  ItemId = reader.ReadString();
  MatchId = reader.ReadString();
  PlayerId = reader.ReadInt32();
}

void EquippedMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(Count(PlayerItemIds.size()));
  for (const auto& [game_id, item_id] : PlayerItemIds) {
    writer.Write(game_id);
    writer.Write(item_id);
  }
}

void EquippedMessage::Deserialize(INetworkReader& reader) {
  PlayerItemIds.clear();
  const int32_t count = reader.ReadInt32();
  // Keys are int32 here, unlike the int16 game ids of PrepareMatchMessage, so the smallest entry
  // is 4 + 2 = 6 bytes.
  RequireCount(reader, count, sizeof(int32_t) + kMinStringBytes);
  for (int32_t i = 0; i < count; ++i) {
    const int32_t game_id = reader.ReadInt32();
    PlayerItemIds.Set(game_id, reader.ReadString());
  }
}

void InputMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(Count(Inputs.size()));
  for (const InputEntry& entry : Inputs) {
    writer.Write(static_cast<int32_t>(entry.Type));
    if (entry.Message) WriteMessage(writer, *entry.Message);
  }
}

void TransmissionInput::Serialize(INetworkWriter& writer) const {
  writer.Write(Seat);
  writer.Write(Reliable);
  // The bytes go out with their size, so the reader knows where the next entry of an InputMessage
  // begins.
  writer.WriteBytesAndSize(Data);
}

void TransmissionInput::Deserialize(INetworkReader& reader) {
  Seat = reader.ReadByte();
  Reliable = reader.ReadBoolean();
  Data = reader.ReadBytesAndSize();
}

void InputMessage::Deserialize(INetworkReader& reader) {
  Inputs.clear();
  const int32_t count = reader.ReadInt32();
  // The bound is the type number alone, the smallest an entry can be: 400 bytes allow at most 100
  // entries. It must stay ahead of the reserve, where a negative count would turn into a huge
  // size_t.
  RequireCount(reader, count, sizeof(int32_t));
  Inputs.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t type = reader.ReadInt32();
    // The enum has a fixed underlying type, so casting any int32 is well defined and unlisted
    // values reach the default case.
    switch (static_cast<InputMessageType>(type)) {
      case InputMessageType::Transmission:
        Inputs.push_back({InputMessageType::Transmission, ReadShared<TransmissionInput>(reader)});
        break;
      case InputMessageType::MatchEnd:
        Inputs.push_back({InputMessageType::MatchEnd, ReadShared<ReplayMatchEndedMessage>(reader)});
        break;
      default:
        // The length of an unknown body is not known, so it cannot be skipped. Entries read before
        // the throw remain in Inputs; discard the message after a failure.
        throw core::FormatError("unknown input type " + std::to_string(type));
    }
  }
}

void EndMatchMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(AccessToken);
  writer.Write(MatchId);
  writer.Write(PlayerScore);
  writer.Write(OpponentScore);
  writer.Write(ForfeitId);
}

void EndMatchMessage::Deserialize(INetworkReader& reader) {
  AccessToken = reader.ReadString();
  MatchId = reader.ReadString();
  // Both scores are plain int32 values, so swapping these reads would go unnoticed and reverse the
  // result.
  PlayerScore = reader.ReadInt32();
  OpponentScore = reader.ReadInt32();
  ForfeitId = reader.ReadString();
}

void GameplayCheatFeatures::Serialize(INetworkWriter& writer) const {
  writer.Write(LoseMatch);
  writer.Write(WinMatch);
  writer.Write(CancelMatch);
}

void GameplayCheatFeatures::Deserialize(INetworkReader& reader) {
  LoseMatch = reader.ReadBoolean();
  WinMatch = reader.ReadBoolean();
  CancelMatch = reader.ReadBoolean();
}

void GameplayCheatMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(AccessToken);
  writer.Write(MatchId);
  // Nested through WriteMessage, so it has to be read back with ReadMessage.
  WriteMessage(writer, Cheat);
}

void GameplayCheatMessage::Deserialize(INetworkReader& reader) {
  AccessToken = reader.ReadString();
  MatchId = reader.ReadString();
  Cheat = ReadMessage<GameplayCheatFeatures>(reader);
}

void LeftMatchMessage::Serialize(INetworkWriter& writer) const { writer.Write(PlayerId); }

void LeftMatchMessage::Deserialize(INetworkReader& reader) { PlayerId = reader.ReadString(); }

void LatencyLevelMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(static_cast<int16_t>(Latency));
  writer.Write(LaggedPlayerId);
}

void LatencyLevelMessage::Deserialize(INetworkReader& reader) {
  // Any 16-bit value is accepted: 7 would give a LatencyLevel that matches neither named constant,
  // so code that switches on it needs a default.
  Latency = static_cast<LatencyLevel>(reader.ReadInt16());
  LaggedPlayerId = reader.ReadInt32();
}

}  // namespace networking
