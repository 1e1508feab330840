/*
 * Asks the provider registered for a type to log in, find or link an account, and turns its
 * answers into analytics events and the caller's callbacks. A Who is copied when an operation
 * starts and travels by value into those callbacks, so a late event still names the user it began
 * with. The callbacks fetch the provider again by type instead of holding a reference. SyncAccount
 * continues into Link when the lookup finds no game account, and ForceRecoverAccount chains login,
 * lookup and RecoverAccount. AddProviders has to run first, because a lookup of an unregistered
 * type throws.
 */
#include "metagame/clients/sync_client.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "metagame/clients/client_request.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {
namespace {

// Invoking an empty std::function throws std::bad_function_call, hence the test.
void Call(const ISyncClient::Action& action) {
  if (action) action();
}

}  // namespace

SyncClient::SyncClient(core::IMetagameClientQueue&, Player& player, PlayerCache& playerCache,
                       const core::IRuntimeConfiguration& configuration, telemetry::IAnalytics& analytics)
    : player_(player), playerCache_(playerCache), configuration_(configuration), analytics_(analytics) {}

// Replaces the whole registry rather than extending it. The pointers must not be null, as each one
// is dereferenced for its type.
void SyncClient::AddProviders(const std::vector<ProviderPtr>& providers) {
  _providers.clear();
  for (const ProviderPtr& provider : providers) {
    // A vector with a linear search keeps registration order. Game Center, Facebook A, Google,
    // Facebook B becomes Game Center, Facebook B, Google.
    auto same = std::find_if(_providers.begin(), _providers.end(),
                             [&](const auto& entry) { return entry.first == provider->Type(); });
    if (same != _providers.end()) {
      same->second = provider;
    } else {
      _providers.emplace_back(provider->Type(), provider);
    }
  }
  // Walks the argument, not the registry, so an enabled provider displaced by a later one of its
  // type is initialized too. The separate loop completes the registry before the first Initialize
  // runs.
  for (const ProviderPtr& provider : providers) {
    if (provider->IsEnabled()) provider->Initialize();
  }
}

SyncClient::ProviderPtr SyncClient::GetProviderByType(SyncProviderType type) const {
  for (const auto& [registered, provider] : _providers) {
    if (registered == type) return provider;
  }
  throw std::out_of_range("No sync provider of type " + std::to_string(static_cast<int32_t>(type)));
}

// The reference lives only as long as some owner keeps the provider; AddProviders drops the
// registry's share.
ISyncProvider& SyncClient::Provider(SyncProviderType type) const { return *GetProviderByType(type); }

std::vector<SyncClient::ProviderPtr> SyncClient::Providers() const {
  std::vector<ProviderPtr> providers;
  providers.reserve(_providers.size());
  for (const auto& entry : _providers) providers.push_back(entry.second);
  return providers;
}

// With "fb-1" logged in, a stored "fb-1" is synced, while a stored "fb-2" or empty text is not.
bool SyncClient::IsSynced(SyncProviderType type) const {
  // The cache keeps no link as the empty text: an empty logged-in id never matches it.
  const std::string logged = Provider(type).GetLoggedId();
  return !logged.empty() && logged == playerCache_.GetSyncProviderId(type);
}

// A provider without a platform, or a platform without a local user, yields an empty user id
// instead of a null dereference.
SyncClient::Who SyncClient::Identify(ISyncProvider& provider) const {
  engine::ISocialPlatform* platform = provider.GetSocialPlatform();
  engine::ILocalUser* user = platform ? platform->localUser() : nullptr;
  return {provider.GetProviderName(), user ? user->id() : ""};
}

// An existing sign-in wins over the forced error, and both answer before returning without asking
// the provider. The failure and cancel callbacks pass through as they are, so those two outcomes
// send no event from here.
void SyncClient::Login(SyncProviderType type, Action success, Action failure, Action cancel) {
  ISyncProvider& provider = Provider(type);
  const Who who = Identify(provider);
  if (provider.IsLogged()) {
    analytics_.AccountProviderLoginSuccess(who.name, who.user_id);
    Call(success);
  } else if (configuration_.ForceAccountSyncError()) {
    analytics_.AccountProviderLoginFailed(who.name, who.user_id, provider.CanLogin(), provider.IsEnabled());
    Call(failure);
  } else {
    provider.Login(life_.Guard([this, who, success] {
      analytics_.AccountProviderLoginSuccess(who.name, who.user_id);
      Call(success);
    }),
                   std::move(failure), std::move(cancel));
  }
}

