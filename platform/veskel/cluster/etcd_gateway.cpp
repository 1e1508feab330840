#include "platform/veskel/cluster/etcd_gateway.h"

#include <curl/curl.h>

#include <charconv>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/veskel/cluster/etcd_codec.h"

namespace veskel::cluster {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxAnswerBytes = 16 * 1024 * 1024;  // a full read of a large cluster stays well below
constexpr size_t kMaxWatchMessageBytes = 4 * 1024 * 1024;
constexpr int kWatchPollMs = 50;  // how soon a stopped watch notices

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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

std::optional<EtcdGateway::KeyValue> ReadKeyValue(const Json& kv) {
  if (!kv.is_object()) return std::nullopt;
  auto key = ReadBase64(kv, "key");
  auto value = ReadBase64(kv, "value");
  if (!key || !value || key->empty()) return std::nullopt;
  return EtcdGateway::KeyValue{std::move(*key), std::move(*value), ReadInt64(kv, "mod_revision").value_or(0)};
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

struct Transfer {
  std::string body;
  bool overflow = false;
};

size_t CollectAnswer(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer->body.size() + bytes > kMaxAnswerBytes) {
    transfer->overflow = true;
    return 0;
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Splits the watch stream into its top-level JSON objects, whatever separates them.
class ObjectSplitter {
 public:
  // Feeds bytes; calls `onObject` for each complete object. False when an object outgrows the bound.
  template <typename Fn>
  bool Feed(std::string_view bytes, Fn&& onObject) {
    for (char c : bytes) {
      if (depth_ == 0 && c != '{') continue;
      current_.push_back(c);
      if (current_.size() > kMaxWatchMessageBytes) return false;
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
        onObject(current_);
        current_.clear();
      }
    }
    return true;
  }

 private:
  std::string current_;
  int depth_ = 0;
  bool in_string_ = false;
  bool escaped_ = false;
};

struct WatchState {
  ObjectSplitter splitter;
  const std::function<void(const std::vector<EtcdGateway::WatchEvent>&)>* onEvents = nullptr;
  std::string error;
};

// False ends the stream with `error` set.
bool HandleWatchMessage(const std::string& text, WatchState& state) {
  const auto message = Json::parse(text, nullptr, false);
  if (!message.is_object()) {
    state.error = "unreadable watch message";
    return false;
  }
  if (auto error = ErrorOf(message); !error.empty()) {
    state.error = std::move(error);
    return false;
  }
  const auto result = message.find("result");
  if (result == message.end() || !result->is_object()) return true;
  if (const auto canceled = result->find("canceled");
      canceled != result->end() && canceled->is_boolean() && canceled->get<bool>()) {
    state.error = "watch canceled by etcd";
    return false;
  }
  const auto events = result->find("events");
  if (events == result->end() || !events->is_array()) return true;
  std::vector<EtcdGateway::WatchEvent> decoded;
  for (const auto& event : *events) {
    if (!event.is_object()) continue;
    const auto kv_it = event.find("kv");
    if (kv_it == event.end()) continue;
    auto kv = ReadKeyValue(*kv_it);
    if (!kv) continue;
    const auto type = event.find("type");
    const bool deleted = type != event.end() && type->is_string() && type->get<std::string>() == "DELETE";
    decoded.push_back({deleted, std::move(*kv)});
  }
  if (!decoded.empty()) (*state.onEvents)(decoded);
  return true;
}

size_t CollectWatch(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<WatchState*>(user);
  const size_t bytes = size * count;
  bool keep = true;
  const bool fits = state->splitter.Feed(std::string_view(data, bytes), [&](const std::string& text) {
    if (keep) keep = HandleWatchMessage(text, *state);
  });
  if (!fits) state->error = "watch message too large";
  return fits && keep ? bytes : 0;
}

// A JSON POST of `body` (which must outlive the request) to `url`; the returned header list is the caller's to free.
curl_slist* SetUpPost(CURL* curl, const std::string& url, const std::string& body, int32_t connectTimeoutMs) {
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  return headers;
}

}  // namespace

EtcdGateway::EtcdGateway(std::string endpoint, int32_t timeoutMs)
    : endpoint_(std::move(endpoint)), timeout_ms_(timeoutMs) {
  GlobalInit();
}

bool EtcdGateway::Post(const std::string& path, const std::string& body, std::string* answer,
                       std::string* error) const {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    SetError(error, "cannot create an HTTP request");
    return false;
  }
  Transfer transfer;
  const std::string url = endpoint_ + path;
  curl_slist* headers = SetUpPost(curl, url, body, timeout_ms_);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeout_ms_));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectAnswer);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (transfer.overflow) {
    SetError(error, "etcd answer too large at " + url);
    return false;
  }
  if (rc != CURLE_OK) {
    SetError(error, std::string("etcd request to ") + url + " failed: " + curl_easy_strerror(rc));
    return false;
  }
  if (status != 200) {
    SetError(error, "etcd answered HTTP " + std::to_string(status) + " at " + url);
    return false;
  }
  *answer = std::move(transfer.body);
  return true;
}

