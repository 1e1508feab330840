#include "match/simulation/netcode/transmission.h"

namespace netcode {

void RequestTransmission::Serialize(INetworkWriter& writer) const {
  writer.Write(id);
  writer.Write(reliable);
  writer.Write(echo);
  writer.WriteBytesAndSize(data);
}

bool RequestTransmission::Deserialize(INetworkReader& reader) {
  return reader.ReadByte(id) && reader.ReadBoolean(reliable) && reader.ReadBoolean(echo) &&
         reader.ReadBytesAndSize(data);
}

void MatchTransmission::Serialize(INetworkWriter& writer) const {
  writer.Write(id);
  writer.WriteBytesAndSize(data);
  writer.Write(latency);
}

bool MatchTransmission::Deserialize(INetworkReader& reader) {
  return reader.ReadByte(id) && reader.ReadBytesAndSize(data) && reader.ReadInt16(latency);
}

}  // namespace netcode
