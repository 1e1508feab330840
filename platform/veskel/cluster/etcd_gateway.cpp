/*
 * Talks to etcd by POSTing JSON over libcurl. The short calls build a body, pass it through Post,
 * which returns the text of a complete HTTP 200 answer, and leave its meaning to the codec's
 * readers. Watch instead drives its own transfer through curl's multi interface, so that it can
 * look at the stop flag between polls while events arrive. Keys and values travel as base64, and
 * 64-bit numbers as decimal strings, as the gateway's JSON mapping has it.
 */
#include "platform/veskel/cluster/etcd_gateway.h"

#include <curl/curl.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/veskel/cluster/etcd_codec.h"

namespace veskel::cluster {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMaxAnswerBytes = 16 * 1024 * 1024;  // a full read of a large cluster stays well below
constexpr int kWatchPollMs = 50;                      // how soon a stopped watch notices

// libcurl wants its global set-up done before other use, and not every build allows it from
// several threads at once; call_once lets gateways be constructed concurrently. The set-up stays
// in place for the life of the process.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// `overflow` tells a transfer cut off for its size from other failures, since curl reports a plain
// write error for it.
struct Transfer {
  std::string body;
  bool overflow = false;
};

size_t CollectAnswer(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never grows past the limit; an answer of exactly
  // 16777216 bytes still passes.
  if (transfer->body.size() + bytes > kMaxAnswerBytes) {
    transfer->overflow = true;
    // Returning fewer bytes than were offered makes curl abort the transfer.
    return 0;
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Aborts a request once the flag it is given becomes true.
int AbortWhenSet(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero result from the progress callback makes curl end the transfer with an error.
  return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

// `onEvents` is borrowed from Watch's caller and must be set before the transfer runs, because
// CollectWatch dereferences it unchecked.
struct WatchState {
  EtcdWatchReader reader;
  const EtcdWatchReader::OnEvents* onEvents = nullptr;
};

size_t CollectWatch(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<WatchState*>(user);
  const size_t bytes = size * count;
  // Feed calls onEvents from in here. When it refuses the data, 0 makes curl end the transfer, and
  // the reason stays in the reader's Error().
  return state->reader.Feed(std::string_view(data, bytes), *state->onEvents) ? bytes : 0;
}

// A JSON POST of `body` (which must outlive the request) to `url`; the returned header list is the caller's to free.
curl_slist* SetUpPost(CURL* curl, const std::string& url, const std::string& body, int32_t connectTimeoutMs) {
  // Replaces the form encoding that curl declares for a POST by default.
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // curl keeps this pointer without copying the text, whereas it copies the URL.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(connectTimeoutMs));
  // Keeps curl from using signals for its timeouts, which would disturb a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  return headers;
}

}  // namespace

EtcdGateway::EtcdGateway(std::string endpoint, int32_t timeoutMs, const std::atomic<bool>* abort)
    : endpoint_(std::move(endpoint)), timeout_ms_(timeoutMs), abort_(abort) {
  GlobalInit();
}

// Leaves `*answer` untouched unless it returns true.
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
  if (abort_ != nullptr) {
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenSet);
    // The cast is there because curl takes a plain void pointer; AbortWhenSet just reads the flag.
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort_));
    // curl does not call the progress callback unless its progress meter is switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  }
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // curl does not copy the header list, so it may be freed only once the transfer is over.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // Tested before `rc`: an overflow also makes `rc` a write error, whose text would hide the real
  // cause.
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

// A ttl of 30 is sent as {"TTL":"30"}.
std::optional<int64_t> EtcdGateway::Grant(int32_t ttlSec, std::string* error) const {
  std::string answer;
  if (!Post("/v3/lease/grant", Json{{"TTL", std::to_string(ttlSec)}}.dump(), &answer, error)) return std::nullopt;
  return ReadLeaseGrant(answer, error);
}

// Renews once per call, so the caller has to repeat it before the lease's time runs out.
std::optional<int64_t> EtcdGateway::KeepAlive(int64_t lease, std::string* error) const {
  std::string answer;
  if (!Post("/v3/lease/keepalive", Json{{"ID", std::to_string(lease)}}.dump(), &answer, error)) return std::nullopt;
  return ReadKeepAlive(answer, error);
}

bool EtcdGateway::Revoke(int64_t lease, std::string* error) const {
  std::string answer;
  return Post("/v3/lease/revoke", Json{{"ID", std::to_string(lease)}}.dump(), &answer, error) &&
         ReadAcknowledgement(answer, error);
}

bool EtcdGateway::Put(const std::string& key, const std::string& value, int64_t lease, std::string* error) const {
  Json body = {{"key", Base64Encode(key)}, {"value", Base64Encode(value)}};
  // Without a lease the field is left out, and the pair stays until it is deleted or overwritten.
  if (lease != 0) body["lease"] = std::to_string(lease);
  std::string answer;
  return Post("/v3/kv/put", body.dump(), &answer, error) && ReadAcknowledgement(answer, error);
}

bool EtcdGateway::PutIfAbsent(const std::string& key, const std::string& value, int64_t lease,
                              std::optional<KeyValue>* held, std::string* error) const {
  // Cleared first, so that a request that fails leaves no pair from an earlier call behind.
  held->reset();
  Json put = {{"key", Base64Encode(key)}, {"value", Base64Encode(value)}};
  if (lease != 0) put["lease"] = std::to_string(lease);
  // The key's create revision is 0 while it does not exist.
  const Json body = {{"compare", Json::array({{{"target", "CREATE"}, {"key", put["key"]}, {"create_revision", "0"}}})},
                     {"success", Json::array({{{"request_put", put}}})},
                     {"failure", Json::array({{{"request_range", {{"key", put["key"]}}}}})}};
  std::string answer;
  if (!Post("/v3/kv/txn", body.dump(), &answer, error)) return false;
  // Three outcomes come back: true when written, false when the key was taken, nullopt on failure.
  // The last two both become false below, and the caller tells them apart by `held` and `error`.
  const std::optional<bool> written = ReadPutIfAbsent(answer, held, error);
  return written.value_or(false);
}

// For "soccer/servers/" the range ends before "soccer/servers0". A Watch started at the returned
// revision + 1 continues where this read ended, since etcd's start revision is inclusive.
bool EtcdGateway::Range(const std::string& prefix, std::vector<KeyValue>* out, int64_t* revision,
                        std::string* error) const {
  const Json body = {{"key", Base64Encode(prefix)}, {"range_end", Base64Encode(PrefixRangeEnd(prefix))}};
  std::string answer;
  return Post("/v3/kv/range", body.dump(), &answer, error) && ReadRange(answer, out, revision, error);
}

// Sets no limit on the total time, as the stream is meant to stay open; the timeout covers just
// the connecting. The gateway's abort flag plays no part here. `onEvents` runs inside
// curl_multi_perform, so a slow callback delays both reading and the look at `stop`.
bool EtcdGateway::Watch(const std::string& prefix, int64_t startRevision,
                        const std::function<void(const std::vector<WatchEvent>&)>& onEvents,
                        const std::atomic<bool>& stop, std::string* error) const {
  Json create = {{"key", Base64Encode(prefix)}, {"range_end", Base64Encode(PrefixRangeEnd(prefix))}};
  // Left out, etcd streams from the present on.
  if (startRevision > 0) create["start_revision"] = std::to_string(startRevision);
  const std::string body = Json{{"create_request", create}}.dump();
  const std::string url = endpoint_ + "/v3/watch";

  CURL* curl = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (curl == nullptr || multi == nullptr) {
    // Either handle may exist without the other, so each is released by itself.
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
    // Looked at before the first perform too: a flag that is already set sends nothing and returns
    // true.
    if (stop.load()) {
      stopped = true;
      break;
    }
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    // Returns as soon as the socket has something to do, or after the poll period at the latest.
    if (running > 0) curl_multi_poll(multi, nullptr, 0, kWatchPollMs, nullptr);
  }
  std::string failure;
  if (!stopped) {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE && msg->data.result != CURLE_OK && state.reader.Error().empty()) {
        failure = std::string("etcd watch failed: ") + curl_easy_strerror(msg->data.result);
      }
    }
    // The reader's reason wins over curl's, which for a refused message would be a mere write
    // error.
    if (!state.reader.Error().empty()) failure = "etcd watch: " + state.reader.Error();
    // Reached when the server closed the stream without an error.
    if (failure.empty()) failure = "etcd watch ended";
  }
  // The easy handle must leave the multi handle before either is cleaned up.
  curl_multi_remove_handle(multi, curl);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  curl_multi_cleanup(multi);
  if (stopped) return true;
  SetError(error, std::move(failure));
  return false;
}

}  // namespace veskel::cluster
