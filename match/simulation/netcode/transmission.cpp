/*
 * Writes and reads the transmission envelopes one field at a time. The bytes carry no field names,
 * so a writer and its reader have to keep the same order and widths. Owning and viewing types
 * share code: a request is read through its view and then copied, and a match message is written
 * through a view.
 */
#include "match/simulation/netcode/transmission.h"

namespace netcode {

void RequestTransmission::Serialize(INetworkWriter& writer) const {
  writer.Write(id);
  writer.Write(reliable);
  writer.Write(echo);
  writer.WriteBytesAndSize(data);
}

void RequestTransmissionView::Deserialize(INetworkReader& reader) {
  id = reader.ReadByte();
  reliable = reader.ReadBoolean();
  echo = reader.ReadBoolean();
  data = reader.ReadBytesAndSizeView();
}

void RequestTransmission::Deserialize(INetworkReader& reader) {
  RequestTransmissionView view;
  view.Deserialize(reader);
  // Nothing is assigned until the whole body has parsed, so a malformed one leaves this object as
  // it was.
  id = view.id;
  reliable = view.reliable;
  echo = view.echo;
  data.assign(view.data.begin(), view.data.end());  // keeps the capacity of a reused body
}

void MatchTransmissionView::Serialize(INetworkWriter& writer) const {
  writer.Write(id);
  writer.WriteBytesAndSize(data);
  writer.Write(latency);
}

void MatchTransmissionView::Deserialize(INetworkReader&) {
  throw core::FormatError("a MatchTransmissionView cannot be read into: it owns no bytes");
}

void MatchTransmission::Serialize(INetworkWriter& writer) const {
  MatchTransmissionView(id, data, latency).Serialize(writer);
}

void MatchTransmission::Deserialize(INetworkReader& reader) {
  id = reader.ReadByte();
  const std::span<const uint8_t> folded = reader.ReadBytesAndSizeView();
  data.assign(folded.begin(), folded.end());  // keeps the capacity of a reused body
  latency = reader.ReadInt16();
}

}  // namespace netcode
