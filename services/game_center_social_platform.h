#pragma once

// The Game Center sign-in provider. On this platform it has no local user
// and does nothing: CreateAchievement and CreateLeaderboard answer null,
// GetLoading false, and every other operation, LoginSilently and
// RequestToken do nothing (no callback runs).
//
// GameCenter is the token bridge of the platform that has Game Center: each
// object takes the next number of its world's counter; RequestToken
// registers the object under it and asks the native side for a token, which
// OnReceiveToken hands to the object's response once. Where no native side
// exists, as here, the request answers at once with "". Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/social_platform.h"

namespace engine {
class World;
}

namespace services {

class GameCenterSocialPlatform : public engine::ISocialPlatform {
 public:
  engine::ILocalUser* localUser() override { return nullptr; }
  void LoadUsers(const std::vector<std::string>&, std::function<void(engine::UserProfiles)>) override {}
  void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
  void LoadAchievementDescriptions(
      std::function<void(std::vector<std::shared_ptr<engine::IAchievementDescription>>)>) override {}
  void LoadAchievements(std::function<void(std::vector<std::shared_ptr<engine::IAchievement>>)>) override {}
  std::shared_ptr<engine::IAchievement> CreateAchievement() override { return nullptr; }
  void ReportScore(int64_t, const std::string&, std::function<void(bool)>) override {}
  void LoadScores(const std::string&, std::function<void(std::vector<std::shared_ptr<engine::IScore>>)>) override {}
  std::shared_ptr<engine::ILeaderboard> CreateLeaderboard() override { return nullptr; }
  void ShowAchievementsUI() override {}
  void ShowLeaderboardUI() override {}
  void Authenticate(engine::ILocalUser&, std::function<void(bool, const std::string&)>) override {}
  void Authenticate(engine::ILocalUser&, std::function<void(bool)>) override {}
  void LoadFriends(engine::ILocalUser&, std::function<void(bool)>) override {}
  void LoadScores(engine::ILeaderboard&, std::function<void(bool)>) override {}
  bool GetLoading(engine::ILeaderboard&) override { return false; }

  // Virtual for the platforms that have Game Center.
  virtual void LoginSilently() {}
  virtual void RequestToken(std::function<void(const std::string&)> /*callback*/) {}
};

class GameCenter : public std::enable_shared_from_this<GameCenter> {
 public:
  using Response = std::function<void(const std::string& token)>;

  // REQUIRES: made with std::make_shared.
  explicit GameCenter(engine::World& world);

  int32_t InstanceId() const { return _instanceId; }
  void RequestToken(Response response);
  // Hands `token` to the registered object's response and forgets it; unknown ids are ignored.
  static void OnReceiveToken(engine::World& world, int32_t instance_id, const std::string& token);
  // Objects waiting for their token.
  static size_t Waiting(engine::World& world);

 private:
  engine::World& world_;
  const int32_t _instanceId;
  Response response_;
};

}  // namespace services
