#pragma once

// DravelClient is the thin wrapper of the room scheduler's client library
// that the match server's status client talks through: it initialises one
// scheduler client once, then sends pings and room states with a metadata
// text, each only once initialised. One per process, owned by the
// composition root. The library may raise the scheduler's terminating request
// on a thread of its own; the wrapper only marks it there, and
// RunPendingTerminating runs the callback on the main loop, so the room state
// keeps a single writer. Main loop only, except that marking.
//
// The library's own automatic pinging is not used: the wrapper creates the
// client with a ping interval of 0 and, when Initialize switches automatic
// pinging on, pings from a thread of its own every whole second of the
// interval (the library then takes calls from that thread too). With the
// switch off, as the match server passes it, that thread ends at once.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/dravel/dravel_library.h"

namespace server {

class DravelClient {
 public:
  enum class Status : int32_t { Ready = 0, Occupied = 1, Terminating = 2, Terminated = 3 };

  // Waits one ping interval on the ping thread; false when the client goes meanwhile (no more pings).
  using PingWait = std::function<bool(std::chrono::seconds interval)>;

  // REQUIRES: library != nullptr. `wait` empty: a wait that the destructor cuts short.
  explicit DravelClient(std::shared_ptr<dravel::IDravelLibrary> library, PingWait wait = {});
  // Stops the ping thread and waits for it.
  ~DravelClient();
  DravelClient(const DravelClient&) = delete;
  DravelClient& operator=(const DravelClient&) = delete;

  // Once per object; later calls do nothing. Hands the library the debug and terminating callbacks, creates the
  // scheduler client and initialises it (with the scheduler name and id when both are given). Success logs "Dravel
  // client initialized successfully", failure the error "Dravel client failed to initialize 😿 : <address>"
  // (without user info); either way the client counts as initialised and keeps the handle it got.
  void Initialize(const std::string& apiAddress, const std::string& schedulerName, const std::string& id,
                  bool autoPingEnable, float pingInterval, dravel::TerminatingCallback terminatingCallback,
                  const std::string& metadata);
  // Pings with Metadata(), or with `metadata`; nothing before initialisation.
  void Ping();
  void Ping(const std::string& metadata);
  // Sends `status` with `metadata`; nothing before initialisation.
  void UpdateStatus(Status status, const std::string& metadata);
  // Whether Initialize ran; logs the error "Dravel: calling methods before initialization!" when not.
  bool IsInitialized() const;
  // Runs the terminating callback when the library raised a request since the last call.
  void RunPendingTerminating();

  bool AutoPingEnable() const { return auto_ping_enable_.load(); }
  float PingInterval() const { return ping_interval_; }
  const std::string& Metadata() const { return metadata_; }

 private:
  struct PingStop {
    std::mutex lock;
    std::condition_variable wake;
    bool stopping = false;
  };

  // The ping thread's loop: while the switch is on, wait the interval, then ping.
  void AutoPing(std::chrono::seconds interval);

  // Fixed after construction.
  const std::shared_ptr<dravel::IDravelLibrary> library_;
  const std::shared_ptr<PingStop> ping_stop_ = std::make_shared<PingStop>();
  PingWait wait_;
  // Set by the library's thread, taken on the main loop.
  const std::shared_ptr<std::atomic<bool>> terminating_requested_ = std::make_shared<std::atomic<bool>>(false);
  // Main-loop state.
  dravel::TerminatingCallback terminating_callback_;
  dravel::ClientHandle handle_ = 0;
  bool initialized_ = false;
  // Read by the ping thread; the handle and metadata are fixed before it starts.
  std::atomic<bool> auto_ping_enable_ = true;
  float ping_interval_ = 30.0f;
  std::string metadata_ = "{}";
  std::thread ping_thread_;
};

}  // namespace server
