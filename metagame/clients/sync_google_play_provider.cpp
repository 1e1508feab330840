#include "metagame/clients/sync_google_play_provider.h"

#include <utility>

#include "metagame/clients/sync_provider_requests.h"

namespace metagame {

SyncGooglePlayProvider::SyncGooglePlayProvider(core::IMetagameClientQueue& queue,
                                               const core::IRuntimeConfiguration& configuration, engine::World& world)
    : queue_(queue), configuration_(configuration), platform_(world) {}

void SyncGooglePlayProvider::Login(Action success, Action failure, Action cancel, bool silent) {
  platform_.SignIn(std::move(success), std::move(failure), std::move(cancel), silent);
}

bool SyncGooglePlayProvider::IsLogged() {
  const native::GamesServicesLocalUser* user = platform_.User();
  return user && user->authenticated();
}

std::string SyncGooglePlayProvider::GetUserName() {
  const native::GamesServicesLocalUser* user = platform_.User();
  return user ? user->userName() : "";
}

void SyncGooglePlayProvider::GetPlayer(AccountFound success, TwoAccounts, CodeFailure failure) {
  platform_.RequestToken([this, success = std::move(success), failure = std::move(failure)](const std::string& token) {
    RequestOneAccount(queue_, kCredentialsRoute,
                      core::Json{{"providerUserId", platform_.Email()}, {"providerUserToken", token}}, success,
                      failure);
  });
}

void SyncGooglePlayProvider::SyncPlayer(const std::string&, bool requestPrize, LinkSuccess success,
                                        CodeFailure failure) {
  platform_.RequestToken([this, requestPrize, success = std::move(success),
                          failure = std::move(failure)](const std::string& token) {
    RequestLink(
        queue_, kLinkRoute,
        core::Json{{"providerUserId", platform_.Email()}, {"providerUserToken", token}, {"requestPrize", requestPrize}},
        success, failure);
  });
}

}  // namespace metagame
