// The cluster library's readers of what etcd stores, the first byte picking
// the reader: a server record's JSON and the gateway's base64 values. Each
// ends in the value or nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/encoding/base64.h"
#include "platform/veskel/cluster/etcd_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 2) {
    case 0:
      if (auto server = veskel::cluster::ParseServerRecord(text)) {
        (void)veskel::cluster::ServerRecordJson(*server);
      }
      break;
    case 1:
      if (auto bytes = encoding::Base64Decode(text)) {
        if (encoding::Base64Decode(encoding::Base64Encode(*bytes)) != bytes) __builtin_trap();
      }
      break;
  }
  return 0;
}
