/*
 * Gives two independent ways to fill in engine::ISocialPlatform: one class refuses the operations,
 * the other delegates them. A call on the delegating class goes straight to the platform object it
 * owns, with the callback moved along, so results, callbacks and exceptions reach the caller as
 * that object produces them. When the owned object is itself an UnimplementedSocialPlatform, its
 * NotImplementedError therefore passes through the wrapper.
 */
#pragma once

// The layer of the sign-in providers over the engine's social-platform
// interface. SocialPlatformBase wraps one platform object and forwards every
// operation to it unchanged, adding RequestToken: the provider's token for
// the backend (a credential: callers never log it). UnimplementedSocialPlatform
// is the base of a platform that offers only its local user: every other
// operation raises engine::NotImplementedError. Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/social_platform.h"

namespace services {

using TokenCallback = std::function<void(const std::string& token)>;

// Holds no state. A derived platform overrides just the operations it can perform and inherits the
// throwing version of the rest; localUser has no override here, so it must come from the derived
// class.
class UnimplementedSocialPlatform : public engine::ISocialPlatform {
 public:
  void LoadUsers(const std::vector<std::string>& user_ids, std::function<void(engine::UserProfiles)> callback) override;
  void ReportProgress(const std::string& achievement_id, double progress, std::function<void(bool)> callback) override;
  void LoadAchievementDescriptions(
      std::function<void(std::vector<std::shared_ptr<engine::IAchievementDescription>>)> callback) override;
  void LoadAchievements(std::function<void(std::vector<std::shared_ptr<engine::IAchievement>>)> callback) override;
  // Throws instead of returning null, so a caller gets no empty pointer to test for.
  std::shared_ptr<engine::IAchievement> CreateAchievement() override;
  void ReportScore(int64_t score, const std::string& board_id, std::function<void(bool)> callback) override;
  void LoadScores(const std::string& leaderboard_id,
                  std::function<void(std::vector<std::shared_ptr<engine::IScore>>)> callback) override;
  std::shared_ptr<engine::ILeaderboard> CreateLeaderboard() override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
  void Authenticate(engine::ILocalUser& user, std::function<void(bool, const std::string&)> callback) override;
  void Authenticate(engine::ILocalUser& user, std::function<void(bool)> callback) override;
  void LoadFriends(engine::ILocalUser& user, std::function<void(bool)> callback) override;
  void LoadScores(engine::ILeaderboard& board, std::function<void(bool)> callback) override;
  // Throws like the others although it is a plain query: it does not answer false for "not
  // loading".
  bool GetLoading(engine::ILeaderboard& board) override;

 protected:
  // Throws engine::NotImplementedError naming `operation`.
  [[noreturn]] static void NotImplemented(const char* operation);
};

// A concrete provider derives from this class and supplies RequestToken, which keeps the class
// abstract. The forwarding methods use the platform pointer without testing it, so a null one
// handed to the constructor would break the first call, not the construction.
class SocialPlatformBase : public engine::ISocialPlatform {
 public:
  // REQUIRES: social_platform is not null.
  explicit SocialPlatformBase(std::unique_ptr<engine::ISocialPlatform> social_platform)
      : _socialPlatform(std::move(social_platform)) {}

  // Passes on the wrapped platform's raw pointer as it is; the wrapper neither stores nor owns the
  // user.
  engine::ILocalUser* localUser() override { return _socialPlatform->localUser(); }
  void LoadUsers(const std::vector<std::string>& user_ids,
                 std::function<void(engine::UserProfiles)> callback) override {
    // The callback is moved, so the wrapper keeps no copy of it and cannot run it a second time.
    _socialPlatform->LoadUsers(user_ids, std::move(callback));
  }
  void ReportProgress(const std::string& achievement_id, double progress, std::function<void(bool)> callback) override {
    _socialPlatform->ReportProgress(achievement_id, progress, std::move(callback));
  }
  void LoadAchievementDescriptions(
      std::function<void(std::vector<std::shared_ptr<engine::IAchievementDescription>>)> callback) override {
    _socialPlatform->LoadAchievementDescriptions(std::move(callback));
  }
  void LoadAchievements(std::function<void(std::vector<std::shared_ptr<engine::IAchievement>>)> callback) override {
    _socialPlatform->LoadAchievements(std::move(callback));
  }
  std::shared_ptr<engine::IAchievement> CreateAchievement() override { return _socialPlatform->CreateAchievement(); }
  void ReportScore(int64_t score, const std::string& board_id, std::function<void(bool)> callback) override {
    _socialPlatform->ReportScore(score, board_id, std::move(callback));
  }
  void LoadScores(const std::string& leaderboard_id,
                  std::function<void(std::vector<std::shared_ptr<engine::IScore>>)> callback) override {
    _socialPlatform->LoadScores(leaderboard_id, std::move(callback));
  }
  std::shared_ptr<engine::ILeaderboard> CreateLeaderboard() override { return _socialPlatform->CreateLeaderboard(); }
  void ShowAchievementsUI() override { _socialPlatform->ShowAchievementsUI(); }
  void ShowLeaderboardUI() override { _socialPlatform->ShowLeaderboardUI(); }
  // The two Authenticate overloads differ only in the callback's signature: a lambda taking (bool,
  // const std::string&) selects this one, a lambda taking (bool) the next. Each is forwarded to
  // its counterpart, so the error text is not lost on the way.
  void Authenticate(engine::ILocalUser& user, std::function<void(bool, const std::string&)> callback) override {
    _socialPlatform->Authenticate(user, std::move(callback));
  }
  void Authenticate(engine::ILocalUser& user, std::function<void(bool)> callback) override {
    _socialPlatform->Authenticate(user, std::move(callback));
  }
  void LoadFriends(engine::ILocalUser& user, std::function<void(bool)> callback) override {
    _socialPlatform->LoadFriends(user, std::move(callback));
  }
  // Chosen over the other LoadScores by its first argument: a leaderboard object here, a
  // leaderboard id there.
  void LoadScores(engine::ILeaderboard& board, std::function<void(bool)> callback) override {
    _socialPlatform->LoadScores(board, std::move(callback));
  }
  bool GetLoading(engine::ILeaderboard& board) override { return _socialPlatform->GetLoading(board); }

  // The one operation that is not forwarded, since the engine's interface is not asked for it;
  // each provider has to define how its token is obtained.
  virtual void RequestToken(TokenCallback callback) = 0;

 protected:
  // Const, so a derived class can call the platform but cannot replace or release it, and the
  // wrapper cannot be copied or moved. Being a base-class member, it is destroyed after the
  // members of the derived class.
  const std::unique_ptr<engine::ISocialPlatform> _socialPlatform;
};

}  // namespace services
