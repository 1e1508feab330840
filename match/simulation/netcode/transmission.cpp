#include "match/simulation/netcode/transmission.h"

namespace netcode {

void RequestTransmission::Serialize(INetworkWriter& writer) const {
  writer.Write(id);
  writer.Write(reliable);
  writer.Write(echo);
  writer.WriteBytesAndSize(data);
}

void RequestTransmission::Deserialize(INetworkReader& reader) {
  id = reader.ReadByte();
  reliable = reader.ReadBoolean();
  echo = reader.ReadBoolean();
  const std::span<const uint8_t> folded = reader.ReadBytesAndSizeView();
  data.assign(folded.begin(), folded.end());  // keeps the capacity of a reused body
}

void MatchTransmission::Serialize(INetworkWriter& writer) const {
  writer.Write(id);
  writer.WriteBytesAndSize(data);
  writer.Write(latency);
}

void MatchTransmission::Deserialize(INetworkReader& reader) {
  id = reader.ReadByte();
  const std::span<const uint8_t> folded = reader.ReadBytesAndSizeView();
  data.assign(folded.begin(), folded.end());  // keeps the capacity of a reused body
  latency = reader.ReadInt16();
}

}  // namespace netcode
