#include "metagame/clients/sync_facebook_provider.h"

#include <utility>

#include "metagame/clients/sync_provider_requests.h"
#include "platform/native/social_login_sdk.h"

namespace metagame {

SyncFacebookProvider::SyncFacebookProvider(core::IMetagameClientQueue& queue,
                                           const core::IRuntimeConfiguration& configuration, engine::World& world)
    : queue_(queue), configuration_(configuration), world_(world), platform_(world) {}

std::string SyncFacebookProvider::GetLoggedId() { return IsLogged() ? platform_.localUser()->id() : ""; }

void SyncFacebookProvider::Login(Action success, Action failure, Action cancel) {
  platform_.localUser()->Authenticate([success = std::move(success), failure = std::move(failure),
                                       cancel = std::move(cancel)](bool succeeded, const std::string& message) {
    const Action& outcome = succeeded ? success : message.find("cancelled") != std::string::npos ? cancel : failure;
    if (outcome) outcome();
  });
}

void SyncFacebookProvider::Logout() { native::SocialLoginSdkOf(world_).LogOut(); }

bool SyncFacebookProvider::IsLogged() { return native::SocialLoginSdkOf(world_).IsLoggedIn(); }

std::string SyncFacebookProvider::GetUserName() { return platform_.localUser()->userName(); }

void SyncFacebookProvider::GetPlayer(AccountFound success, TwoAccounts, CodeFailure failure) {
  platform_.RequestToken([this, success = std::move(success), failure = std::move(failure)](const std::string& token) {
    RequestOneAccount(queue_, kCredentialsRoute,
                      core::Json{{"providerUserId", platform_.localUser()->id()}, {"providerUserToken", token}},
                      success, failure);
  });
}

void SyncFacebookProvider::SyncPlayer(const std::string&, bool requestPrize, LinkSuccess success, CodeFailure failure) {
  platform_.RequestToken(
      [this, requestPrize, success = std::move(success), failure = std::move(failure)](const std::string& token) {
        RequestLink(queue_, kLinkRoute,
                    core::Json{{"providerUserId", platform_.localUser()->id()},
                               {"providerUserToken", token},
                               {"requestPrize", requestPrize}},
                    success, failure);
      });
}

}  // namespace metagame
