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
  data = reader.ReadBytesAndSize();
}

void MatchTransmission::Serialize(INetworkWriter& writer) const {
  writer.Write(id);
  writer.WriteBytesAndSize(data);
  writer.Write(latency);
}

void MatchTransmission::Deserialize(INetworkReader& reader) {
  id = reader.ReadByte();
  data = reader.ReadBytesAndSize();
  latency = reader.ReadInt16();
}

}  // namespace netcode
