/*
 * Turns the throwing reads of our reader into the netcode's true-or-false reads: each method hands
 * its read to TryRead as a lambda, and FormatError alone becomes false, so an exception of another
 * type still propagates.
 */
#include "match/networking/netcode_bridge.h"

#include "match/networking/byte_reader.h"

namespace networking {
namespace {

template <typename V, typename Read>
bool TryRead(V& value, Read read) {
  try {
    // The assignment happens after read() has returned, so a read that throws leaves `value` as it
    // was.
    value = read();
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

}  // namespace

bool NetcodeReaderAdapter::ReadByte(uint8_t& value) {
  return TryRead(value, [&] { return reader_.ReadByte(); });
}

bool NetcodeReaderAdapter::ReadBoolean(bool& value) {
  return TryRead(value, [&] { return reader_.ReadBoolean(); });
}

bool NetcodeReaderAdapter::ReadInt16(int16_t& value) {
  return TryRead(value, [&] { return reader_.ReadInt16(); });
}

bool NetcodeReaderAdapter::ReadInt32(int32_t& value) {
  return TryRead(value, [&] { return reader_.ReadInt32(); });
}

bool NetcodeReaderAdapter::ReadBytesAndSize(std::vector<uint8_t>& bytes) {
  return TryRead(bytes, [&] { return reader_.ReadBytesAndSize(); });
}

bool NetcodeReaderAdapter::ReadString(std::string& value) {
  return TryRead(value, [&] { return reader_.ReadString(); });
}

}  // namespace networking
