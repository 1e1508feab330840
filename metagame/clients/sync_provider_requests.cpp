#include "metagame/clients/sync_provider_requests.h"

#include <optional>
#include <utility>
#include <vector>

#include "metagame/clients/client_request.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {
namespace {

std::string InternalCode() { return std::string(protocol::VeskelCodes::Internal); }

core::QueueFailure HandCode(ISyncProvider::CodeFailure failure) {
  return [failure = std::move(failure)](const std::string& code, const core::Json&) {
    if (failure) failure(code);
  };
}

}  // namespace

PlayerRecoveryInfo ReadRecoveryInfo(const core::Json& account) {
  if (!account.is_object()) throw core::JsonInvalidCastError("an account is not an object");
  return PlayerRecoveryInfo(
      core::Get<std::string>(account, "playerId"), core::Get<std::string>(account, "playerAccessToken"),
      core::Get<std::string>(account, "name"), core::GetWithDefault<int32_t>(account, "trophies", 0));
}

void RequestOneAccount(core::IMetagameClientQueue& queue, const std::string& route, core::Json body,
                       ISyncProvider::AccountFound success, ISyncProvider::CodeFailure failure) {
  queue.RequestOffQueue(
      route, BodyOf(std::move(body)),
      [route, success, failure](const core::Json& payload) {
        std::optional<PlayerRecoveryInfo> account = TryRead(route, [&] { return ReadRecoveryInfo(payload); });
        if (!account) {
          if (failure) failure(InternalCode());
        } else if (success) {
          success(*account);
        }
      },
      HandCode(failure));
}

void RequestRecoveryAccounts(core::IMetagameClientQueue& queue, const std::string& route, core::Json body,
                             ISyncProvider::AccountFound success, ISyncProvider::TwoAccounts multipleAccounts,
                             ISyncProvider::CodeFailure failure) {
  queue.RequestOffQueue(
      route, BodyOf(std::move(body)),
      [route, success, multipleAccounts, failure](const core::Json& payload) {
        auto accounts = TryRead(route, [&] {
          std::vector<PlayerRecoveryInfo> read;
          const core::Json list = core::Get<core::Json>(payload, "recoveryAccounts");
          if (!list.is_array()) return read;
          // Only one or two accounts mean anything; a longer list is not read.
          if (list.size() > 2) return read;
          for (const core::Json& account : list) read.push_back(ReadRecoveryInfo(account));
          return read;
        });
        if (!accounts) {
          if (failure) failure(InternalCode());
        } else if (accounts->size() == 1) {
          if (success) success(accounts->front());
        } else if (accounts->size() == 2) {
          if (multipleAccounts) multipleAccounts((*accounts)[0], (*accounts)[1]);
        } else if (failure) {
          failure("");
        }
      },
      HandCode(failure));
}

void RequestLink(core::IMetagameClientQueue& queue, const std::string& route, core::Json body,
                 ISyncProvider::LinkSuccess success, ISyncProvider::CodeFailure failure) {
  queue.RequestOffQueue(
      route, BodyOf(std::move(body)),
      [success](const core::Json& payload) {
        if (success) success(payload);
      },
      HandCode(failure));
}

}  // namespace metagame
