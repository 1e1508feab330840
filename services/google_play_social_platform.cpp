/*
 * Connects the sign-in provider to the world's games-services SDK. The constructor wraps the SDK's
 * local user in a GooglePlayPlatform, which User and Email read back, while the token, sign-in and
 * sign-out calls look the SDK up anew.
 */
#include "services/google_play_social_platform.h"

#include <utility>

namespace services {

GooglePlaySocialPlatform::GooglePlaySocialPlatform(engine::World& world)
    : SocialPlatformBase(std::make_unique<GooglePlayPlatform>(native::GamesServicesSdkOf(world).LocalUser())),
      world_(world) {}

native::GamesServicesLocalUser* GooglePlaySocialPlatform::User() const {
  // The cast holds because the constructor gave the base exactly this type.
  return static_cast<GooglePlayPlatform&>(*_socialPlatform).User();
}

std::string GooglePlaySocialPlatform::Email() const {
  const native::GamesServicesLocalUser* user = User();
  return user ? user->Email() : "";
}

void GooglePlaySocialPlatform::RequestToken(TokenCallback callback) {
  const std::string token = native::GamesServicesSdkOf(world_).GetIdToken();
  if (callback) callback(token);
}

void GooglePlaySocialPlatform::SignIn(Action success, Action failure, Action cancel, bool silent) {
  const native::GamesServicesLocalUser* user = User();
  if (user && user->authenticated()) SignOut();
  std::weak_ptr<bool> life = life_;
  native::GamesServicesSdkOf(world_).Authenticate(
      silent, [life, success = std::move(success), failure = std::move(failure), cancel = std::move(cancel)](
                  bool succeeded, const std::string& message) {
        // The callback captures life and the actions but not this, so a late answer can find out
        // that the provider is gone without touching it.
        if (life.expired()) return;
        const Action& outcome = succeeded ? success : message.find("canceled") != std::string::npos ? cancel : failure;
        if (outcome) outcome();
      });
}

void GooglePlaySocialPlatform::SignOut() { native::GamesServicesSdkOf(world_).SignOut(); }

}  // namespace services
