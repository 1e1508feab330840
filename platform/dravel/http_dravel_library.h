#pragma once

// HttpDravelLibrary is our stand-in for the room scheduler's native client
// library: every entry point becomes one HTTP PUT with a JSON body to the
// scheduler API, and the scheduler's request to stop this room is the
// process's SIGTERM. The calls answer at once: true when the request was
// handed to the HTTP client, false for an unknown handle, a metadata text
// that is not a JSON object, or an address that is not http or https. What
// the scheduler answered goes to the debug callback only ("<operation>
// <status or error>"), as the callers do not inspect results.
//
// Requests, with {room} the room's id, percent-encoded as one path segment:
//   Initialize                    PUT <api>/rooms/{room}            {}
//   InitializeWithSchedulerAndId  PUT <api>/rooms/{room}            {"scheduler": <text>}   ({room} = the id)
//   PingWithMetadata              PUT <api>/rooms/{room}/ping       {"metadata": <object>}
//   Room<State>WithMetadata       PUT <api>/rooms/{room}/status     {"status": "ready" | "occupied" |
//                                                                    "terminating" | "terminated",
//                                                                    "metadata": <object>}
// Every body is sent with Content-Type "application/json; charset=UTF-8". A client pings only when told to:
// its ping interval is not acted on.
//
// Threads: every method but the terminating callback's delivery belongs to the thread that polls the HTTP client
// (the main loop); the terminating callback runs on the signal watcher's thread.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/dravel/dravel_library.h"
#include "platform/dravel/termination_signal.h"
#include "platform/net/http_client.h"

namespace dravel {

class HttpDravelLibrary final : public IDravelLibrary {
 public:
  // Why 10 s: a status or ping that takes longer is stale; the next one follows within the ping interval.
  static constexpr int32_t kRequestTimeoutS = 10;

  // `roomId`: this room's id when the caller gives none (the machine's name). REQUIRES: http != nullptr.
  HttpDravelLibrary(std::shared_ptr<net::IHttpClient> http, std::string roomId);
  ~HttpDravelLibrary() override;

  void SetDebug(DebugCallback callback) override;
  // Installs the SIGTERM watcher on the first call.
  void SetOnTerminating(TerminatingCallback callback) override;
  ClientHandle CreateClientWithPingInterval(const std::string& apiAddress, int32_t pingIntervalS) override;
  bool Initialize(ClientHandle client) override;
  bool InitializeWithSchedulerAndId(ClientHandle client, const std::string& scheduler, const std::string& id) override;
  bool PingWithMetadata(ClientHandle client, const std::string& metadata) override;
  bool RoomReadyWithMetadata(ClientHandle client, const std::string& metadata) override;
  bool RoomOccupiedWithMetadata(ClientHandle client, const std::string& metadata) override;
  bool RoomTerminatingWithMetadata(ClientHandle client, const std::string& metadata) override;
  bool RoomTerminatedWithMetadata(ClientHandle client, const std::string& metadata) override;

 private:
  struct Client {
    std::string api;   // without a trailing "/"
    std::string room;  // encoded
  };

  bool SendStatus(ClientHandle client, const char* status, const std::string& metadata);
  bool Put(ClientHandle client, const std::string& operation, const std::string& path, const std::string& body);

  // Fixed after construction.
  const std::shared_ptr<net::IHttpClient> http_;
  const std::string room_id_;
  // Main-loop state.
  std::shared_ptr<DebugCallback> debug_ = std::make_shared<DebugCallback>();
  std::map<ClientHandle, Client> clients_;
  ClientHandle last_handle_ = 0;
  // The terminating callback, read on the watcher's thread.
  std::mutex terminating_lock_;
  TerminatingCallback terminating_;
  std::unique_ptr<TerminationSignal> signal_;
};

}  // namespace dravel
