#include "match/networking/byte_writer.h"

#include <cassert>

namespace networking {

void ByteWriter::PatchUInt16(size_t offset, uint16_t value) {
  assert(offset + 2 <= bytes_.size());
  bytes_[offset] = static_cast<uint8_t>(value);
  bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace networking
