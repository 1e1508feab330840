/*
 * Keeps one account per environment across two stores: the token and the used-token list go
 * through ReadProtected and WriteProtected, the id straight to the preferences. The instance
 * methods pass their stores and environment to the static ones, which do the storage work and the
 * flushing.
 */
#include "metagame/models/player.h"

namespace metagame {

namespace {

// The protected value under `key`; a value found only in the plain
// preferences moves over first. It leaves the preferences only once the
// protected store holds it, so a failed write loses nothing.
std::string ReadProtected(AccountStorage storage, const std::string& key) {
  // A protected value wins; the plain preferences are not even looked at then.
  if (auto value = storage.protected_store.GetString(key)) return *value;
  if (!storage.preferences.HasKey(key)) return "";
  std::string value = storage.preferences.GetString(key);
  storage.protected_store.SetString(key, value);
  // If the flush fails, the plain copy stays and the caller still gets the value.
  if (storage.protected_store.Flush()) {
    storage.preferences.DeleteKey(key);
    storage.preferences.Save();
  }
  return value;
}

// Flushes neither store; the caller must do so after its last write.
void WriteProtected(AccountStorage storage, const std::string& key, std::string value) {
  storage.protected_store.SetString(key, std::move(value));
  // Never leave a stale copy in the plain preferences.
  storage.preferences.DeleteKey(key);
}

}  // namespace

// Passes env as a copy, since the other arguments read it too and argument evaluation order is not
// fixed.
Player::Player(AccountStorage storage, std::string env)
    : Player(storage, env, ReadProtected(storage, AccessTokenKey(env)), storage.preferences.GetString(IdKey(env))) {}

Player::Player(AccountStorage storage, std::string env, std::string access_token, std::string id)
    : storage_(storage), env_(std::move(env)), access_token_(std::move(access_token)), id_(std::move(id)) {}

void Player::Save(std::string access_token, std::string id) {
  access_token_ = std::move(access_token);
  id_ = std::move(id);
  SaveAccount(storage_, env_, access_token_, id_);
}

void Player::Clear() { ClearAccount(storage_, env_); }

void Player::SaveAccount(AccountStorage storage, const std::string& env, const std::string& access_token,
                         const std::string& id) {
  WriteProtected(storage, AccessTokenKey(env), access_token);
  storage.preferences.SetString(IdKey(env), id);
  storage.protected_store.Flush();
  storage.preferences.Save();
  // The first token "t1" joins the single empty entry of an unwritten list, so the stored text
  // becomes ",t1". A token saved twice is listed twice.
  std::vector<std::string> accounts = LoadUsedAccounts(storage, env);
  accounts.push_back(access_token);
  SaveUsedAccounts(storage, env, accounts);
}

void Player::ClearAccount(AccountStorage storage, const std::string& env) {
  storage.protected_store.DeleteKey(AccessTokenKey(env));
  // A token left here would be moved back into the protected store by the next read. The
  // used-token list is not deleted.
  storage.preferences.DeleteKey(AccessTokenKey(env));
  storage.preferences.DeleteKey(IdKey(env));
  storage.protected_store.Flush();
  storage.preferences.Save();
}

std::vector<std::string> Player::LoadUsedAccounts(AccountStorage storage, const std::string& env) {
  const std::string text = ReadProtected(storage, UsedAccountsKey(env));
  std::vector<std::string> accounts;
  size_t start = 0;
  // Empty pieces are kept: "a,,b" gives "a", "" and "b".
  while (true) {
    const size_t comma = text.find(',', start);
    accounts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return accounts;
}

void Player::SaveUsedAccounts(AccountStorage storage, const std::string& env,
                              const std::vector<std::string>& accounts) {
  std::string text;
  for (size_t i = 0; i < accounts.size(); ++i) {
    // Nothing is escaped, so an entry that holds a comma reads back as two.
    if (i > 0) text += ',';
    text += accounts[i];
  }
  WriteProtected(storage, UsedAccountsKey(env), std::move(text));
  storage.protected_store.Flush();
  storage.preferences.Save();
}

}  // namespace metagame
