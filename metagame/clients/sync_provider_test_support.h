/*
 * In-process doubles whose outcomes a test picks by writing public fields before, or between,
 * calls from the code under test. Most answers come back inside the call itself; authentication is
 * the exception, as its callbacks wait in a queue until the test releases them. The scripted
 * provider owns one local user and shares it with its platform wrapper, so a change to that user
 * shows through both. The provider and the analytics record each append to a string log, which the
 * test drains to check what happened and in which order.
 */
#pragma once

// Shared by the sign-in provider, account sync and friends tests: the debug
// switches, a pending bag, a local user and a Game Center wrapper that tests
// answer by hand, a scripted provider, and a recording of the account-sync
// analytics operations ("Name:provider user-id detail").

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "metagame/clients/i_sync_provider.h"
#include "services/game_center_social_platform.h"
#include "telemetry/analytics_interface/null_analytics.h"

namespace metagame::testing {

// A release configuration whose two debug switches tests set.
class SwitchedRuntime final : public core::ReleaseRuntimeConfiguration {
 public:
  // Both switches read their field on every call, so a test may flip one after the object has been
  // handed over.
  bool ForceAccountSyncError() const override { return force_error; }
  bool GlobalFriends() const override { return global_friends; }
  bool force_error = false;
  bool global_friends = false;
};

// A pending bag of a link answer.
inline core::Json PendingChest(const std::string& type) {
  // Only the type varies, so two calls with the same type give equal objects that a test can
  // compare whole.
  return {{"occupied", true}, {"todaySpeedUpCount", 0}, {"tour", "tour_1"}, {"lockedUntil", "2026-01-01T00:00:00Z"},
          {"subType", type},  {"isNew", true},          {"speedUpCount", 0}};
}

// A signed-in user whose authentications wait for AnswerAuthentication.
class FakeLocalUser final : public engine::ILocalUser {
 public:
  std::string userName() const override { return name; }
  std::string id() const override { return user_id; }
  bool isFriend() const override { return false; }
  engine::UserState state() const override { return engine::UserState::Online; }
  std::shared_ptr<const engine::Texture> image() const override { return nullptr; }
  // The callback is stored and not run, so authenticated() keeps its value until the test answers.
  // It must not be empty, because the answer calls it unchecked.
  void Authenticate(std::function<void(bool)> callback) override { pending.push_back(std::move(callback)); }
  void Authenticate(std::function<void(bool, const std::string&)> callback) override {
    // Wrapped to fit the same queue, so callbacks of both overloads are answered in the order they
    // came. The message is empty even when the answer is false.
    pending.push_back([callback](bool ok) { callback(ok, ""); });
  }
  // Fails at once and does not go through the pending queue.
  void LoadFriends(std::function<void(bool)> callback) override { callback(false); }
  engine::UserProfiles friends() const override { return {}; }
  bool authenticated() const override { return signed_in; }
  bool underage() const override { return false; }

  // Answers the oldest waiting authentication; with two waiting, the second stays for the next
  // call. REQUIRES: pending is not empty.
  void AnswerAuthentication(bool ok) {
    // The callback leaves the queue before it runs, since it may call Authenticate again and so
    // change the vector.
    auto callback = std::move(pending.front());
    pending.erase(pending.begin());
    // Set before the callback runs, so code inside it already sees the new state. A false answer
    // also signs out a user who was signed in.
    signed_in = ok;
    callback(ok);
  }

  std::string user_id = "G:local";
  std::string name = "Centre";
  bool signed_in = false;
  std::vector<std::function<void(bool)>> pending;
};

// A Game Center wrapper with a local user whose tokens come from `token` at once.
class FakeGameCenterPlatform final : public services::GameCenterSocialPlatform {
 public:
  explicit FakeGameCenterPlatform(std::shared_ptr<FakeLocalUser> user) : user_(std::move(user)) {}
  // The pointer is borrowed; it stays valid as long as the platform, which shares ownership of the
  // user.
  engine::ILocalUser* localUser() override { return user_.get(); }
  // Only counted: the user's signed_in does not change and no authentication is queued.
  void LoginSilently() override { ++silent_logins; }
  // Runs inside the call with the token held at that moment, so a test sets the token first. The
  // callback must not be empty.
  void RequestToken(std::function<void(const std::string&)> callback) override { callback(token); }

  std::string token = "gc-token";
  int silent_logins = 0;

 private:
  std::shared_ptr<FakeLocalUser> user_;
};

// A provider whose answers the test scripts: each operation records a call and
// answers at once by the current script (a route's answer by `found`, `two`
// or `code`; a login by `login`).
class ScriptedSyncProvider final : public ISyncProvider {
 public:
  ScriptedSyncProvider(SyncProviderType type, std::string name) : type_(type), name_(std::move(name)) {
    // The name "abc" gives the social id "abc-social", which differs from the default logged_id,
    // so a mix-up of the two ids shows in a test.
    user->user_id = name_ + "-social";
  }

