#pragma once

// INetworkReader is the typed reader every message body deserializes from,
// the exact inverse of INetworkWriter on each encoding. Reads are bounded: a
// read past the end, a count or length larger than what remains, a negative
// count or a non-finite float throws FormatError before anything is
// allocated. Bodies let it propagate; the code that took the packet off the
// transport catches it and drops the packet.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "match/networking/wire_values.h"

namespace networking {

class INetworkReader {
 public:
  virtual ~INetworkReader() = default;

  virtual uint8_t ReadByte() = 0;
  virtual int8_t ReadSByte() = 0;
  virtual int16_t ReadInt16() = 0;
  virtual uint16_t ReadUInt16() = 0;
  virtual int32_t ReadInt32() = 0;
  virtual uint32_t ReadUInt32() = 0;
  virtual int64_t ReadInt64() = 0;
  virtual uint64_t ReadUInt64() = 0;
  virtual float ReadSingle() = 0;
  virtual double ReadDouble() = 0;
  // An absent string reads as "".
  virtual std::string ReadString() = 0;
  // The same read, telling the absent string apart (MultiplayerPackage only; the
  // other encodings have no absent string and never answer nullopt).
  virtual std::optional<std::string> ReadOptionalString() = 0;
  virtual char16_t ReadChar() = 0;
  virtual bool ReadBoolean() = 0;
  virtual std::vector<uint8_t> ReadBytes(int32_t count) = 0;
  // An absent array reads as empty.
  virtual std::vector<uint8_t> ReadBytesAndSize() = 0;
  // The same array as a view of the reader's bytes, without copying: valid
  // as long as the bytes the reader was made over.
  virtual std::span<const uint8_t> ReadBytesAndSizeView() = 0;
  virtual Vector2 ReadVector2() = 0;
  virtual Vector3 ReadVector3() = 0;
  virtual Vector4 ReadVector4() = 0;
  virtual Color ReadColor() = 0;
  virtual Color32 ReadColor32() = 0;
  virtual Quaternion ReadQuaternion() = 0;

  // Bytes left after the position; lets a body bound a count before it allocates.
  virtual size_t Remaining() const = 0;
};

// Throws FormatError unless `count` entries of at least `min_entry_bytes` each
// can still fit in what `reader` has left; a negative count is refused too.
void RequireCount(const INetworkReader& reader, int64_t count, size_t min_entry_bytes);

}  // namespace networking
