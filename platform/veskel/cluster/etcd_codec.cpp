/*
 * Builds the keys and JSON of server records and decodes what etcd's JSON gateway sends back.
 * One-shot answers pass through ReadAnswer, which rejects non-objects and reported errors before a
 * reader picks out its fields. The watch stream instead goes through EtcdWatchReader, which cuts
 * complete objects out of arbitrary chunks and keeps its scanning state between Feed calls, so one
 * reader must see one stream's bytes in order. Both paths decode pairs with ReadKeyValue, which
 * leaves the value as raw bytes; ParseServerRecord interprets and validates a record separately.
 */
#include "platform/veskel/cluster/etcd_codec.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace veskel::cluster {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxRecordBytes = 64 * 1024;  // a record is a few hundred bytes; more is not a member's

// Accepts a JSON number or a decimal string, because protobuf's JSON mapping writes 64-bit
// integers as strings. The whole string must be consumed: "12" gives 12, while "12x", an empty
// string or an out-of-range number gives nullopt.
std::optional<int64_t> ReadInt64(const Json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<int64_t>();
  if (!it->is_string()) return std::nullopt;
  const auto& text = it->get_ref<const std::string&>();
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> ReadBase64(const Json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return std::string();  // the gateway leaves out empty bytes
  if (!it->is_string()) return std::nullopt;
  return Base64Decode(it->get_ref<const std::string&>());
}

std::optional<EtcdKeyValue> ReadKeyValue(const Json& kv) {
  if (!kv.is_object()) return std::nullopt;
  auto key = ReadBase64(kv, "key");
  auto value = ReadBase64(kv, "value");
  // A pair without a key is useless and is dropped, while an empty value is kept, as a deleted key
  // has none. An absent revision or lease reads as 0.
  if (!key || !value || key->empty()) return std::nullopt;
  return EtcdKeyValue{std::move(*key), std::move(*value), ReadInt64(kv, "mod_revision").value_or(0),
                      ReadInt64(kv, "lease").value_or(0)};
}

std::string ErrorOf(const Json& answer) {
  if (const auto it = answer.find("error"); it != answer.end()) {
    if (it->is_string()) return it->get<std::string>();
    if (it->is_object()) {
      if (const auto message = it->find("message"); message != it->end() && message->is_string()) {
        return message->get<std::string>();
      }
    }
    return "etcd reported an error";
  }
  return {};
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// The answer as a JSON object in which etcd reports no error.
std::optional<Json> ReadAnswer(std::string_view text, std::string* error) {
  // With exceptions turned off, a failed parse yields a discarded value, which is_object() rejects
  // along with arrays and scalars.
  auto answer = Json::parse(text, nullptr, false);
  if (!answer.is_object()) {
    SetError(error, "unreadable etcd answer");
    return std::nullopt;
  }
  if (auto message = ErrorOf(answer); !message.empty()) {
    SetError(error, "etcd: " + message);
    return std::nullopt;
  }
  return answer;
}

}  // namespace

// Raises the last byte that can be raised and drops any 0xff bytes after it: "a/" becomes "a0",
// and "a" followed by 0xff becomes "b". A prefix that is empty or all 0xff has no such byte and
// gets the single zero byte that etcd reads as "to the end of the key space".
std::string PrefixRangeEnd(std::string_view prefix) {
  std::string end(prefix);
  while (!end.empty()) {
    if (uint8_t(end.back()) < 0xff) {
      end.back() = char(uint8_t(end.back()) + 1);
      return end;
    }
    end.pop_back();
  }
  return std::string(1, '\0');
}

std::string ServersPrefix(std::string_view etcdPrefix) { return std::string(etcdPrefix) + "servers/"; }

std::string ServerKey(std::string_view etcdPrefix, const Server& server) {
  return ServersPrefix(etcdPrefix) + server.type + "/" + server.id;
}

std::string ServerRecordJson(const Server& server, std::string_view grpcEndpoint) {
  nlohmann::ordered_json record = {{"id", server.id},
                                   {"type", server.type},
                                   {"metadata", server.metadata},
                                   {"hostname", server.hostname},
                                   {"frontend", server.frontend}};
  if (!grpcEndpoint.empty()) record["grpc"] = grpcEndpoint;
  // The replace handler substitutes invalid UTF-8, for example in the metadata; the default strict
  // handler would throw here.
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsValidEndpoint(std::string_view endpoint) {
  // The last colon separates the port, so "[::1]:8080" splits into "[::1]" and "8080".
  const size_t colon = endpoint.rfind(':');
  if (colon == std::string_view::npos || colon == 0 || endpoint.size() > 300) return false;
  const std::string_view host = endpoint.substr(0, colon);
  const std::string_view port = endpoint.substr(colon + 1);
  int number = 0;
  // An empty port already fails in from_chars, so port[0] is read only when a character exists.
  // Refusing a leading zero leaves one spelling per port: "080" is rejected although it parses as
  // 80.
  if (const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
      ec != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535 || port[0] == '0') {
    return false;
  }
  if (host.front() == '[') {
    // At least one character must stand between the brackets, so "[]" is refused. Only the
    // characters are checked, not whether they form a well-formed address.
    if (host.size() < 3 || host.back() != ']') return false;
    return host.substr(1, host.size() - 2).find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
  }
  for (const char c : host) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<Server> ParseServerRecord(std::string_view json, std::string* grpcEndpoint) {
  if (json.size() > kMaxRecordBytes) return std::nullopt;
  const auto record = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  auto text = [&record](const char* name, std::string& out, bool required) {
    const auto it = record.find(name);
    // An absent optional member leaves `out` untouched, so metadata keeps its "{}" default. A
    // member that is present with the wrong kind fails the whole record, even when it is optional.
    if (it == record.end()) return !required;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  Server server;
  if (!text("id", server.id, true) || !text("type", server.type, true) || !text("metadata", server.metadata, false) ||
      !text("hostname", server.hostname, false)) {
    return std::nullopt;
  }
  if (const auto it = record.find("frontend"); it != record.end()) {
    if (!it->is_boolean()) return std::nullopt;
    server.frontend = it->get<bool>();
  }
  // An id may contain dots, but a type may not, since it is the first part of a route and a dot
  // would shift the parts after it.
  if (!IsValidName(server.id) || !IsValidToken(server.type)) return std::nullopt;
  std::string endpoint;
  if (!text("grpc", endpoint, false) || (!endpoint.empty() && !IsValidEndpoint(endpoint))) return std::nullopt;
  // Written only once the whole record has been accepted, so a caller's string is unchanged after
  // a failure.
  if (grpcEndpoint) *grpcEndpoint = std::move(endpoint);
  return server;
}

std::optional<int64_t> ReadLeaseGrant(std::string_view text, std::string* error) {
  const auto answer = ReadAnswer(text, error);
  if (!answer) return std::nullopt;
  const auto id = ReadInt64(*answer, "ID");
  if (!id || *id == 0) {
    SetError(error, "etcd granted no lease");
    return std::nullopt;
  }
  return id;
}

std::optional<int64_t> ReadKeepAlive(std::string_view text, std::string* error) {
  const auto answer = ReadAnswer(text, error);
  if (!answer) return std::nullopt;
  const auto result = answer->find("result");
  // Zero means etcd answered but named no remaining time, whereas nullopt means the answer itself
  // was unusable. Callers need the two apart to tell a lost lease from a failed request.
  if (result == answer->end() || !result->is_object()) return int64_t{0};
  return ReadInt64(*result, "TTL").value_or(0);
}

bool ReadAcknowledgement(std::string_view text, std::string* error) { return ReadAnswer(text, error).has_value(); }

bool ReadRange(std::string_view text, std::vector<EtcdKeyValue>* out, int64_t* revision, std::string* error) {
  const auto answer = ReadAnswer(text, error);
  if (!answer) return false;
  // Cleared only after the answer proved readable, so a failed read leaves the caller's earlier
  // pairs in place.
  out->clear();
  if (const auto header = answer->find("header"); header != answer->end() && header->is_object()) {
    *revision = ReadInt64(*header, "revision").value_or(0);
  }
  if (const auto kvs = answer->find("kvs"); kvs != answer->end() && kvs->is_array()) {
    for (const auto& entry : *kvs) {
      if (auto kv = ReadKeyValue(entry)) out->push_back(std::move(*kv));
    }
  }
  return true;
}

std::optional<bool> ReadPutIfAbsent(std::string_view text, std::optional<EtcdKeyValue>* held, std::string* error) {
  const auto answer = ReadAnswer(text, error);
  if (!answer) return std::nullopt;
  held->reset();
  // The gateway leaves out a false "succeeded".
  if (const auto it = answer->find("succeeded"); it != answer->end() && it->is_boolean() && it->get<bool>()) {
    return true;
  }
  // The write did not happen, so the existing pair is looked for in the range results. The first
  // one that decodes wins; entries of another shape are skipped, and finding none still returns
  // false with `held` empty.
  const auto responses = answer->find("responses");
  if (responses == answer->end() || !responses->is_array()) return false;
  for (const auto& response : *responses) {
    if (!response.is_object()) continue;
    const auto range = response.find("response_range");
    if (range == response.end() || !range->is_object()) continue;
    const auto kvs = range->find("kvs");
    if (kvs == range->end() || !kvs->is_array()) continue;
    for (const auto& entry : *kvs) {
      if (auto kv = ReadKeyValue(entry)) {
        *held = std::move(*kv);
        return false;
      }
    }
  }
  return false;
}

bool EtcdWatchReader::Feed(std::string_view bytes, const OnEvents& onEvents) {
  // An error is final: later bytes are ignored, and a new stream needs a new reader.
  if (!error_.empty()) return false;
  for (char c : bytes) {
    // Between messages everything up to the next '{' is skipped, which covers newlines and other
    // separators without buffering them.
    if (depth_ == 0 && c != '{') continue;
    current_.push_back(c);
    if (current_.size() > kMaxMessageBytes) {
      error_ = "watch message too large";
      return false;
    }
    // Brackets inside strings must not change the depth. In {"k":"}"} the first '}' is text and
    // only the second closes the message; the escape flag keeps \" from ending the string early.
    if (in_string_) {
      if (escaped_) {
        escaped_ = false;
      } else if (c == '\\') {
        escaped_ = true;
      } else if (c == '"') {
        in_string_ = false;
      }
      continue;
    }
    if (c == '"') {
      in_string_ = true;
    } else if (c == '{' || c == '[') {
      ++depth_;
    } else if ((c == '}' || c == ']') && --depth_ == 0) {
      // Depth is back to 0, so current_ holds one whole message, and a chunk carrying several
      // messages handles each in turn. Bracket kinds are not matched here; a mismatch such as "{]"
      // fails in the JSON parse.
      const bool keep = HandleMessage(onEvents);
      current_.clear();
      if (!keep) return false;
    }
  }
  return true;
}

bool EtcdWatchReader::HandleMessage(const OnEvents& onEvents) {
  const auto message = Json::parse(current_, nullptr, false);
  if (!message.is_object()) {
    error_ = "unreadable watch message";
    return false;
  }
  if (auto error = ErrorOf(message); !error.empty()) {
    error_ = std::move(error);
    return false;
  }
  const auto result = message.find("result");
  // A message without a result or without events is no failure; the stream simply goes on.
  if (result == message.end() || !result->is_object()) return true;
  if (const auto canceled = result->find("canceled");
      canceled != result->end() && canceled->is_boolean() && canceled->get<bool>()) {
    error_ = "watch canceled by etcd";
    return false;
  }
  const auto events = result->find("events");
  if (events == result->end() || !events->is_array()) return true;
  std::vector<EtcdWatchEvent> decoded;
  for (const auto& event : *events) {
    if (!event.is_object()) continue;
    const auto kv_it = event.find("kv");
    if (kv_it == event.end()) continue;
    auto kv = ReadKeyValue(*kv_it);
    if (!kv) continue;
    const auto type = event.find("type");
    // protobuf's JSON mapping may omit a field that has its default value, and PUT is the default
    // event type, so a missing type counts as a put.
    const bool deleted = type != event.end() && type->is_string() && type->get<std::string>() == "DELETE";
    decoded.push_back({deleted, std::move(*kv)});
  }
  // The callback runs inside Feed, with one message's events together and in their arrival order.
  if (!decoded.empty()) onEvents(decoded);
  return true;
}

}  // namespace veskel::cluster
