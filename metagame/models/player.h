#pragma once

// Player is the account the device keeps for one backend environment: the
// player id and the access token. The id lives in the stored preferences, the
// token and the list of every token saved for the environment only in the
// protected store, all under keys that carry the environment. A token that an
// older install left in the plain preferences moves to the protected store on
// its first read and is deleted from the preferences. No token reaches a log
// or a text form. Main thread only.

#include <string>
#include <vector>

#include "platform/engine/preferences.h"
#include "platform/native/protected_store.h"

namespace metagame {

// The two stores an account is kept in; both outlive every user.
struct AccountStorage {
  engine::Preferences& preferences;
  native::IProtectedStore& protected_store;
};

class Player {
 public:
  // Reads the stored token and id of `env` (each empty when absent).
  Player(AccountStorage storage, std::string env);
  // Keeps the values; touches no storage.
  Player(AccountStorage storage, std::string env, std::string access_token, std::string id);

  static std::string AccessTokenKey(const std::string& env) { return env + "_accessToken"; }
  static std::string IdKey(const std::string& env) { return env + "_playerId"; }
  static std::string UsedAccountsKey(const std::string& env) { return env + "_used_accounts"; }

  // Empty when none is stored.
  const std::string& AccessToken() const { return access_token_; }
  const std::string& Id() const { return id_; }
  const std::string& Env() const { return env_; }
  bool HasServerAccount() const { return !id_.empty(); }

  // Takes the values and stores them (SaveAccount).
  void Save(std::string access_token, std::string id);
  // Forgets the stored account; the token and id in memory stay, so
  // HasServerAccount answers from them until a new Player is built.
  void Clear();

  // Writes token and id and flushes both stores, then appends the token to
  // the used-token list.
  static void SaveAccount(AccountStorage storage, const std::string& env, const std::string& access_token,
                          const std::string& id);
  // Deletes the token and id keys (a token left in the preferences too) and
  // flushes.
  static void ClearAccount(AccountStorage storage, const std::string& env);
  // The stored list split at every comma; a never-written list is one empty
  // entry.
  static std::vector<std::string> LoadUsedAccounts(AccountStorage storage, const std::string& env);
  // Stores the entries joined with commas and flushes.
  static void SaveUsedAccounts(AccountStorage storage, const std::string& env,
                               const std::vector<std::string>& accounts);

 private:
  // Fixed after construction.
  AccountStorage storage_;
  const std::string env_;
  // Frame-loop state.
  std::string access_token_;
  std::string id_;
};

}  // namespace metagame
