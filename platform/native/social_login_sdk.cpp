/*
 * Answers queued login and graph requests by hand, oldest first, and binds one SDK to a world.
 */
#include "platform/native/social_login_sdk.h"

#include <cassert>
#include <utility>

#include "platform/native/bridge_slot.h"

namespace native {

bool DesktopSocialLoginSdk::AnswerLogin(const std::optional<SocialLoginResult>& result,
                                        std::optional<SocialAccessToken> logged_in_token) {
  if (logins_.empty()) return false;
  // The callback leaves the queue before it runs, so one that starts another login adds a new
  // entry and can't be answered twice.
  SocialLoginCallback callback = std::move(logins_.front());
  logins_.pop_front();
  // Set before the callback, which may already ask for the token; without a new one, the old token
  // stays.
  if (logged_in_token) token = std::move(logged_in_token);
  if (callback) callback(result);
  return true;
}

bool DesktopSocialLoginSdk::AnswerGraph(const SocialGraphResult& result) {
  if (graphs_.empty()) return false;
  SocialGraphCallback callback = std::move(graphs_.front());
  graphs_.pop_front();
  if (callback) callback(result);
  return true;
}

ISocialLoginSdk& SocialLoginSdkOf(engine::World& world) {
  return *BridgeOf<ISocialLoginSdk>(world, [] { return std::make_shared<DesktopSocialLoginSdk>(); });
}

void InstallSocialLoginSdk(engine::World& world, std::shared_ptr<ISocialLoginSdk> sdk) {
  assert(sdk);
  InstallBridge(world, std::move(sdk));
}

}  // namespace native
