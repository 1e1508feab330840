// The cluster library's readers of what its peers send, the first byte
// picking the reader: a server record's JSON and the gateway's base64 values,
// etcd's answers to the lease, put and range requests, the watch stream, and
// the NATS request and answer envelopes. Each ends in the value or a reason.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/encoding/base64.h"
#include "platform/veskel/cluster/etcd_codec.h"
#include "platform/veskel/cluster/rpc_transport.h"

namespace {

namespace cluster = veskel::cluster;

void EtcdAnswers(std::string_view text) {
  std::string error;
  (void)cluster::ReadLeaseGrant(text, &error);
  (void)cluster::ReadKeepAlive(text, &error);
  (void)cluster::ReadAcknowledgement(text, &error);
  std::vector<cluster::EtcdKeyValue> pairs;
  int64_t revision = 0;
  if (cluster::ReadRange(text, &pairs, &revision, &error)) {
    for (const auto& pair : pairs) {
      if (pair.key.empty()) __builtin_trap();  // a pair without a key is left out
    }
  }
}

// What the stream gives: every event's key in order, then the error.
std::string Watched(std::string_view stream, size_t piece) {
  cluster::EtcdWatchReader reader;
  std::string seen;
  const cluster::EtcdWatchReader::OnEvents collect = [&seen](const std::vector<cluster::EtcdWatchEvent>& events) {
    for (const auto& event : events) seen += (event.deleted ? "-" : "+") + event.kv.key + "\n";
  };
  for (size_t at = 0; at < stream.size(); at += piece) {
    if (!reader.Feed(stream.substr(at, piece), collect)) break;
  }
  return seen + "|" + reader.Error();
}

void WatchStream(std::string_view stream) {
  // However the transfer cuts the stream, it reads the same.
  if (Watched(stream, stream.size() + 1) != Watched(stream, 3)) __builtin_trap();
}

void Envelopes(std::string_view bytes) {
  (void)cluster::ReadRequestEnvelope(bytes, "room");
  (void)cluster::ReadAnswerEnvelope(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
      if (auto server = cluster::ParseServerRecord(text)) {
        (void)cluster::ServerRecordJson(*server);
      }
      break;
    case 1:
      if (auto bytes = encoding::Base64Decode(text)) {
        if (encoding::Base64Decode(encoding::Base64Encode(*bytes)) != bytes) __builtin_trap();
      }
      break;
    case 2:
      EtcdAnswers(text);
      break;
    case 3:
      WatchStream(text);
      break;
    case 4:
      Envelopes(text);
      break;
  }
  return 0;
}
