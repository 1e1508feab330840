/*
 * Sends pings and room states to the scheduler library under the one handle that setup obtains.
 * Setup stores everything the ping thread reads before starting it, so that thread needs no lock
 * for the handle or the metadata. Two shared objects link the threads: a stop record that ends the
 * ping wait, and a flag that carries a terminating request to the main loop.
 */
#include "server/dravel_client.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "server/settings/server_defines.h"

namespace server {

DravelClient::DravelClient(std::shared_ptr<dravel::IDravelLibrary> library, PingWait wait)
    : library_(std::move(library)), wait_(std::move(wait)) {
  assert(library_ != nullptr);
  if (!wait_) {
    wait_ = [stop = ping_stop_](std::chrono::seconds interval) {
      std::unique_lock<std::mutex> guard(stop->lock);
      // wait_for returns the predicate's value, so a full interval gives true and a stop gives
      // false, even one set before the wait began.
      return !stop->wake.wait_for(guard, interval, [&stop] { return stop->stopping; });
    };
  }
}

DravelClient::~DravelClient() {
  {
    std::lock_guard<std::mutex> guard(ping_stop_->lock);
    ping_stop_->stopping = true;
  }
  ping_stop_->wake.notify_all();
  // Destroying a joinable std::thread would terminate the process. A wait passed to the
  // constructor is not woken here: while pinging is on, it must return false by itself or this
  // join never ends.
  if (ping_thread_.joinable()) ping_thread_.join();
}

void DravelClient::Initialize(const std::string& apiAddress, const std::string& schedulerName, const std::string& id,
                              bool autoPingEnable, float pingInterval, dravel::TerminatingCallback terminatingCallback,
                              const std::string& metadata) {
  if (initialized_) return;
  // Its debug lines are discarded.
  library_->SetDebug([](const std::string&) {});
  if (terminatingCallback) {
    terminating_callback_ = std::move(terminatingCallback);
    // The callback holds the flag, not this object, so the library may still call it after the
    // client is gone.
    library_->SetOnTerminating([requested = terminating_requested_] { requested->store(true); });
  }
  handle_ = library_->CreateClientWithPingInterval(apiAddress, 0);
  const bool ok = schedulerName.empty() || id.empty()
                      ? library_->Initialize(handle_)
                      : library_->InitializeWithSchedulerAndId(handle_, schedulerName, id);
  if (ok) {
    core::Logger::LogInfo("Dravel client initialized successfully");
  } else {
    core::Logger::LogError("Dravel client failed to initialize 😿 : {Address}", WithoutUserInfo(apiAddress));
  }
  initialized_ = true;
  metadata_ = metadata;
  auto_ping_enable_ = autoPingEnable;
  // The cast drops the fraction: 2.9 waits 2 seconds, while 0.5 becomes 0 and is raised to 1.
  ping_interval_ = pingInterval;
  // Whole seconds, at least one: a shorter interval would ping without pause.
  const auto interval = std::chrono::seconds(std::max(1, static_cast<int>(pingInterval)));
  ping_thread_ = std::thread([this, interval] { AutoPing(interval); });
}

void DravelClient::AutoPing(std::chrono::seconds interval) {
  while (auto_ping_enable_.load()) {
    if (!wait_(interval) || !auto_ping_enable_.load()) return;
    Ping();
  }
}

void DravelClient::Ping() { Ping(metadata_); }

void DravelClient::Ping(const std::string& metadata) {
  if (IsInitialized()) library_->PingWithMetadata(handle_, metadata);
}

void DravelClient::UpdateStatus(Status status, const std::string& metadata) {
  if (!IsInitialized()) return;
  switch (status) {
    case Status::Ready:
      library_->RoomReadyWithMetadata(handle_, metadata);
      break;
    case Status::Occupied:
      library_->RoomOccupiedWithMetadata(handle_, metadata);
      break;
    case Status::Terminating:
      library_->RoomTerminatingWithMetadata(handle_, metadata);
      break;
    case Status::Terminated:
      library_->RoomTerminatedWithMetadata(handle_, metadata);
      break;
  }
}

bool DravelClient::IsInitialized() const {
  if (!initialized_) core::Logger::LogError("Dravel: calling methods before initialization!");
  return initialized_;
}

void DravelClient::RunPendingTerminating() {
  // The flag is cleared before the callback runs, so a request raised meanwhile is kept for the
  // next call; several raised between two calls run it once.
  if (terminating_requested_->exchange(false) && terminating_callback_) terminating_callback_();
}

}  // namespace server