// Failure carries no code to the caller; the code goes only into the analytics event.
void SyncClient::GetAccount(SyncProviderType type, AccountFound success, TwoAccounts multipleAccounts, Action failure,
                            bool forced) {
  ISyncProvider& provider = Provider(type);
  const Who who = Identify(provider);
  if (!provider.IsLogged()) {
    analytics_.AccountProviderGetPlayerFailed(who.name, who.user_id, kNotLoggedInCode);
    Call(failure);
    return;
  }
  // Forced skips the local shortcut, so even a synced account is looked up through the provider.
  if (forced || !IsSynced(type)) {
    provider.GetPlayer(
        life_.Guard([success](const PlayerRecoveryInfo& account) {
          if (success) success(account);
        }),
        life_.Guard([this, who, multipleAccounts](const PlayerRecoveryInfo& one, const PlayerRecoveryInfo& two) {
          analytics_.AccountProviderGetPlayerMultipleAccounts(who.name, who.user_id, one, two);
          if (multipleAccounts) multipleAccounts(one, two);
        }),
        life_.Guard([this, who, failure](const std::string& code) {
          analytics_.AccountProviderGetPlayerFailed(who.name, who.user_id, code);
          Call(failure);
        }));
    return;
  }
  // When synced, the linked account is the one being played, so the answer is built from local
  // data without a request.
  const PlayerRecoveryInfo current(player_.Id(), player_.AccessToken(), playerCache_.Name(), playerCache_.Trophies());
  analytics_.AccountProviderGetPlayerSuccess(who.name, who.user_id, current);
  if (success) success(current);
}

void SyncClient::SyncAccount(SyncProviderType type, bool requestPrize, AccountFound conflict,
                             TwoAccounts multipleAccounts, NameSuccess success, NewLink successNewLink,
                             CodeFailure failure) {
  ISyncProvider& provider = Provider(type);
  const Who who = Identify(provider);
  provider.GetPlayer(
      life_.Guard([this, type, who, conflict, success](const PlayerRecoveryInfo& account) {
        // Evaluated when the answer arrives, and it compares service ids, not the found player's
        // id. With "fb-new" logged in and "linked-id" stored, any single found account is a
        // conflict.
        if (IsSynced(type)) {
          analytics_.AccountProviderGetPlayerSuccess(who.name, who.user_id, account);
          if (success) success(Provider(type).GetUserName());
        } else {
          analytics_.AccountProviderGetPlayerConflict(who.name, who.user_id, account);
          if (conflict) conflict(account);
        }
      }),
      life_.Guard([this, who, multipleAccounts](const PlayerRecoveryInfo& one, const PlayerRecoveryInfo& two) {
        analytics_.AccountProviderGetPlayerMultipleAccounts(who.name, who.user_id, one, two);
        if (multipleAccounts) multipleAccounts(one, two);
      }),
      life_.Guard([this, type, who, requestPrize, successNewLink, failure](const std::string& code) {
        // "400" in the code: no game account is linked to the service account yet.
        if (code.find("400") != std::string::npos) {
          // The text is searched, so "ZET-400" and "GC-400" both link while "ZET-404" falls
          // through to failure. No lookup failure is reported here, since a missing account is
          // what linking needs.
          Link(type, who, requestPrize, successNewLink, failure);
          return;
        }
        analytics_.AccountProviderGetPlayerFailed(who.name, who.user_id, code);
        if (failure) failure(code);
      }));
}

std::vector<MatchBag> SyncClient::ReadPendingBags(const core::Json& answer) {
  std::vector<MatchBag> bags;
  const core::Json chests = core::Get<core::Json>(answer, "pendingChests");
  if (!chests.is_array()) return bags;
  int32_t id = 0;
  // One unreadable element throws away the whole list, including bags already built, so a caller
  // sees all bags or none.
  for (const core::Json& chest : chests) {
    if (!chest.is_object()) throw core::JsonInvalidCastError("a pending chest is not an object");
    bags.emplace_back(id++, chest);
  }
  return bags;
}

