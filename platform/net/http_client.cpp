/*
 * Carries HTTP exchanges over one libcurl multi handle that repeated Poll calls drive without
 * blocking, and provides an offline client that fails its requests at the next Poll. Send builds a
 * Transfer, points an easy handle back at it and files it in a table by id. While Poll runs,
 * libcurl fills the Transfer's response through static callbacks. Poll then gathers the ids of
 * what has ended, takes each out of the table and calls its callback, so a callback can send or
 * cancel on the same client.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace net {

namespace {

// The size test comes first because std::equal reads as many characters of `b` as `a` has. tolower
// is undefined for the negative values a signed char can hold, so both sides go through unsigned
// char.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

// curl_global_init has to finish before any other libcurl use; call_once makes clients created at
// the same moment wait for it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string HttpResponse::ErrorText() const {
  // A failure goes first because it can come with a status: a 200 whose body broke the limit still
  // reports the limit.
  if (error != HttpError::kNone) return error_text;
  if (status >= 400) return status_line.empty() ? "HTTP " + std::to_string(status) : status_line;
  return {};
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsNoCase(key, name)) return value;
  }
  return std::nullopt;
}

struct CurlHttpClient::Impl {
  // State of one exchange. libcurl holds raw pointers to it, so it must keep its address until
  // Release; the table owns it through unique_ptr, and a rehash moves only that pointer. Dropping
  // it frees neither handle nor header list: Release must run first.
  struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* header_list = nullptr;
    HttpRequest request;
    HttpCallback callback;
    HttpResponse response;
    size_t upload_offset = 0;
    bool too_large = false;
    char error_buffer[CURL_ERROR_SIZE] = {};
  };

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const int64_t limit = t->request.max_response_bytes;
    // Catches bodies whose length was not announced. With a limit of 1000 and 900 bytes held, a
    // chunk of 200 would make 1100 and is refused whole; exactly 1000 passes.
    if (limit > 0 && static_cast<int64_t>(t->response.body.size() + bytes) > limit) {
      // Lets Finish tell this abort from other write errors, which carry the same libcurl code.
      t->too_large = true;
      return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    t->response.body.append(data, bytes);
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
      // A new response begins (after a redirect or a 100 Continue): only the last one counts.
      t->response.status_line = std::string(line);
      t->response.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      // Only the first colon splits, so a URL in a Location value keeps its own colons. The blank
      // line that ends the headers has none and is skipped.
      t->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                       std::string(Trim(line.substr(colon + 1))));
    }
    return bytes;
  }

  static size_t OnUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Continues where the last call stopped: with a 65536-byte buffer, a 70000-byte body goes out
    // as 65536 and then 4464 bytes. A further call returns 0, which libcurl takes as the end.
    const size_t n = std::min(size * count, t->request.body.size() - t->upload_offset);
    std::memcpy(buffer, t->request.body.data() + t->upload_offset, n);
    t->upload_offset += n;
    return n;
  }

  Impl() {
    InitCurlOnce();
    multi = curl_multi_init();
  }

  ~Impl() {
    for (auto& [id, t] : transfers) Release(*t);
    curl_multi_cleanup(multi);
  }

  // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
  // header list goes last because libcurl does not copy it.
  void Release(Transfer& t) {
    if (t.easy != nullptr) {
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
    }
    curl_slist_free_all(t.header_list);
  }

  void Configure(Transfer& t) {
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Without this libcurl may use signals for name lookup time-outs, which does not work reliably
    // in a process with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error_buffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(r.timeout_s, 0)) * 1000L);
    const int32_t connect_s = r.connect_timeout_s > 0 ? r.connect_timeout_s : kDefaultConnectTimeoutS;
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_s) * 1000L);
    // The limit is on bodies received: a HEAD announcing a large body transfers none.
    if (r.max_response_bytes > 0 && r.method != HttpMethod::kHead) {
      // Refuses by the announced length, before the body is read; OnBody covers responses that
      // announce none.
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.max_response_bytes));
    }
    switch (r.method) {
      case HttpMethod::kGet:
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        break;
      case HttpMethod::kHead:
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
        break;
      case HttpMethod::kPut:
        curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(e, CURLOPT_READFUNCTION, &OnUpload);
        curl_easy_setopt(e, CURLOPT_READDATA, &t);
        curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        break;
      case HttpMethod::kPost:
        // The request outlives the transfer, so curl may read the body in place.
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        // The explicit size lets the body contain zero bytes; without it libcurl would measure the
        // body with strlen.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        break;
    }
    for (const auto& [name, value] : r.headers) {
      t.header_list = curl_slist_append(t.header_list, (name + ": " + value).c_str());
    }
    if (r.method == HttpMethod::kPut || r.method == HttpMethod::kPost) {
      // Without this curl waits for a 100 Continue before sending the body.
      t.header_list = curl_slist_append(t.header_list, "Expect:");
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.header_list);
  }

  // Turns libcurl's result into the response's status and error. It must run before Release,
  // because the status is read from the easy handle.
  void Finish(Transfer& t, CURLcode code) {
    HttpResponse& response = t.response;
    long status = 0;
    if (t.easy != nullptr) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int32_t>(status);
    if (code == CURLE_OK) return;
    if (t.too_large || code == CURLE_FILESIZE_EXCEEDED) {
      response.error = HttpError::kTooLarge;
      response.error_text = "response larger than " + std::to_string(t.request.max_response_bytes) + " bytes";
    } else {
      switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
          response.error = HttpError::kTimeout;
          break;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
          response.error = HttpError::kBadUrl;
          break;
        default:
          response.error = HttpError::kNetwork;
      }
      // The buffer stays empty when libcurl wrote no detail, as for a transfer that never started;
      // the general text for the code is used then.
      response.error_text = t.error_buffer[0] != '\0' ? t.error_buffer : curl_easy_strerror(code);
    }
    response.body.clear();
  }

  CURLM* multi = nullptr;
  uint64_t last_id = 0;
  bool polling = false;
  bool fail_next_start = false;
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;
  // Transfers libcurl refused to start; their failure is reported by the next Poll.
  std::vector<uint64_t> not_started;
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {}

CurlHttpClient::~CurlHttpClient() = default;

uint64_t CurlHttpClient::Send(HttpRequest request, HttpCallback callback) {
  auto t = std::make_unique<Impl::Transfer>();
  t->id = ++impl_->last_id;
  t->request = std::move(request);
  t->callback = std::move(callback);
  const bool fail = std::exchange(impl_->fail_next_start, false);
  t->easy = fail ? nullptr : curl_easy_init();
  const uint64_t id = t->id;
  // A failure to start (no handle, bad options) is reported like any other, from Poll().
  if (t->easy != nullptr) impl_->Configure(*t);
  if (t->easy == nullptr || curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) impl_->not_started.push_back(id);
  impl_->transfers.emplace(id, std::move(t));
  return id;
}

void CurlHttpClient::Cancel(uint64_t id) {
  auto it = impl_->transfers.find(id);
  // A callback that cancels its own id also ends here, because Poll has already taken that request
  // out of the table.
  if (it == impl_->transfers.end()) return;
  impl_->Release(*it->second);
  impl_->transfers.erase(it);
}

size_t CurlHttpClient::PendingCount() const { return impl_->transfers.size(); }

int64_t CurlHttpClient::BytesReceived(uint64_t id) const {
  auto it = impl_->transfers.find(id);
  return it == impl_->transfers.end() ? 0 : static_cast<int64_t>(it->second->response.body.size());
}

void CurlHttpClient::Poll() {
  if (impl_->polling) return;
  impl_->polling = true;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  // Callbacks wait until all messages are read: a message does not survive the removal of its
  // handle, and a callback may change the table. Ids are kept instead of pointers because a
  // cancelled Transfer is already destroyed.
  std::vector<uint64_t> done;
  for (uint64_t id : std::exchange(impl_->not_started, {})) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) continue;  // cancelled meanwhile
    impl_->Finish(*it->second, CURLE_FAILED_INIT);
    done.push_back(id);
  }
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Impl::Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    impl_->Finish(*t, message->data.result);
    done.push_back(t->id);
  }
  for (uint64_t id : done) {
    // A callback may have cancelled a later one of this round.
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) continue;
    // Taken out before the callback runs, since a Send inside it can rehash the table and
    // invalidate `it`, and PendingCount should no longer count this request. The local `t` keeps
    // the response alive until the callback returns.
    std::unique_ptr<Impl::Transfer> t = std::move(it->second);
    impl_->transfers.erase(it);
    impl_->Release(*t);
    if (t->callback) t->callback(t->response);
  }
  impl_->polling = false;
}

void CurlHttpClient::FailNextStart() { impl_->fail_next_start = true; }

void CurlHttpClient::PollFor(int32_t max_wait_ms) {
  int ready = 0;
  // Returns early when a socket is ready or a libcurl timer is due. With no sockets it still
  // sleeps, so a caller's loop does not spin.
  curl_multi_poll(impl_->multi, nullptr, 0, max_wait_ms, &ready);
  Poll();
}

namespace {

class HttpClientPoller final : public engine::Component {
 public:
  void SetClient(std::weak_ptr<IHttpClient> client) { client_ = std::move(client); }
  void Update() override {
    // The locked pointer holds the client for the whole Poll, even if a callback drops the last
    // other owner. Once the client is gone, Update does nothing.
    if (auto client = client_.lock()) client->Poll();
  }

 private:
  std::weak_ptr<IHttpClient> client_;
};

}  // namespace

engine::GameObject* PollEveryFrame(engine::World& world, std::weak_ptr<IHttpClient> client, std::string name) {
  engine::GameObject* object = world.CreateGameObject(std::move(name));
  world.DontDestroyOnLoad(object);
  object->AddComponent<HttpClientPoller>()->SetClient(std::move(client));
  return object;
}

uint64_t OfflineHttpClient::Send(HttpRequest, HttpCallback callback) {
  pending_.emplace_back(++last_id_, std::move(callback));
  return last_id_;
}

void OfflineHttpClient::Cancel(uint64_t id) {
  std::erase_if(pending_, [id](const auto& entry) { return entry.first == id; });
}

void OfflineHttpClient::Poll() {
  // Keeps a callback that calls Poll from answering, inside itself, the request it has just sent.
  if (polling_) return;
  polling_ = true;
  // Requests sent by a callback wait for the next Poll.
  auto ready = std::move(pending_);
  pending_.clear();
  HttpResponse response;
  response.error = HttpError::kNetwork;
  response.error_text = kErrorText;
  for (auto& [id, callback] : ready) {
    if (callback) callback(response);
  }
  polling_ = false;
}

}  // namespace net
