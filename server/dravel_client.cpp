#include "server/dravel_client.h"

#include <cassert>
#include <utility>

#include "core/logging/logger.h"
#include "server/settings/server_defines.h"

namespace server {

DravelClient::DravelClient(std::shared_ptr<dravel::IDravelLibrary> library) : library_(std::move(library)) {
  assert(library_ != nullptr);
}

void DravelClient::Initialize(const std::string& apiAddress, const std::string& schedulerName, const std::string& id,
                              bool autoPingEnable, float pingInterval, dravel::TerminatingCallback terminatingCallback,
                              const std::string& metadata) {
  if (initialized_) return;
  // Its debug lines are discarded.
  library_->SetDebug([](const std::string&) {});
  if (terminatingCallback) {
    terminating_callback_ = std::move(terminatingCallback);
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
  ping_interval_ = pingInterval;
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
  if (terminating_requested_->exchange(false) && terminating_callback_) terminating_callback_();
}

}  // namespace server
