// The picture decoder: any bytes end in a picture within the limits or an
// error text, never a crash, a hang or a large allocation.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ui/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)ui::DecodeImage(std::span<const uint8_t>(data, size));
  return 0;
}
