#pragma once

// The platform games-services sign-in provider over the world's
// games-services SDK (platform/native/games_services_sdk.h). It offers the
// SDK's local user (taken once, at construction), its e-mail address, the id
// token for the backend (never logged), sign-in with cancel detection and
// sign-out; every other operation of the wrapped GooglePlayPlatform raises
// engine::NotImplementedError. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "platform/native/games_services_sdk.h"
#include "services/social_platform_base.h"

namespace engine {
class World;
}

namespace services {

class GooglePlayPlatform final : public UnimplementedSocialPlatform {
 public:
  explicit GooglePlayPlatform(std::shared_ptr<native::GamesServicesLocalUser> user) : user_(std::move(user)) {}
  engine::ILocalUser* localUser() override { return user_.get(); }
  native::GamesServicesLocalUser* User() const { return user_.get(); }

 private:
  const std::shared_ptr<native::GamesServicesLocalUser> user_;
};

class GooglePlaySocialPlatform final : public SocialPlatformBase {
 public:
  using Action = std::function<void()>;

  explicit GooglePlaySocialPlatform(engine::World& world);

  // The SDK's local user; null when it has none.
  native::GamesServicesLocalUser* User() const;
  // "" without a user.
  std::string Email() const;
  // Calls back at once with the SDK's id token.
  void RequestToken(TokenCallback callback) override;
  // Signs out first when already signed in, then authenticates (silently with `silent`): success,
  // else `cancel` when the SDK's message contains "canceled", else `failure`. Any may be empty.
  void SignIn(Action success, Action failure, Action cancel, bool silent);
  void SignOut();

 private:
  engine::World& world_;
  // Answers of the SDK hold it weakly: none reaches a destroyed provider.
  const std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace services
