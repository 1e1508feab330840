#pragma once

// ISocialLoginSdk is the outside social SDK the social sign-in provider
// wraps: whether a user is logged in, the current access token (its text and
// user id), a login that asks for read permissions, log-out, and GET
// requests on the social graph. A login answers once with its result, or with
// none when the SDK gave none; a graph request answers once. The token is a credential:
// callers never log it.
//
// DesktopSocialLoginSdk stands in where there is no SDK: nobody is logged in
// until a test says so, and every login and graph request waits for the
// test's answer (AnswerLogin, AnswerGraph). Frame-loop only.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace native {

struct SocialAccessToken {
  std::string token;
  std::string user_id;
};

struct SocialLoginResult {
  // Empty when there was no error.
  std::string error;
  bool cancelled = false;
  std::string raw_result;
};

struct SocialGraphResult {
  // Empty when there was no error.
  std::string error;
  std::string raw_result;
};

using SocialLoginCallback = std::function<void(const std::optional<SocialLoginResult>& result)>;
using SocialGraphCallback = std::function<void(const SocialGraphResult& result)>;

class ISocialLoginSdk {
 public:
  virtual ~ISocialLoginSdk() = default;
  virtual bool IsLoggedIn() = 0;
  // None when nobody is logged in.
  virtual std::optional<SocialAccessToken> CurrentAccessToken() = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialLoginCallback callback) = 0;
  virtual void GraphGet(const std::string& query, SocialGraphCallback callback) = 0;
  // Forgets the logged-in user and the token.
  virtual void LogOut() = 0;
};

class DesktopSocialLoginSdk final : public ISocialLoginSdk {
 public:
  bool IsLoggedIn() override { return token.has_value(); }
  std::optional<SocialAccessToken> CurrentAccessToken() override { return token; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialLoginCallback callback) override {
    login_permissions.push_back(permissions);
    logins_.push_back(std::move(callback));
  }
  void GraphGet(const std::string& query, SocialGraphCallback callback) override {
    graph_queries.push_back(query);
    graphs_.push_back(std::move(callback));
  }
  void LogOut() override {
    token.reset();
    ++logouts;
  }

  // Test hooks: answer the oldest waiting request; false when none waits.
  // `logged_in_token`, when given, is the token in force before the answer arrives.
  bool AnswerLogin(const std::optional<SocialLoginResult>& result,
                   std::optional<SocialAccessToken> logged_in_token = std::nullopt);
  bool AnswerGraph(const SocialGraphResult& result);

  std::optional<SocialAccessToken> token;
  std::vector<std::vector<std::string>> login_permissions;
  std::vector<std::string> graph_queries;
  int logouts = 0;

 private:
  std::deque<SocialLoginCallback> logins_;
  std::deque<SocialGraphCallback> graphs_;
};

// The world's SDK: a desktop one unless another was installed.
ISocialLoginSdk& SocialLoginSdkOf(engine::World& world);
// REQUIRES: sdk is not null.
void InstallSocialLoginSdk(engine::World& world, std::shared_ptr<ISocialLoginSdk> sdk);

}  // namespace native
