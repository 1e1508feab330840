#pragma once

// IDravelLibrary is the room scheduler's client library as the match server
// calls it: one method per entry point of the native library, in the order
// the native header lists them. Each answers true on success; a call with a
// handle that the library did not give answers false and does nothing. The
// terminating callback is how the scheduler asks this room to stop: the
// library may call it on a thread of its own, at any time after it is set.
//
// | method                          | native entry point                            |
// |---------------------------------|-----------------------------------------------|
// | SetDebug                        | set_debug                                     |
// | SetOnTerminating                | set_on_terminating                            |
// | CreateClientWithPingInterval    | internal_create_client_with_ping_interval     |
// | Initialize                      | internal_initialize                           |
// | InitializeWithSchedulerAndId    | internal_initialize_with_scheduler_and_id     |
// | PingWithMetadata                | internal_ping_with_metadata                   |
// | RoomReadyWithMetadata           | internal_room_ready_with_metadata             |
// | RoomOccupiedWithMetadata        | internal_room_occupied_with_metadata          |
// | RoomTerminatingWithMetadata     | internal_room_terminating_with_metadata       |
// | RoomTerminatedWithMetadata      | internal_room_terminated_with_metadata        |

#include <cstdint>
#include <functional>
#include <string>

namespace dravel {

// A scheduler client of the library; 0 is none.
using ClientHandle = uint64_t;
// Receives the library's debug lines.
using DebugCallback = std::function<void(const std::string& line)>;
using TerminatingCallback = std::function<void()>;

class IDravelLibrary {
 public:
  virtual ~IDravelLibrary() = default;

  virtual void SetDebug(DebugCallback callback) = 0;
  // May be called on a library thread, more than once.
  virtual void SetOnTerminating(TerminatingCallback callback) = 0;
  // The handle of a new client of the scheduler API at `apiAddress`; 0 when the address is unusable.
  // `pingIntervalS` 0: the library never pings by itself.
  virtual ClientHandle CreateClientWithPingInterval(const std::string& apiAddress, int32_t pingIntervalS) = 0;
  virtual bool Initialize(ClientHandle client) = 0;
  virtual bool InitializeWithSchedulerAndId(ClientHandle client, const std::string& scheduler,
                                            const std::string& id) = 0;
  // `metadata`: a JSON object as text.
  virtual bool PingWithMetadata(ClientHandle client, const std::string& metadata) = 0;
  virtual bool RoomReadyWithMetadata(ClientHandle client, const std::string& metadata) = 0;
  virtual bool RoomOccupiedWithMetadata(ClientHandle client, const std::string& metadata) = 0;
  virtual bool RoomTerminatingWithMetadata(ClientHandle client, const std::string& metadata) = 0;
  virtual bool RoomTerminatedWithMetadata(ClientHandle client, const std::string& metadata) = 0;
};

}  // namespace dravel
