/*
 * Checks the built addresses, the encoding of ids, the data folder and the environment list.
 * Expected addresses start from the same build settings as the code, so the tests hold for
 * whatever hosts are configured.
 */
#include "core/config/defines.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace core {
namespace {

TEST(Defines, AddressesAreBuiltFromTheBaseAddresses) {
  const std::string site(Defines::socialShareURL);
  EXPECT_EQ(Defines::ShareReplayURL("m1", "p1"), site + "/replay?matchId=m1&playerPublicId=p1");
  EXPECT_EQ(Defines::InviteURL("p1"), site + "/invite?id=p1");
  EXPECT_EQ(Defines::ReplayURL("r9"), std::string(DP_REPLAY_STORAGE_HOST) + "/pellmora/replay/r9.vrp");
  EXPECT_TRUE(Defines::termsOfServiceURL.ends_with("/terms_of_service.html"));
}

TEST(Defines, IdsCannotChangeThePathOrQuery) {
  // Dots are unreserved and stay, while the slash becomes %2F and the question mark %3F, so the id
  // remains one path segment.
  EXPECT_EQ(Defines::ReplayURL("../x?y"), std::string(DP_REPLAY_STORAGE_HOST) + "/pellmora/replay/..%2Fx%3Fy.vrp");
  // An unencoded & or = would start another query parameter.
  EXPECT_EQ(Defines::ShareReplayURL("a&b=c", "p 1"),
            std::string(Defines::socialShareURL) + "/replay?matchId=a%26b%3Dc&playerPublicId=p%201");
}

TEST(Defines, CertificatePathIsTheAppsReadOnlyDataFolder) {
  engine::WorldOptions options;
  options.streaming_assets = "/app/data";
  const engine::World world(options);
  EXPECT_EQ(Defines::certificatePath(world.GetApplication()), "/app/data");
  // A world built without options reports an empty folder.
  EXPECT_EQ(Defines::certificatePath(engine::World().GetApplication()), "");
  EXPECT_EQ(Defines::certificateFullPath, Defines::certificateName);
}

TEST(Defines, TheOnlyEnvironmentIsProduction) {
  const auto all = EnvironmentData::AllEnvs();
  // Asserted rather than expected, because the lines below index the first element.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Id(), "production");
  EXPECT_TRUE(all[0].UseSsl());
  EXPECT_EQ(all[0].HttpServerUrl(), "");
  EXPECT_EQ(Defines::Environment(), all[0]);
  EXPECT_EQ(Defines::DefaultEnv(), all[0]);
  EXPECT_EQ(Defines::logEventLevel, LogEventLevel::Warning);
}

}  // namespace
}  // namespace core
