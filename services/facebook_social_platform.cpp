/*
 * Signs a user in through the world's social SDK, builds the friends list from its graph answers
 * and hands out the access token. A login runs from Authenticate to the SDK and comes back through
 * OnLogin, which reduces the answer to a success flag and a message. SDK answers may come after
 * the user object is gone, so the callbacks check a weak reference to life_ before they touch it.
 * Friend loading compares entries with the user's id, so the id should be set by a login first.
 */
#include "services/facebook_social_platform.h"

#include <optional>
#include <utility>

#include "core/json/bounded_json.h"
#include "core/json/json_object_extensions.h"
#include "platform/native/social_login_sdk.h"

namespace services {

engine::UserState FacebookUserProfile::state() const {
  throw engine::NotImplementedError("FacebookUserProfile.state is not implemented");
}

FacebookLocalUser::FacebookLocalUser(engine::World& world) : world_(world) {
  if (native::SocialLoginSdkOf(world_).IsLoggedIn()) TakeTokenUserId();
}

void FacebookLocalUser::TakeTokenUserId() {
  const std::optional<native::SocialAccessToken> token = native::SocialLoginSdkOf(world_).CurrentAccessToken();
  // Without a token the id becomes empty, replacing any earlier one.
  SetId(token ? token->user_id : "");
}

// No flag is cached, so a change of the SDK's login state shows at the next call.
bool FacebookLocalUser::authenticated() const { return native::SocialLoginSdkOf(world_).IsLoggedIn(); }

void FacebookLocalUser::Authenticate(std::function<void(bool, const std::string&)> callback) {
  native::ISocialLoginSdk& sdk = native::SocialLoginSdkOf(world_);
  // Here the callback runs before Authenticate returns, and the SDK is not asked to log in again.
  if (sdk.IsLoggedIn()) {
    TakeTokenUserId();
    if (callback) callback(true, "already authenticated");
    return;
  }
  // The lambda holds a plain this pointer. life_ dies with the user, so an expired reference means
  // that the pointer must not be used, and the callback is then not run either.
  std::weak_ptr<bool> life = life_;
  sdk.LogInWithReadPermissions(_permissions, [this, life, callback = std::move(callback)](
                                                 const std::optional<native::SocialLoginResult>& result) {
    if (life.expired()) return;
    if (!result) {
      // The last three arguments are fillers; OnLogin does not read them when answered is false.
      OnLogin(callback, false, "", false, false);
      return;
    }
    OnLogin(callback, true, result->error, result->cancelled, result->raw_result.empty());
  });
}

void FacebookLocalUser::OnLogin(const std::function<void(bool, const std::string&)>& callback, bool answered,
                                const std::string& error, bool cancelled, bool empty_result) {
  const auto reply = [&callback](bool success, const std::string& message) {
    if (callback) callback(success, message);
  };
  // The SDK's login state outranks the result: if someone is logged in, the outcome is a success
  // even with an error text. After that the order decides, so a result with both "network down"
  // and cancelled set reports "network down".
  if (native::SocialLoginSdkOf(world_).IsLoggedIn()) {
    TakeTokenUserId();
    reply(true, "authenticated");
  } else if (!answered) {
    reply(false, "error");
  } else if (!error.empty()) {
    reply(false, error);
  } else if (cancelled || empty_result) {
    reply(false, "cancelled");
  } else {
    // The SDK answered, yet nobody is logged in: a failure all the same.
    reply(false, "not logged in");
  }
}

void FacebookLocalUser::Authenticate(std::function<void(bool)> callback) {
  // The wrapper is itself never empty, so the caller's callback has to be tested inside it.
  Authenticate([callback = std::move(callback)](bool success, const std::string&) {
    if (callback) callback(success);
  });
}

void FacebookLocalUser::LoadFriends(std::function<void(bool)> callback) {
  RequestFriends(kFriendsQuery, std::move(callback));
}

void FacebookLocalUser::RequestFriends(const std::string& query, std::function<void(bool)> callback) {
  // The list is reset before the query goes out, so until an answer arrives, and after a failed
  // one, it holds only this profile. The values are copied and do not follow later changes of the
  // user.
  auto own = std::make_shared<FacebookUserProfile>();
  own->SetId(id());
  own->SetUserName(userName());
  own->SetIsFriend(false);
  _friends = {own};
  std::weak_ptr<bool> life = life_;
  native::SocialLoginSdkOf(world_).GraphGet(
      query, [this, life, callback = std::move(callback)](const native::SocialGraphResult& result) {
        if (life.expired()) return;
        const auto reply = [&callback](bool success) {
          if (callback) callback(success);
        };
        if (!result.error.empty()) return reply(false);
        const std::optional<core::Json> answer = core::ParseBoundedJsonObject(result.raw_result);
        // A graph answer can be well-formed JSON and still report a failure in its "error" member.
        if (!answer || answer->contains("error")) return reply(false);
        const auto data = answer->find("data");
        if (data == answer->end() || !data->is_array()) return reply(false);
        for (const core::Json& entry : *data) {
          if (!entry.is_object()) continue;
          auto profile = std::make_shared<FacebookUserProfile>();
          // An entry whose id or name cannot be read is left out without failing the list; the
          // profile is added last, so no half-filled one gets in.
          try {
            profile->SetId(core::Get<std::string>(entry, "id"));
            profile->SetUserName(core::Get<std::string>(entry, "name"));
          } catch (const core::JsonError&) {
            continue;
          }
          // The answer may list the user too: with the local id "1", an entry "1" is not marked as
          // a friend and an entry "2" is.
          profile->SetIsFriend(profile->id() != id());
          _friends.push_back(std::move(profile));
        }
        reply(true);
      });
}

// Builds a new list on each call, so one taken earlier does not grow when an answer arrives.
engine::UserProfiles FacebookLocalUser::friends() const { return {_friends.begin(), _friends.end()}; }

bool FacebookLocalUser::underage() const {
  throw engine::NotSupportedError("FacebookLocalUser.underage is not supported");
}

// Building the platform builds its local user, which asks the world's SDK for a login straight
// away, so the SDK to be used has to be installed before this.
FacebookSocialPlatform::FacebookSocialPlatform(engine::World& world)
    : SocialPlatformBase(std::make_unique<FacebookPlatform>(world)), world_(world) {}

void FacebookSocialPlatform::RequestToken(TokenCallback callback) {
  const std::optional<native::SocialAccessToken> token = native::SocialLoginSdkOf(world_).CurrentAccessToken();
  if (callback) callback(token ? token->token : "");
}

}  // namespace services
