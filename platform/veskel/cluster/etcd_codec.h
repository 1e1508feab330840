#pragma once

// The byte-level pieces of talking to etcd's JSON gateway and of the server records kept there: base64 for keys
// and values, the end of a prefix range, the key of a server's record, the record's JSON, and the readers of the
// gateway's answers and watch stream. Decoders are bounded and never throw: bad input gives nullopt (or false)
// with the reason.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoding/base64.h"
#include "platform/veskel/cluster/cluster_types.h"

namespace veskel::cluster {

// nullopt from Base64Decode for a length that is not a multiple of four, a byte outside the alphabet or misplaced
// padding.
using encoding::Base64Decode;
using encoding::Base64Encode;

// The smallest key greater than every key that starts with `prefix` ("\0" for an empty prefix: the whole space).
std::string PrefixRangeEnd(std::string_view prefix);

// "<etcdPrefix>servers/<type>/<id>" and the prefix under which every record lies.
std::string ServersPrefix(std::string_view etcdPrefix);
std::string ServerKey(std::string_view etcdPrefix, const Server& server);

// {"id","type","metadata","hostname","frontend"}, then "grpc" with the member's gRPC endpoint when it has one.
std::string ServerRecordJson(const Server& server, std::string_view grpcEndpoint = {});
// nullopt when the text is not such an object, a member has the wrong kind, the id or type is not a valid name, or
// the gRPC endpoint is not IsValidEndpoint. `grpcEndpoint`, when given, receives the endpoint (empty: none).
std::optional<Server> ParseServerRecord(std::string_view json, std::string* grpcEndpoint = nullptr);
// "<host>:<port>": a host of letters, digits, '.', '-' and '_' (or an IPv6 address in brackets), a port from 1 to
// 65535; nothing that could name another kind of gRPC target (a socket file, a scheme).
bool IsValidEndpoint(std::string_view endpoint);

struct EtcdKeyValue {
  std::string key;
  std::string value;
  int64_t modRevision = 0;  // the revision of the change that wrote (or deleted) the key
  int64_t lease = 0;        // the lease the key is bound to; 0: none
};
struct EtcdWatchEvent {
  bool deleted = false;
  EtcdKeyValue kv;  // the value is empty for a delete
};

// The gateway's answers to a lease grant (the new lease's id), a keep-alive (the lease's remaining seconds, 0 when
// etcd no longer knows it), a put or revoke (an acknowledgement) and a prefix read (its pairs, without those whose
// key or value does not decode, and the store's revision when given). Each fails with `error` set for a text that
// is no JSON object or an answer in which etcd reports an error.
std::optional<int64_t> ReadLeaseGrant(std::string_view answer, std::string* error);
std::optional<int64_t> ReadKeepAlive(std::string_view answer, std::string* error);
bool ReadAcknowledgement(std::string_view answer, std::string* error);
bool ReadRange(std::string_view answer, std::vector<EtcdKeyValue>* out, int64_t* revision, std::string* error);
// The gateway's answer to a put made only where the key did not exist (EtcdGateway::PutIfAbsent): true when it wrote;
// false with the pair that holds the key in `held` when it did not (`held` empty when the answer lists none); nullopt
// with `error` set as above.
std::optional<bool> ReadPutIfAbsent(std::string_view answer, std::optional<EtcdKeyValue>* held, std::string* error);

// Reads the watch stream as it arrives: its top-level JSON objects, whatever separates them, each a message whose
// events (without those that do not decode) go to `onEvents` when there are any. Feed is false once the stream
// must end: a message that is no JSON object or outgrows the bound, an error etcd reports, or a canceled watch;
// Error() says which.
class EtcdWatchReader {
 public:
  using OnEvents = std::function<void(const std::vector<EtcdWatchEvent>&)>;
  static constexpr size_t kMaxMessageBytes = 4 * 1024 * 1024;

  bool Feed(std::string_view bytes, const OnEvents& onEvents);
  const std::string& Error() const { return error_; }

 private:
  bool HandleMessage(const OnEvents& onEvents);

  std::string current_;
  int depth_ = 0;
  bool in_string_ = false;
  bool escaped_ = false;
  std::string error_;
};

}  // namespace veskel::cluster
