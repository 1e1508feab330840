#pragma once

// RecordingDravelLibrary is the scheduler library for tests: it records
// every entry-point call in order as one text ("<entry point>" or "<entry
// point> <argument>"), answers true unless failing is switched on, and lets a
// test raise the scheduler's terminating request from any thread. Thread-safe.

#include <mutex>
#include <string>
#include <vector>

#include "platform/dravel/dravel_library.h"

namespace dravel_testing {

class RecordingDravelLibrary final : public dravel::IDravelLibrary {
 public:
  void SetDebug(dravel::DebugCallback) override { Record("set_debug"); }
  void SetOnTerminating(dravel::TerminatingCallback callback) override {
    Record("set_on_terminating");
    std::lock_guard<std::mutex> guard(lock_);
    terminating_ = std::move(callback);
  }
  dravel::ClientHandle CreateClientWithPingInterval(const std::string& apiAddress, int32_t pingIntervalS) override {
    Record("internal_create_client_with_ping_interval " + apiAddress + " " + std::to_string(pingIntervalS));
    return kHandle;
  }
  bool Initialize(dravel::ClientHandle client) override { return Answer(client, "internal_initialize", ""); }
  bool InitializeWithSchedulerAndId(dravel::ClientHandle client, const std::string& scheduler,
                                    const std::string& id) override {
    return Answer(client, "internal_initialize_with_scheduler_and_id", scheduler + " " + id);
  }
  bool PingWithMetadata(dravel::ClientHandle client, const std::string& metadata) override {
    return Answer(client, "internal_ping_with_metadata", metadata);
  }
  bool RoomReadyWithMetadata(dravel::ClientHandle client, const std::string& metadata) override {
    return Answer(client, "internal_room_ready_with_metadata", metadata);
  }
  bool RoomOccupiedWithMetadata(dravel::ClientHandle client, const std::string& metadata) override {
    return Answer(client, "internal_room_occupied_with_metadata", metadata);
  }
  bool RoomTerminatingWithMetadata(dravel::ClientHandle client, const std::string& metadata) override {
    return Answer(client, "internal_room_terminating_with_metadata", metadata);
  }
  bool RoomTerminatedWithMetadata(dravel::ClientHandle client, const std::string& metadata) override {
    return Answer(client, "internal_room_terminated_with_metadata", metadata);
  }

  // The scheduler asks the room to stop; runs the terminating callback on the calling thread.
  void RaiseTerminating() {
    dravel::TerminatingCallback callback;
    {
      std::lock_guard<std::mutex> guard(lock_);
      callback = terminating_;
    }
    if (callback) callback();
  }
  std::vector<std::string> Calls() const {
    std::lock_guard<std::mutex> guard(lock_);
    return calls_;
  }
  // The calls since the last Take.
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::string> taken(calls_.begin() + static_cast<std::ptrdiff_t>(taken_), calls_.end());
    taken_ = calls_.size();
    return taken;
  }
  // Every later initialisation answers false.
  void FailInitialize() {
    std::lock_guard<std::mutex> guard(lock_);
    fail_initialize_ = true;
  }

  static constexpr dravel::ClientHandle kHandle = 7;

 private:
  void Record(std::string call) {
    std::lock_guard<std::mutex> guard(lock_);
    calls_.push_back(std::move(call));
  }
  bool Answer(dravel::ClientHandle client, const std::string& entry, const std::string& argument) {
    Record(argument.empty() ? entry : entry + " " + argument);
    std::lock_guard<std::mutex> guard(lock_);
    return client == kHandle && !(fail_initialize_ && entry.rfind("internal_initialize", 0) == 0);
  }

  mutable std::mutex lock_;
  std::vector<std::string> calls_;
  size_t taken_ = 0;
  dravel::TerminatingCallback terminating_;
  bool fail_initialize_ = false;
};

}  // namespace dravel_testing
