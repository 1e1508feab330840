/*
 * Checks that the token bridge answers a request before it returns, and that the provider's
 * operations leave their callbacks alone.
 */
#include "services/game_center_social_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/world.h"

namespace services {
namespace {

TEST(GameCenterTest, WithoutANativeSideEachRequestAnswersTheEmptyTokenAtOnceAndIsForgotten) {
  engine::World world;
  auto first = std::make_shared<GameCenter>(world);
  auto second = std::make_shared<GameCenter>(world);
  // The counter belongs to the world and is raised before use, so a new world numbers from 1.
  EXPECT_EQ(first->InstanceId(), 1);
  EXPECT_EQ(second->InstanceId(), 2);
  std::optional<std::string> token;
  second->RequestToken([&token](const std::string& value) { token = value; });
  // The optional started without a value, so a match also proves that the response ran.
  EXPECT_EQ(token, "");
  EXPECT_EQ(GameCenter::Waiting(world), 0u);
  GameCenter::OnReceiveToken(world, 2, "late");  // unknown by now: ignored
  EXPECT_EQ(token, "");
}

TEST(GameCenterTest, TheProviderHasNoUserAndDoesNothing) {
  GameCenterSocialPlatform platform;
  EXPECT_EQ(platform.localUser(), nullptr);
  EXPECT_EQ(platform.CreateAchievement(), nullptr);
  EXPECT_EQ(platform.CreateLeaderboard(), nullptr);
  // Shared by both callbacks below: either one running would fail the test.
  bool called = false;
  platform.RequestToken([&called](const std::string&) { called = true; });
  platform.ReportScore(10, "board", [&called](bool) { called = true; });
  platform.LoginSilently();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace services