  SyncProviderType Type() const override { return type_; }
  engine::ISocialPlatform* GetSocialPlatform() override { return &platform; }
  // Signing out hides the id but does not erase it: the same logged_id is back once logged is true
  // again.
  std::string GetLoggedId() override { return logged ? logged_id : ""; }
  void Login(Action success, Action failure, Action cancel) override {
    calls.push_back("Login");
    // Any word other than "success" and "cancel" picks failure. That includes "silence", whose
    // callback is then held back below.
    const Action& outcome = login == "success" ? success : login == "cancel" ? cancel : failure;
    // Set before the callback, which may ask IsLogged. The other outcomes leave the flag alone, so
    // after a failed login it is still true unless the test cleared it first.
    if (login == "success") logged = true;
    if (login != "silence" && outcome) outcome();
  }
  void Logout() override {
    calls.push_back("Logout");
    logged = false;
  }
  // Shares can_login with CanLogin, so the two answers change together.
  bool CanLogout() override { return can_login; }
  bool CanLogin() override { return can_login; }
  bool IsLogged() override { return logged; }
  bool IsEnabled() override { return enabled; }
  bool IsFriendProvider() override { return type_ == SyncProviderType::Facebook; }
  void GetPlayer(AccountFound success, TwoAccounts multipleAccounts, CodeFailure failure) override {
    calls.push_back("GetPlayer");
    // The size of found selects the answer: one account is a success, two are handed over in their
    // order, none is a failure, and three or more call nothing. Each line reads the size again, so
    // a callback must leave found unchanged.
    if (found.size() == 1 && success) success(found[0]);
    if (found.size() == 2 && multipleAccounts) multipleAccounts(found[0], found[1]);
    if (found.empty() && failure) failure(code);
  }
  void SyncPlayer(const std::string& playerId, bool requestPrize, LinkSuccess success, CodeFailure failure) override {
    // Player "p1" is logged as "SyncPlayer p1 prize" when a prize is requested, else as
    // "SyncPlayer p1". It is logged before the answer, so calls made by the callback come after
    // it.
    calls.push_back("SyncPlayer " + playerId + (requestPrize ? " prize" : ""));
    if (link_code.empty()) {
      if (success) success(link_answer);
    } else if (failure) {
      failure(link_code);
    }
  }
  std::string GetProviderName() override { return name_; }
  std::string GetUserName() override { return name_ + " user"; }
  void Initialize() override { calls.push_back("Initialize"); }

  // Hands over the log and leaves it empty, so each check sees only the calls since the last one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // The provider starts signed in; a test of signing in has to clear this first.
  bool logged = true;
  bool can_login = true;
  bool enabled = true;
  std::string logged_id = "linked-id";
  // Login: "success", "failure", "cancel" or "silence".
  std::string login = "success";
  // GetPlayer: one or two accounts, else a failure with `code`.
  std::vector<metagame::PlayerRecoveryInfo> found;
  std::string code = "ZET-400";
  // SyncPlayer: success with `link_answer` unless `link_code` is set.
  core::Json link_answer = core::Json::object();
  std::string link_code;
  std::vector<std::string> calls;
  // Must stay declared before platform, whose initializer copies this pointer. Change the user
  // through the pointer: assigning a new one here would leave the platform with the old user.
  std::shared_ptr<FakeLocalUser> user = std::make_shared<FakeLocalUser>();
  FakeGameCenterPlatform platform{user};

 private:
  SyncProviderType type_;
  std::string name_;
};

// The account-sync operations, in order.
class AccountAnalyticsRecord final : public telemetry::NullAnalytics {
 public:
  void AccountProviderLoginSuccess(const std::string& provider, const std::string& user) override {
    Add("LoginSuccess", provider, user, "");
  }
  void AccountProviderLoginFailed(const std::string& provider, const std::string& user, bool can_login,
                                  bool is_enabled) override {
    // For example "LoginFailed:p u canLogin disabled". The std::string makes the first operand a
    // string, since two literals cannot be joined with +.
    Add("LoginFailed", provider, user,
        std::string(can_login ? "canLogin" : "cannotLogin") + (is_enabled ? " enabled" : " disabled"));
  }
  void AccountProviderLogout(const std::string& provider, const std::string& user) override {
    Add("Logout", provider, user, "");
  }
  void AccountProviderGetPlayerSuccess(const std::string& provider, const std::string& user,
                                       const metagame::PlayerRecoveryInfo& account) override {
    Add("GetPlayerSuccess", provider, user, account.PlayerId());
  }
  void AccountProviderGetPlayerConflict(const std::string& provider, const std::string& user,
                                        const metagame::PlayerRecoveryInfo& account) override {
    Add("GetPlayerConflict", provider, user, account.PlayerId());
  }
  void AccountProviderGetPlayerMultipleAccounts(const std::string& provider, const std::string& user,
                                                const metagame::PlayerRecoveryInfo& one,
                                                const metagame::PlayerRecoveryInfo& two) override {
    // The ids keep the order of the arguments, so swapped accounts give a different entry.
    Add("GetPlayerMultipleAccounts", provider, user, one.PlayerId() + "," + two.PlayerId());
  }
  void AccountProviderGetPlayerFailed(const std::string& provider, const std::string& user,
                                      const std::string& code) override {
    Add("GetPlayerFailed", provider, user, code);
  }
  void AccountProviderNewLink(const std::string& provider, const std::string& user) override {
    Add("NewLink", provider, user, "");
  }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;

 private:
  // Without a detail there is no trailing space: "Logout", "p" and "u" give "Logout:p u".
  void Add(const std::string& name, const std::string& provider, const std::string& user, const std::string& detail) {
    calls.push_back(name + ":" + provider + " " + user + (detail.empty() ? "" : " " + detail));
  }
};

}  // namespace metagame::testing
