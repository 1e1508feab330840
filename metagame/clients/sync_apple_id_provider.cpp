/*
 * Keeps the callbacks of login, player lookup and player sync as members, one set per kind, so a
 * later call replaces those of an earlier one; Initialize hands the cached Apple ID to the
 * platform and has its credential checked.
 */
#include "metagame/clients/sync_apple_id_provider.h"

#include <optional>
#include <utility>

namespace metagame {

SyncAppleIdProvider::SyncAppleIdProvider(core::IMetagameClientQueue&, const PlayerCache& playerCache,
                                         const core::IRuntimeConfiguration&, engine::World& world)
    : playerCache_(playerCache), platform_(services::AppleIdSocialPlatform::Instance(world)) {}

void SyncAppleIdProvider::Login(Action success, Action failure, Action cancel) {
  Login(std::move(success), std::move(failure), std::move(cancel), false);
}

void SyncAppleIdProvider::Login(Action success, Action failure, Action cancel, bool) {
  loginSuccess_ = std::move(success);
  loginFailure_ = std::move(failure);
  loginCancel_ = std::move(cancel);
}

void SyncAppleIdProvider::GetPlayer(AccountFound success, TwoAccounts, CodeFailure failure) {
  playerSuccess_ = std::move(success);
  playerFailure_ = std::move(failure);
}

void SyncAppleIdProvider::SyncPlayer(const std::string&, bool, LinkSuccess success, CodeFailure failure) {
  syncSuccess_ = std::move(success);
  syncFailure_ = std::move(failure);
}

void SyncAppleIdProvider::Initialize() {
  const std::string& id = playerCache_.AppleId();
  // An empty cached id means there is no user, so it is passed on as nullopt. It must be set
  // before the check, which is given no id.
  platform_.SetUserId(id.empty() ? std::nullopt : std::optional<std::string>(id));
  platform_.CheckAppleIdCredential(nullptr);
}

}  // namespace metagame
