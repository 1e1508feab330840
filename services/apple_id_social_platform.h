#pragma once

// The Apple ID sign-in provider over the world's Apple sign-in SDK
// (platform/native/apple_sign_in_sdk.h): one shared instance per world with
// one local user. A login takes the user id, display name and identity
// token; a credential check clears the user id when the credential is no
// longer authorised. The identity token is a credential: it is kept in the
// world's protected store (native::ProtectedStoreOf) under
// AppleIdLocalUser::appleIdTokenKey, never in the plain preferences and never
// in a log. Every operation of the interface other than its local user and
// Authenticate raises engine::NotImplementedError. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/social_platform_base.h"

namespace engine {
class World;
}

namespace services {

class AppleIdSocialPlatform;

class AppleIdLocalUser final : public engine::ILocalUser {
 public:
  static constexpr const char* appleIdTokenKey = "AppleIdToken";

  AppleIdLocalUser(engine::World& world, AppleIdSocialPlatform& platform) : world_(world), _socialPlatform(platform) {}

  std::string userName() const override { return userName_; }
  std::string id() const override { return id_.value_or(""); }
  bool isFriend() const override { return false; }
  engine::UserState state() const override { return engine::UserState::Offline; }
  std::shared_ptr<const engine::Texture> image() const override { return nullptr; }
  engine::UserProfiles friends() const override { return {}; }
  bool underage() const override { return false; }
  // The id is not blank (none, empty or white space only).
  bool authenticated() const override;

  // The platform's Authenticate / InternalAuthenticate; a false result first deletes the stored
  // token.
  void Authenticate(std::function<void(bool)> callback) override;
  void Authenticate(std::function<void(bool, const std::string&)> callback) override;
  // Calls back (false).
  void LoadFriends(std::function<void(bool)> callback) override;

  // The identity token; read back from the protected store once a user id is set and none is held.
  std::string Token();
  // Keeps the token and stores it.
  void SetToken(std::string token);

  void SetId(std::optional<std::string> id) { id_ = std::move(id); }
  void SetUserName(std::string name) { userName_ = std::move(name); }

 private:
  void DeleteStoredToken();

  engine::World& world_;
  AppleIdSocialPlatform& _socialPlatform;
  std::string _token;
  std::string userName_;
  std::optional<std::string> id_;
};

class AppleIdSocialPlatform final : public UnimplementedSocialPlatform {
 public:
  using Result = std::function<void(bool success, const std::string& message)>;

  // The world's shared instance, made on first use.
  static AppleIdSocialPlatform& Instance(engine::World& world);

  explicit AppleIdSocialPlatform(engine::World& world);

  engine::ILocalUser* localUser() override { return &_localuser; }
  AppleIdLocalUser& LocalUser() { return _localuser; }
  void SetUserId(std::optional<std::string> user_id) { _localuser.SetId(std::move(user_id)); }

  void Authenticate(engine::ILocalUser& user, std::function<void(bool, const std::string&)> callback) override;
  void Authenticate(engine::ILocalUser& user, std::function<void(bool)> callback) override;
  // Logs in unless the user is authenticated with a valid credential: (true, "already
  // authenticated") then.
  void InternalAuthenticate(Result callback);
  // False at once without a user; otherwise asks the SDK and clears the user id (logging the
  // reason at error level) for an error or a state other than Authorized; then answers whether a
  // user id is left. `callback` may be empty.
  void CheckAppleIdCredential(std::function<void(bool)> callback);
  // The SDK's login: on success the user id, display name and token are taken (the token
  // stored); an error is logged and clears the user id. Then (a user id is set, the error text).
  void Login(Result callback);

 private:
  engine::World& world_;
  AppleIdLocalUser _localuser;
};

}  // namespace services
