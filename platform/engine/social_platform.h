#pragma once

// The engine's interface of a social platform (a sign-in and games service):
// the local user and other users' profiles, achievements, scores and
// leaderboards, and their built-in screens. Sign-in providers implement it
// over an outside SDK; the operations a provider does not offer raise
// NotImplementedError or do nothing, as the provider says. Callbacks run on
// the frame loop. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/texture.h"

namespace engine {

// An operation the platform does not offer.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};
// A property the platform cannot answer.
class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

enum class UserState : int32_t { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

class IUserProfile {
 public:
  virtual ~IUserProfile() = default;
  virtual std::string userName() const = 0;
  virtual std::string id() const = 0;
  virtual bool isFriend() const = 0;
  virtual UserState state() const = 0;
  // Null when there is no picture.
  virtual std::shared_ptr<const Texture> image() const = 0;
};

using UserProfiles = std::vector<std::shared_ptr<IUserProfile>>;

class ILocalUser : public virtual IUserProfile {
 public:
  virtual void Authenticate(std::function<void(bool success)> callback) = 0;
  virtual void Authenticate(std::function<void(bool success, const std::string& message)> callback) = 0;
  virtual void LoadFriends(std::function<void(bool success)> callback) = 0;
  virtual UserProfiles friends() const = 0;
  virtual bool authenticated() const = 0;
  virtual bool underage() const = 0;
};

class IAchievementDescription {
 public:
  virtual ~IAchievementDescription() = default;
  virtual std::string id() const = 0;
};

class IAchievement {
 public:
  virtual ~IAchievement() = default;
  virtual std::string id() const = 0;
};

class IScore {
 public:
  virtual ~IScore() = default;
  virtual std::string leaderboardID() const = 0;
  virtual int64_t value() const = 0;
};

class ILeaderboard {
 public:
  virtual ~ILeaderboard() = default;
  virtual std::string id() const = 0;
};

class ISocialPlatform {
 public:
  virtual ~ISocialPlatform() = default;
  // Null when the platform has none.
  virtual ILocalUser* localUser() = 0;
  virtual void LoadUsers(const std::vector<std::string>& user_ids, std::function<void(UserProfiles)> callback) = 0;
  virtual void ReportProgress(const std::string& achievement_id, double progress,
                              std::function<void(bool success)> callback) = 0;
  virtual void LoadAchievementDescriptions(
      std::function<void(std::vector<std::shared_ptr<IAchievementDescription>>)> callback) = 0;
  virtual void LoadAchievements(std::function<void(std::vector<std::shared_ptr<IAchievement>>)> callback) = 0;
  virtual std::shared_ptr<IAchievement> CreateAchievement() = 0;
  virtual void ReportScore(int64_t score, const std::string& board_id, std::function<void(bool success)> callback) = 0;
  virtual void LoadScores(const std::string& leaderboard_id,
                          std::function<void(std::vector<std::shared_ptr<IScore>>)> callback) = 0;
  virtual std::shared_ptr<ILeaderboard> CreateLeaderboard() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void Authenticate(ILocalUser& user,
                            std::function<void(bool success, const std::string& message)> callback) = 0;
  virtual void Authenticate(ILocalUser& user, std::function<void(bool success)> callback) = 0;
  virtual void LoadFriends(ILocalUser& user, std::function<void(bool success)> callback) = 0;
  virtual void LoadScores(ILeaderboard& board, std::function<void(bool success)> callback) = 0;
  virtual bool GetLoading(ILeaderboard& board) = 0;
};

}  // namespace engine
