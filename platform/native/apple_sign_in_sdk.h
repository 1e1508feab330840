#pragma once

// IAppleSignInSdk is the outside Apple sign-in SDK the Apple ID provider
// wraps: a login that answers once with the credential (user id, display
// name, identity token) or an error text, and the credential-state query of
// a user id. The identity token is a credential: callers keep it in the
// protected store and never log it.
//
// DesktopAppleSignInSdk stands in where there is no SDK: every call waits
// for the test's answer (AnswerLogin, AnswerCredentialState). Frame-loop
// only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace native {

struct AppleIdCredential {
  std::string user_id;
  std::string display_name;
  std::string identity_token;
};

enum class AppleCredentialState : int32_t { Revoked = 0, Authorized = 1, NotFound = 2 };

// The state's name ("Revoked", "Authorized", "NotFound"), or its number for another value.
std::string AppleCredentialStateName(AppleCredentialState state);

// `error` is empty on success.
using AppleLoginCallback = std::function<void(const AppleIdCredential& credential, const std::string& error)>;
using AppleCredentialStateCallback = std::function<void(AppleCredentialState state, const std::string& error)>;

class IAppleSignInSdk {
 public:
  virtual ~IAppleSignInSdk() = default;
  virtual void Login(AppleLoginCallback callback) = 0;
  virtual void GetCredentialState(const std::string& user_id, AppleCredentialStateCallback callback) = 0;
};

class DesktopAppleSignInSdk final : public IAppleSignInSdk {
 public:
  void Login(AppleLoginCallback callback) override { logins_.push_back(std::move(callback)); }
  void GetCredentialState(const std::string& user_id, AppleCredentialStateCallback callback) override {
    state_queries.push_back(user_id);
    states_.push_back(std::move(callback));
  }

  // Test hooks: answer the oldest waiting call; false when none waits.
  bool AnswerLogin(const AppleIdCredential& credential, const std::string& error = "");
  bool AnswerCredentialState(AppleCredentialState state, const std::string& error = "");
  size_t WaitingLogins() const { return logins_.size(); }

  std::vector<std::string> state_queries;

 private:
  std::deque<AppleLoginCallback> logins_;
  std::deque<AppleCredentialStateCallback> states_;
};

// The world's SDK: a desktop one unless another was installed.
IAppleSignInSdk& AppleSignInSdkOf(engine::World& world);
// REQUIRES: sdk is not null.
void InstallAppleSignInSdk(engine::World& world, std::shared_ptr<IAppleSignInSdk> sdk);

}  // namespace native