void SyncClient::Link(SyncProviderType type, const Who& who, bool requestPrize, NewLink successNewLink,
                      CodeFailure failure) {
  ISyncProvider& provider = Provider(type);
  provider.SyncPlayer(
      player_.Id(), requestPrize, life_.Guard([this, type, who, successNewLink, failure](const core::Json& answer) {
        const std::string route = "the link of " + who.name;
        // Read before the event and the cache write, so an unreadable answer leaves both
        // untouched.
        std::optional<std::vector<MatchBag>> bags = TryRead(route, [&] { return ReadPendingBags(answer); });
        // An empty optional means the read failed; an empty vector is a valid link without bags
        // and continues below.
        if (!bags) {
          if (failure) failure(std::string(protocol::VeskelCodes::Internal));
          return;
        }
        ISyncProvider& linked = Provider(type);
        analytics_.AccountProviderNewLink(who.name, who.user_id);
        // Stores the provider's logged-in id, not who.user_id, because IsSynced compares against
        // GetLoggedId. The cache is updated before the callback, so the caller already sees the
        // new link.
        playerCache_.SetSyncProviderId(type, linked.GetLoggedId());
        if (successNewLink) successNewLink(linked.GetUserName(), *bags);
      }),
      life_.Guard([failure](const std::string& code) {
        if (failure) failure(code);
      }));
}

void SyncClient::RecoverAccount(SyncProviderType, const std::string& playerId, const std::string& accessToken) {
  // Storing an empty id or token would lose the device's account.
  if (playerId.empty() || accessToken.empty()) {
    core::Logger::LogError("A recovered account without its id or token is not stored");
    return;
  }
  // Save takes the token first and the id second, the reverse of this method. Both are strings, so
  // a swap would still compile.
  player_.Save(accessToken, playerId);
}

void SyncClient::RecoverAccount(SyncProviderType type, const PlayerRecoveryInfo& account) {
  RecoverAccount(type, account.PlayerId(), account.AccessToken());
}

void SyncClient::Logout(SyncProviderType type) {
  ISyncProvider& provider = Provider(type);
  const Who who = Identify(provider);
  // The user is identified and reported before the provider logs out, while the sign-in can still
  // name it.
  analytics_.AccountProviderLogout(who.name, who.user_id);
  provider.Logout();
}

void SyncClient::ForceRecoverAccount(SyncProviderType type, AccountFound success, TwoAccounts multipleAccounts,
                                     Action cancel, Action failure, Action unableToLogin) {
  ISyncProvider& provider = Provider(type);
  const Who who = Identify(provider);
  // Either an existing sign-in or the ability to log in is enough to go on. Login is then called
  // even for a provider that is already logged in.
  if (!provider.IsLogged() && !provider.CanLogin()) {
    analytics_.AccountProviderLoginFailed(who.name, who.user_id, provider.CanLogin(), provider.IsEnabled());
    Call(unableToLogin);
    return;
  }
  provider.Login(life_.Guard([this, type, who, success, multipleAccounts, failure] {
    Provider(type).GetPlayer(life_.Guard([this, type, who, success, failure](const PlayerRecoveryInfo& account) {
      // Checked here as well because RecoverAccount returns nothing when it refuses an account;
      // without this, success would be reported for an account that was not stored.
      if (account.PlayerId().empty() || account.AccessToken().empty()) {
        analytics_.AccountProviderGetPlayerFailed(who.name, who.user_id, std::string(protocol::VeskelCodes::Internal));
        Call(failure);
        return;
      }
      // Stored before success is called, so a caller that restarts the game from there picks up
      // the new account.
      RecoverAccount(type, account);
      analytics_.AccountProviderGetPlayerSuccess(who.name, who.user_id, account);
      if (success) success(account);
    }),
                             life_.Guard([this, who, multipleAccounts](const PlayerRecoveryInfo& one,
                                                                       const PlayerRecoveryInfo& two) {
                               analytics_.AccountProviderGetPlayerMultipleAccounts(who.name, who.user_id, one, two);
                               if (multipleAccounts) multipleAccounts(one, two);
                             }),
                             life_.Guard([this, who, failure](const std::string& code) {
                               analytics_.AccountProviderGetPlayerFailed(who.name, who.user_id, code);
                               Call(failure);
                             }));
  }),
                 failure, std::move(cancel));
}

}  // namespace metagame
