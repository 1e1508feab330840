/*
 * Names credential states, gives each world its sign-in SDK, and lets tests answer waiting desktop
 * calls in the order they were made.
 */
#include "platform/native/apple_sign_in_sdk.h"

#include <cassert>
#include <utility>

#include "platform/native/bridge_slot.h"

namespace native {

std::string AppleCredentialStateName(AppleCredentialState state) {
  switch (state) {
    case AppleCredentialState::Revoked:
      return "Revoked";
    case AppleCredentialState::Authorized:
      return "Authorized";
    case AppleCredentialState::NotFound:
      return "NotFound";
  }
  // Reached only by a value outside the enum, so 7 gives "7".
  return std::to_string(static_cast<int32_t>(state));
}

// The callback leaves the queue before it runs, so a Login made inside it waits for its own
// answer. An empty callback still counts as answered.
bool DesktopAppleSignInSdk::AnswerLogin(const AppleIdCredential& credential, const std::string& error) {
  if (logins_.empty()) return false;
  AppleLoginCallback callback = std::move(logins_.front());
  logins_.pop_front();
  if (callback) callback(credential, error);
  return true;
}

// State queries have their own queue, so they can be answered before or after any login.
bool DesktopAppleSignInSdk::AnswerCredentialState(AppleCredentialState state, const std::string& error) {
  if (states_.empty()) return false;
  AppleCredentialStateCallback callback = std::move(states_.front());
  states_.pop_front();
  if (callback) callback(state, error);
  return true;
}

IAppleSignInSdk& AppleSignInSdkOf(engine::World& world) {
  return *BridgeOf<IAppleSignInSdk>(world, [] { return std::make_shared<DesktopAppleSignInSdk>(); });
}

void InstallAppleSignInSdk(engine::World& world, std::shared_ptr<IAppleSignInSdk> sdk) {
  assert(sdk);
  InstallBridge(world, std::move(sdk));
}

}  // namespace native
