#include "match/networking/byte_writer.h"

#include <algorithm>
#include <cassert>

namespace networking {

void ByteWriter::PatchUInt16(size_t offset, uint16_t value) {
  assert(offset + 2 <= size_);
  buffer_[offset] = static_cast<uint8_t>(value);
  buffer_[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void ByteWriter::Grow(size_t count) {
  // Doubling keeps a growing message's writes amortized constant.
  buffer_.resize(std::max({size_ + count, 2 * buffer_.size(), size_t{64}}));
}

}  // namespace networking
