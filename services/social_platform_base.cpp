/*
 * Each operation defined here ends in an exception at the call itself: it hands its own name to
 * NotImplemented, which throws. The parameters are unnamed because nothing reads them, and a
 * callback passed in is never run, so a caller has to handle the exception where it makes the call
 * instead of waiting for an answer.
 */
#include "services/social_platform_base.h"

namespace services {

// The name becomes the start of the message: "LoadUsers" gives "LoadUsers is not implemented".
void UnimplementedSocialPlatform::NotImplemented(const char* operation) {
  throw engine::NotImplementedError(std::string(operation) + " is not implemented");
}

void UnimplementedSocialPlatform::LoadUsers(const std::vector<std::string>&,
                                            std::function<void(engine::UserProfiles)>) {
  NotImplemented("LoadUsers");
}
void UnimplementedSocialPlatform::ReportProgress(const std::string&, double, std::function<void(bool)>) {
  NotImplemented("ReportProgress");
}
void UnimplementedSocialPlatform::LoadAchievementDescriptions(
    std::function<void(std::vector<std::shared_ptr<engine::IAchievementDescription>>)>) {
  NotImplemented("LoadAchievementDescriptions");
}
void UnimplementedSocialPlatform::LoadAchievements(
    std::function<void(std::vector<std::shared_ptr<engine::IAchievement>>)>) {
  NotImplemented("LoadAchievements");
}
// No return statement follows the call because NotImplemented is declared [[noreturn]]; without
// that attribute the overrides that return a value would run off their end.
std::shared_ptr<engine::IAchievement> UnimplementedSocialPlatform::CreateAchievement() {
  NotImplemented("CreateAchievement");
}
void UnimplementedSocialPlatform::ReportScore(int64_t, const std::string&, std::function<void(bool)>) {
  NotImplemented("ReportScore");
}
void UnimplementedSocialPlatform::LoadScores(const std::string&,
                                             std::function<void(std::vector<std::shared_ptr<engine::IScore>>)>) {
  NotImplemented("LoadScores");
}
std::shared_ptr<engine::ILeaderboard> UnimplementedSocialPlatform::CreateLeaderboard() {
  NotImplemented("CreateLeaderboard");
}
void UnimplementedSocialPlatform::ShowAchievementsUI() { NotImplemented("ShowAchievementsUI"); }
void UnimplementedSocialPlatform::ShowLeaderboardUI() { NotImplemented("ShowLeaderboardUI"); }
// Both Authenticate overloads report the same name, so the message alone does not tell which one
// was called. The same goes for the two LoadScores overloads.
void UnimplementedSocialPlatform::Authenticate(engine::ILocalUser&, std::function<void(bool, const std::string&)>) {
  NotImplemented("Authenticate");
}
void UnimplementedSocialPlatform::Authenticate(engine::ILocalUser&, std::function<void(bool)>) {
  NotImplemented("Authenticate");
}
void UnimplementedSocialPlatform::LoadFriends(engine::ILocalUser&, std::function<void(bool)>) {
  NotImplemented("LoadFriends");
}
void UnimplementedSocialPlatform::LoadScores(engine::ILeaderboard&, std::function<void(bool)>) {
  NotImplemented("LoadScores");
}
bool UnimplementedSocialPlatform::GetLoading(engine::ILeaderboard&) { NotImplemented("GetLoading"); }

}  // namespace services