std::optional<nlohmann::ordered_json> EtcdGateway::PostJson(const std::string& path, const nlohmann::ordered_json& body,
                                                            std::string* error) const {
  std::string text;
  if (!Post(path, body.dump(), &text, error)) return std::nullopt;
  auto answer = Json::parse(text, nullptr, false);
  if (!answer.is_object()) {
    SetError(error, "unreadable etcd answer at " + path);
    return std::nullopt;
  }
  if (auto message = ErrorOf(answer); !message.empty()) {
    SetError(error, "etcd: " + message);
    return std::nullopt;
  }
  return answer;
}

std::optional<int64_t> EtcdGateway::Grant(int32_t ttlSec, std::string* error) const {
  const auto answer = PostJson("/v3/lease/grant", Json{{"TTL", std::to_string(ttlSec)}}, error);
  if (!answer) return std::nullopt;
  const auto id = ReadInt64(*answer, "ID");
  if (!id || *id == 0) {
    SetError(error, "etcd granted no lease");
    return std::nullopt;
  }
  return id;
}

std::optional<int64_t> EtcdGateway::KeepAlive(int64_t lease, std::string* error) const {
  const auto answer = PostJson("/v3/lease/keepalive", Json{{"ID", std::to_string(lease)}}, error);
  if (!answer) return std::nullopt;
  const auto result = answer->find("result");
  if (result == answer->end() || !result->is_object()) return int64_t{0};
  return ReadInt64(*result, "TTL").value_or(0);
}

bool EtcdGateway::Revoke(int64_t lease, std::string* error) const {
  return PostJson("/v3/lease/revoke", Json{{"ID", std::to_string(lease)}}, error).has_value();
}

bool EtcdGateway::Put(const std::string& key, const std::string& value, int64_t lease, std::string* error) const {
  Json body = {{"key", Base64Encode(key)}, {"value", Base64Encode(value)}};
  if (lease != 0) body["lease"] = std::to_string(lease);
  return PostJson("/v3/kv/put", body, error).has_value();
}

bool EtcdGateway::Range(const std::string& prefix, std::vector<KeyValue>* out, int64_t* revision,
                        std::string* error) const {
  const Json body = {{"key", Base64Encode(prefix)}, {"range_end", Base64Encode(PrefixRangeEnd(prefix))}};
  const auto answer = PostJson("/v3/kv/range", body, error);
  if (!answer) return false;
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

bool EtcdGateway::Watch(const std::string& prefix, int64_t startRevision,
                        const std::function<void(const std::vector<WatchEvent>&)>& onEvents,
                        const std::atomic<bool>& stop, std::string* error) const {
  Json create = {{"key", Base64Encode(prefix)}, {"range_end", Base64Encode(PrefixRangeEnd(prefix))}};
  if (startRevision > 0) create["start_revision"] = std::to_string(startRevision);
  const std::string body = Json{{"create_request", create}}.dump();
  const std::string url = endpoint_ + "/v3/watch";

  CURL* curl = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (curl == nullptr || multi == nullptr) {
    if (curl) curl_easy_cleanup(curl);
    if (multi) curl_multi_cleanup(multi);
    SetError(error, "cannot create an HTTP request");
    return false;
  }
  WatchState state;
  state.onEvents = &onEvents;
  curl_slist* headers = SetUpPost(curl, url, body, timeout_ms_);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectWatch);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  curl_multi_add_handle(multi, curl);

  bool stopped = false;
  int running = 1;
  while (running > 0) {
    if (stop.load()) {
      stopped = true;
      break;
    }
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (running > 0) curl_multi_poll(multi, nullptr, 0, kWatchPollMs, nullptr);
  }
  std::string failure;
  if (!stopped) {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE && msg->data.result != CURLE_OK && state.error.empty()) {
        failure = std::string("etcd watch failed: ") + curl_easy_strerror(msg->data.result);
      }
    }
    if (!state.error.empty()) failure = "etcd watch: " + state.error;
    if (failure.empty()) failure = "etcd watch ended";
  }
  curl_multi_remove_handle(multi, curl);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  curl_multi_cleanup(multi);
  if (stopped) return true;
  SetError(error, std::move(failure));
  return false;
}

}  // namespace veskel::cluster
