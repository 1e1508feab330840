#pragma once

// CRC-32 of bytes: the common one (reflected polynomial 0xEDB88320, initial
// value and final xor 0xFFFFFFFF), the checksum that asset-bundle files carry
// and manifests name. Feeding a buffer in pieces, each call taking the
// previous result, gives the CRC of the whole. Stateless and thread-safe.

#include <cstddef>
#include <cstdint>

namespace engine {

// The CRC of `size` bytes at `data` continued from `crc` (0 for a new one).
uint32_t Crc32(const void* data, size_t size, uint32_t crc = 0);

}  // namespace engine
