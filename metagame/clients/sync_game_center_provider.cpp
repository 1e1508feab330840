#include "metagame/clients/sync_game_center_provider.h"

#include <utility>

#include "core/json/bounded_json.h"
#include "metagame/clients/sync_provider_requests.h"
#include "platform/encoding/percent_encoding.h"

namespace metagame {

SyncGameCenterProvider::SyncGameCenterProvider(core::IMetagameClientQueue& queue, const core::IRuntimeConfiguration&,
                                               std::unique_ptr<services::GameCenterSocialPlatform> platform)
    : queue_(queue), platform_(std::move(platform)) {}

std::string SyncGameCenterProvider::LocalId() const {
  const engine::ILocalUser* user = platform_->localUser();
  return user ? user->id() : "";
}

bool SyncGameCenterProvider::IsLogged() {
  const engine::ILocalUser* user = platform_->localUser();
  return user && user->authenticated();
}

std::string SyncGameCenterProvider::GetUserName() {
  const engine::ILocalUser* user = platform_->localUser();
  return user ? user->userName() : "";
}

void SyncGameCenterProvider::Login(Action success, Action failure, Action) {
  engine::ILocalUser* user = platform_->localUser();
  if (!user) return;
  std::function<void(bool)> answered =
      life_.Guard([success = std::move(success), failure = std::move(failure)](bool succeeded) {
        const Action& outcome = succeeded ? success : failure;
        if (outcome) outcome();
      });
  user->Authenticate(std::move(answered));
}

std::string SyncGameCenterProvider::GameCenterUserId(const std::string& token, const std::string& localId) {
  const std::optional<core::Json> object = core::ParseBoundedJsonObject(encoding::PercentDecode(token));
  if (!object) return localId;
  const auto gcid = object->find("gcid");
  return gcid != object->end() && gcid->is_string() ? gcid->get<std::string>() : localId;
}

void SyncGameCenterProvider::GetPlayer(AccountFound success, TwoAccounts multipleAccounts, CodeFailure failure) {
  const std::string local_id = LocalId();
  platform_->RequestToken(
      life_.Guard([this, local_id, success = std::move(success), multipleAccounts = std::move(multipleAccounts),
                   failure = std::move(failure)](const std::string& token) {
        if (token.empty()) {
          if (failure) failure(kEmptyTokenCode);
          return;
        }
        RequestRecoveryAccounts(queue_, kCredentialsRoute,
                                core::Json{{"teamPlayerId", local_id},
                                           {"gameCenterUserId", GameCenterUserId(token, local_id)},
                                           {"providerUserToken", token}},
                                success, multipleAccounts, failure);
      }));
}

void SyncGameCenterProvider::SyncPlayer(const std::string&, bool requestPrize, LinkSuccess success,
                                        CodeFailure failure) {
  const std::string local_id = LocalId();
  platform_->RequestToken(life_.Guard([this, local_id, requestPrize, success = std::move(success),
                                       failure = std::move(failure)](const std::string& token) {
    if (token.empty()) {
      if (failure) failure(kEmptyTokenCode);
      return;
    }
    RequestLink(queue_, kLinkRoute,
                core::Json{{"providerUserId", local_id}, {"providerUserToken", token}, {"requestPrize", requestPrize}},
                success, failure);
  }));
}

}  // namespace metagame
