/*
 * Carries out the scheduler calls as HTTP PUT requests under the client's /rooms/ address.
 * Initialisation, ping and status calls all end in Put, which finds the client by its handle and
 * hands the request to the HTTP client. A true answer means only that the request was handed over;
 * its outcome goes to the debug callback alone. The request to stop comes by a separate way,
 * through the TerminationSignal that SetOnTerminating creates.
 */
#include "platform/dravel/http_dravel_library.h"

#include <cassert>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/encoding/percent_encoding.h"

namespace dravel {
namespace {

bool IsHttpAddress(const std::string& address) {
  const auto starts = [&](const char* prefix) { return address.rfind(prefix, 0) == 0; };
  return (starts("http://") && address.size() > 7) || (starts("https://") && address.size() > 8);
}

// Whether the text is one JSON object. Checked without building it: the text goes into the body as it is.
bool IsObjectText(const std::string& metadata) {
  const size_t first = metadata.find_first_not_of(" \t\r\n");
  // accept also takes arrays and plain values, hence the test for a brace; it checks the whole
  // text, so anything trailing the object is refused too.
  return first != std::string::npos && metadata[first] == '{' && nlohmann::json::accept(metadata);
}

}  // namespace

HttpDravelLibrary::HttpDravelLibrary(std::shared_ptr<net::IHttpClient> http, std::string roomId)
    : http_(std::move(http)), room_id_(std::move(roomId)) {
  assert(http_ != nullptr);
}

HttpDravelLibrary::~HttpDravelLibrary() {
  // Joins the watcher first: the callback below must not run once this object is going.
  signal_.reset();
}

void HttpDravelLibrary::SetDebug(DebugCallback callback) { *debug_ = std::move(callback); }

void HttpDravelLibrary::SetOnTerminating(TerminatingCallback callback) {
  {
    std::lock_guard<std::mutex> guard(terminating_lock_);
    terminating_ = std::move(callback);
  }
  // The watcher is made once; later calls only replace the callback, which it looks up when the
  // signal comes. The callback is stored first, so that an early signal already finds it.
  if (signal_) return;
  signal_ = std::make_unique<TerminationSignal>([this] {
    TerminatingCallback current;
    {
      std::lock_guard<std::mutex> guard(terminating_lock_);
      current = terminating_;
    }
    // Called on a copy with the lock released, so the callback may itself call SetOnTerminating
    // without a deadlock.
    if (current) current();
  });
}

ClientHandle HttpDravelLibrary::CreateClientWithPingInterval(const std::string& apiAddress, int32_t) {
  if (!IsHttpAddress(apiAddress)) return 0;
  std::string api = apiAddress;
  while (api.back() == '/') api.pop_back();
  clients_[++last_handle_] = Client{api, encoding::PercentEncode(room_id_)};
  return last_handle_;
}

bool HttpDravelLibrary::Initialize(ClientHandle client) { return Put(client, "initialize", "", "{}"); }

bool HttpDravelLibrary::InitializeWithSchedulerAndId(ClientHandle client, const std::string& scheduler,
                                                     const std::string& id) {
  const auto found = clients_.find(client);
  if (found == clients_.end()) return false;
  // Replaces the room given at creation, so this request and all later ones of the client go to
  // `id`.
  found->second.room = encoding::PercentEncode(id);
  return Put(client, "initialize", "", nlohmann::ordered_json{{"scheduler", scheduler}}.dump());
}

bool HttpDravelLibrary::PingWithMetadata(ClientHandle client, const std::string& metadata) {
  if (!IsObjectText(metadata)) return false;
  return Put(client, "ping", "/ping", R"({"metadata":)" + metadata + "}");
}

bool HttpDravelLibrary::RoomReadyWithMetadata(ClientHandle client, const std::string& metadata) {
  return SendStatus(client, "ready", metadata);
}
bool HttpDravelLibrary::RoomOccupiedWithMetadata(ClientHandle client, const std::string& metadata) {
  return SendStatus(client, "occupied", metadata);
}
bool HttpDravelLibrary::RoomTerminatingWithMetadata(ClientHandle client, const std::string& metadata) {
  return SendStatus(client, "terminating", metadata);
}
bool HttpDravelLibrary::RoomTerminatedWithMetadata(ClientHandle client, const std::string& metadata) {
  return SendStatus(client, "terminated", metadata);
}

// The status is put into the JSON unescaped, so it must be a plain word, as the callers' literals
// are. Ready with {"a":1} sends {"status":"ready","metadata":{"a":1}}.
bool HttpDravelLibrary::SendStatus(ClientHandle client, const char* status, const std::string& metadata) {
  if (!IsObjectText(metadata)) return false;
  return Put(client, std::string("status ") + status, "/status",
             R"({"status":")" + std::string(status) + R"(","metadata":)" + metadata + "}");
}

bool HttpDravelLibrary::Put(ClientHandle client, const std::string& operation, const std::string& path,
                            const std::string& body) {
  const auto found = clients_.find(client);
  if (found == clients_.end()) return false;
  net::HttpRequest request;
  request.method = net::HttpMethod::kPut;
  request.url = found->second.api + "/rooms/" + found->second.room + path;
  request.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
  request.body = body;
  request.timeout_s = kRequestTimeoutS;
  // The scheduler's answers are short; their bodies are not read.
  request.max_response_bytes = 64 * 1024;
  // Captures no `this`, so a late answer does not touch this object. *debug is read when the
  // answer comes, not when the request is sent.
  http_->Send(std::move(request), [debug = debug_, operation](const net::HttpResponse& response) {
    if (*debug) (*debug)(operation + " " + (response.Ok() ? std::to_string(response.status) : response.ErrorText()));
  });
  return true;
}

}  // namespace dravel
