/*
 * Keeps one local user whose sign-in state changes in two places: AnswerAuthentication signs it in
 * and SignOut signs it out. The user's getters and GetIdToken read that same state. Authenticate
 * records the call and queues its callback, so nothing completes until AnswerAuthentication takes
 * the front of the queue. Authentication asked of the user goes through the same queue.
 */
#include "platform/native/games_services_sdk.h"

#include <cassert>
#include <utility>

#include "platform/native/bridge_slot.h"

namespace native {

class DesktopGamesServicesSdk::User final : public GamesServicesLocalUser {
 public:
  // Holds a plain reference, so the SDK must still exist whenever a kept user is asked to
  // authenticate or for its e-mail.
  explicit User(DesktopGamesServicesSdk& sdk) : sdk_(sdk) {}

  std::string userName() const override { return signed_in ? "Player " + id_ : ""; }
  std::string id() const override { return signed_in ? id_ : ""; }
  bool isFriend() const override { return false; }
  engine::UserState state() const override {
    return signed_in ? engine::UserState::Online : engine::UserState::Offline;
  }
  std::shared_ptr<const engine::Texture> image() const override { return nullptr; }
  void Authenticate(std::function<void(bool)> callback) override {
    // The wrapper handed on is never empty, even for an empty `callback`, so the null check has to
    // happen inside it.
    sdk_.Authenticate(false, [callback](bool succeeded, const std::string&) {
      if (callback) callback(succeeded);
    });
  }
  void Authenticate(std::function<void(bool, const std::string&)> callback) override {
    sdk_.Authenticate(false, std::move(callback));
  }
  void LoadFriends(std::function<void(bool)> callback) override {
    if (callback) callback(false);
  }
  engine::UserProfiles friends() const override { return {}; }
  bool authenticated() const override { return signed_in; }
  bool underage() const override { return false; }
  std::string Email() const override { return signed_in ? sdk_.email : ""; }

  bool signed_in = false;
  std::string id_;

 private:
  DesktopGamesServicesSdk& sdk_;
};

DesktopGamesServicesSdk::DesktopGamesServicesSdk() : user_(std::make_shared<User>(*this)) {}

std::shared_ptr<GamesServicesLocalUser> DesktopGamesServicesSdk::LocalUser() { return user_; }

void DesktopGamesServicesSdk::InitializeInstance(const GamesServicesClientConfiguration& configuration) {
  calls.push_back(std::string("initialize") + (configuration.RequestIdToken ? " id-token" : "") +
                  (configuration.RequestEmail ? " email" : ""));
}

void DesktopGamesServicesSdk::Activate() { calls.push_back("activate"); }

void DesktopGamesServicesSdk::Authenticate(bool silent, GamesServicesAuthCallback callback) {
  calls.push_back(silent ? "silent" : "interactive");
  pending_.push_back(std::move(callback));
}

std::string DesktopGamesServicesSdk::GetIdToken() { return user_->signed_in ? id_token : ""; }

void DesktopGamesServicesSdk::SignOut() {
  calls.push_back("signout");
  user_->signed_in = false;
  user_->id_.clear();
}

bool DesktopGamesServicesSdk::AnswerAuthentication(bool succeeded, const std::string& message, const std::string& id) {
  if (pending_.empty()) return false;
  // Taken off the queue before it is called, so a callback that answers the next request does not
  // meet itself at the front.
  GamesServicesAuthCallback callback = std::move(pending_.front());
  pending_.pop_front();
  // A failed answer changes nothing: a user already signed in stays so under the old id. The state
  // is set before the callback runs, so the callback already sees the new user.
  if (succeeded) {
    user_->signed_in = true;
    user_->id_ = id;
  }
  if (callback) callback(succeeded, message);
  return true;
}

IGamesServicesSdk& GamesServicesSdkOf(engine::World& world) {
  return *BridgeOf<IGamesServicesSdk>(world, [] { return std::make_shared<DesktopGamesServicesSdk>(); });
}

void InstallGamesServicesSdk(engine::World& world, std::shared_ptr<IGamesServicesSdk> sdk) {
  assert(sdk);
  InstallBridge(world, std::move(sdk));
}

}  // namespace native
