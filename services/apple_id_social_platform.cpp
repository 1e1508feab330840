/*
 * Signs one local user per world in through the Apple SDK and keeps the identity token in the
 * protected store. Requests meet in InternalAuthenticate, which logs in when no user id is set and
 * otherwise checks the credential first, logging in again if it fails. The user id is the shared
 * state: SDK answers set or clear it, and results are derived from it. The user's own Authenticate
 * methods add the removal of the stored token on failure.
 */
#include "services/apple_id_social_platform.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/native/apple_sign_in_sdk.h"
#include "platform/native/protected_store.h"
#include "services/framework/text_parsing.h"

namespace services {

namespace {

bool IsBlank(const std::string& text) { return TrimText(text).empty(); }

// Held by pointer, so the platform stays at one address; its local user and pending SDK callbacks
// refer back to it.
struct AppleIdStatics {
  std::unique_ptr<AppleIdSocialPlatform> instance;
};

}  // namespace

bool AppleIdLocalUser::authenticated() const { return !IsBlank(id()); }

void AppleIdLocalUser::Authenticate(std::function<void(bool)> callback) {
  _socialPlatform.Authenticate(*this, [this, callback = std::move(callback)](bool success) {
    // Runs before the caller's callback, which therefore finds the stored token already deleted.
    if (!success) DeleteStoredToken();
    if (callback) callback(success);
  });
}

void AppleIdLocalUser::Authenticate(std::function<void(bool, const std::string&)> callback) {
  _socialPlatform.InternalAuthenticate([this, callback = std::move(callback)](bool success, const std::string& text) {
    if (!success) DeleteStoredToken();
    if (callback) callback(success, text);
  });
}

void AppleIdLocalUser::LoadFriends(std::function<void(bool)> callback) {
  if (callback) callback(false);
}

std::string AppleIdLocalUser::Token() {
  // The store is asked only when a user id is set and no token is held. If nothing is stored, the
  // token stays empty and the next call asks again.
  if (!IsBlank(id()) && IsBlank(_token)) {
    if (std::optional<std::string> stored = native::ProtectedStoreOf(world_).GetString(appleIdTokenKey)) {
      _token = std::move(*stored);
    }
  }
  return _token;
}

void AppleIdLocalUser::SetToken(std::string token) {
  _token = std::move(token);
  native::IProtectedStore& store = native::ProtectedStoreOf(world_);
  store.SetString(appleIdTokenKey, _token);
  store.Flush();
}

void AppleIdLocalUser::DeleteStoredToken() {
  native::IProtectedStore& store = native::ProtectedStoreOf(world_);
  // With nothing stored, neither the delete nor the flush is made.
  if (!store.GetString(appleIdTokenKey)) return;
  store.DeleteKey(appleIdTokenKey);
  store.Flush();
}

AppleIdSocialPlatform& AppleIdSocialPlatform::Instance(engine::World& world) {
  AppleIdStatics& statics = world.PerWorld<AppleIdStatics>();
  if (!statics.instance) statics.instance = std::make_unique<AppleIdSocialPlatform>(world);
  return *statics.instance;
}

// The local user receives a reference to a platform still under construction; its constructor
// merely keeps it and calls nothing on it.
AppleIdSocialPlatform::AppleIdSocialPlatform(engine::World& world) : world_(world), _localuser(world, *this) {}

// The user passed in is ignored: the platform signs in its own local user.
void AppleIdSocialPlatform::Authenticate(engine::ILocalUser& /*user*/,
                                         std::function<void(bool, const std::string&)> callback) {
  InternalAuthenticate(std::move(callback));
}

void AppleIdSocialPlatform::Authenticate(engine::ILocalUser& /*user*/, std::function<void(bool)> callback) {
  InternalAuthenticate([callback = std::move(callback)](bool success, const std::string&) {
    if (callback) callback(success);
  });
}

void AppleIdSocialPlatform::InternalAuthenticate(Result callback) {
  if (!_localuser.authenticated()) {
    Login(std::move(callback));
    return;
  }
  // The lambda is mutable so that the callback can be moved on into Login; in a const lambda the
  // move would become a copy.
  CheckAppleIdCredential([this, callback = std::move(callback)](bool valid) mutable {
    if (!valid) {
      Login(std::move(callback));
    } else if (callback) {
      callback(true, "already authenticated");
    }
  });
}

void AppleIdSocialPlatform::CheckAppleIdCredential(std::function<void(bool)> callback) {
  if (!_localuser.authenticated()) {
    if (callback) callback(false);
    return;
  }
  native::AppleSignInSdkOf(world_).GetCredentialState(
      _localuser.id(),
      [this, callback = std::move(callback)](native::AppleCredentialState state, const std::string& error) {
        // An error text outranks the state: even with Authorized beside it, the user id is
        // cleared.
        if (!IsBlank(error)) {
          world_.GetConsole().LogError(error);
          SetUserId(std::nullopt);
        } else if (state != native::AppleCredentialState::Authorized) {
          world_.GetConsole().LogError("Apple ID User Credential not valid. State: " +
                                       native::AppleCredentialStateName(state));
          SetUserId(std::nullopt);
        }
        // Answers from the user id as it stands now: the branches above cleared it and give false,
        // while an authorised credential left it in place and gives true.
        if (callback) callback(_localuser.authenticated());
      });
}

void AppleIdSocialPlatform::Login(Result callback) {
  native::AppleSignInSdkOf(world_).Login(
      [this, callback = std::move(callback)](const native::AppleIdCredential& credential, const std::string& error) {
        if (error.empty()) {
          SetUserId(credential.user_id);
          _localuser.SetUserName(credential.display_name);
          // Also writes the token to the protected store, before the callback below runs.
          _localuser.SetToken(credential.identity_token);
        } else {
          world_.GetConsole().LogError(error);
          SetUserId(std::nullopt);
        }
        // Success means that a non-blank user id is set, so a login without an error but with a
        // blank id reports false with an empty message.
        if (callback) callback(_localuser.authenticated(), error);
      });
}

}  // namespace services
