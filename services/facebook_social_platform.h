#pragma once

// The social sign-in provider over the world's social SDK
// (platform/native/social_login_sdk.h). FacebookSocialPlatform offers its
// local user and the SDK's current access token; every other operation of
// the wrapped FacebookPlatform raises engine::NotImplementedError.
// FacebookLocalUser logs in with the read permissions "public_profile" and
// "email" and loads the friends from the social graph; every outcome of a
// login reaches the callback, a result that fits none of the known ones as a
// failure. The access token is never logged. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/social_platform_base.h"

namespace engine {
class World;
}

namespace services {

class FacebookUserProfile : public virtual engine::IUserProfile {
 public:
  std::string userName() const override { return userName_; }
  std::string id() const override { return id_; }
  bool isFriend() const override { return isFriend_; }
  // Raises engine::NotImplementedError.
  engine::UserState state() const override;
  std::shared_ptr<const engine::Texture> image() const override { return image_; }

  void SetId(std::string value) { id_ = std::move(value); }
  void SetUserName(std::string value) { userName_ = std::move(value); }
  void SetImage(std::shared_ptr<const engine::Texture> value) { image_ = std::move(value); }
  void SetIsFriend(bool value) { isFriend_ = value; }

 private:
  std::string userName_;
  std::string id_;
  bool isFriend_ = false;
  std::shared_ptr<const engine::Texture> image_;
};

class FacebookLocalUser final : public FacebookUserProfile, public engine::ILocalUser {
 public:
  static constexpr const char* kFriendsQuery = "me/friends?limit=1000";

  // Takes the logged-in user's id from the SDK's token when someone is logged in.
  explicit FacebookLocalUser(engine::World& world);

  bool authenticated() const override;
  // (true, "already authenticated"), (true, "authenticated"), or false with "error" (no result),
  // the SDK's error text, "cancelled" (cancelled or an empty result) or "not logged in".
  void Authenticate(std::function<void(bool, const std::string&)> callback) override;
  void Authenticate(std::function<void(bool)> callback) override;
  void LoadFriends(std::function<void(bool)> callback) override;
  // Resets the friends to the local user's own profile, then adds one profile per entry of the
  // answer's "data" array; false for an error, an answer that is no JSON object, one with a member
  // "error" or without a "data" array.
  void RequestFriends(const std::string& query, std::function<void(bool)> callback);
  engine::UserProfiles friends() const override;
  // Raises engine::NotSupportedError.
  bool underage() const override;

  const std::vector<std::string>& Permissions() const { return _permissions; }

 private:
  void OnLogin(const std::function<void(bool, const std::string&)>& callback, bool answered, const std::string& error,
               bool cancelled, bool empty_result);
  // The SDK's token's user id becomes this user's id.
  void TakeTokenUserId();

  engine::World& world_;
  const std::vector<std::string> _permissions{"public_profile", "email"};
  std::vector<std::shared_ptr<FacebookUserProfile>> _friends;
  // Answers of the SDK hold it weakly: none reaches a destroyed user.
  const std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

// Offers only its local user.
class FacebookPlatform final : public UnimplementedSocialPlatform {
 public:
  explicit FacebookPlatform(engine::World& world) : local_user_(world) {}
  engine::ILocalUser* localUser() override { return &local_user_; }

 private:
  FacebookLocalUser local_user_;
};

class FacebookSocialPlatform final : public SocialPlatformBase {
 public:
  explicit FacebookSocialPlatform(engine::World& world);
  // Calls back at once with the SDK's current access token ("" when none).
  void RequestToken(TokenCallback callback) override;

 private:
  engine::World& world_;
};

}  // namespace services
