#pragma once

// IGamesServicesSdk is the outside games-services SDK the platform sign-in
// provider wraps: its set-up with a client configuration and its activation
// as the app's social platform, its local user (an engine local user with an e-mail
// address), authentication of that user (silently or with the SDK's screen)
// answered once with success and a message, the signed-in user's id token
// (a credential: never logged) and sign-out.
//
// DesktopGamesServicesSdk stands in where there is no SDK: its user starts
// signed out, every authentication waits for the test's answer
// (AnswerAuthentication), and every call is recorded. Frame-loop only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/social_platform.h"

namespace engine {
class World;
}

namespace native {

class GamesServicesLocalUser : public engine::ILocalUser {
 public:
  virtual std::string Email() const = 0;
};

using GamesServicesAuthCallback = std::function<void(bool succeeded, const std::string& message)>;

// What the app asks of the service when it starts it.
struct GamesServicesClientConfiguration {
  bool RequestIdToken = false;
  bool RequestEmail = false;
};

class IGamesServicesSdk {
 public:
  virtual ~IGamesServicesSdk() = default;
  virtual void InitializeInstance(const GamesServicesClientConfiguration& configuration) = 0;
  // Makes the service the app's social platform.
  virtual void Activate() = 0;
  virtual std::shared_ptr<GamesServicesLocalUser> LocalUser() = 0;
  virtual void Authenticate(bool silent, GamesServicesAuthCallback callback) = 0;
  virtual std::string GetIdToken() = 0;
  virtual void SignOut() = 0;
};

class DesktopGamesServicesSdk final : public IGamesServicesSdk {
 public:
  DesktopGamesServicesSdk();

  void InitializeInstance(const GamesServicesClientConfiguration& configuration) override;
  void Activate() override;
  std::shared_ptr<GamesServicesLocalUser> LocalUser() override;
  void Authenticate(bool silent, GamesServicesAuthCallback callback) override;
  // The token while signed in, else "".
  std::string GetIdToken() override;
  void SignOut() override;

  // Test hooks.
  // Answers the oldest waiting authentication; success signs the user in as `id`. False when none
  // waits.
  bool AnswerAuthentication(bool succeeded, const std::string& message, const std::string& id = "gp-user");

  std::string id_token;
  std::string email;
  // "silent" or "interactive" for each authentication, "signout" for each sign-out, "initialize" with
  // " id-token" and " email" as asked, and "activate", in order.
  std::vector<std::string> calls;

 private:
  class User;
  std::shared_ptr<User> user_;
  std::deque<GamesServicesAuthCallback> pending_;
};

// The world's SDK: a desktop one unless another was installed.
IGamesServicesSdk& GamesServicesSdkOf(engine::World& world);
// REQUIRES: sdk is not null.
void InstallGamesServicesSdk(engine::World& world, std::shared_ptr<IGamesServicesSdk> sdk);

}  // namespace native
