#pragma once

// The byte-level pieces of talking to etcd's JSON gateway and of the server records kept there: base64 for keys
// and values, the end of a prefix range, the key of a server's record, and the record's JSON. Decoders are bounded
// and never throw: bad input gives nullopt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// {"id","type","metadata","hostname","frontend"}.
std::string ServerRecordJson(const Server& server);
// nullopt when the text is not such an object, a member has the wrong kind, or the id or type is not a valid name.
std::optional<Server> ParseServerRecord(std::string_view json);

}  // namespace veskel::cluster
