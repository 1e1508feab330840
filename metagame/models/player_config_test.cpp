/*
 * Checks which values an update of the player config keeps or resets, and that a rejected file
 * neither changes the config nor puts the token into the error text.
 */
#include "metagame/models/player_config.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

TEST(PlayerConfigTest, FillsFromTheFixtureAndKeepsTheDecksAFileDoesNotGive) {
  PlayerConfig config;
  EXPECT_EQ(config.InitialDecksQty(), 0);
  config.UpdateConfig(testing::ReadFixture("player.json"));
  EXPECT_EQ(config.Hash(), "player-h1");
  EXPECT_EQ(config.InitialDecksQty(), 2);
  EXPECT_EQ(config.PictureAccessToken(), "pic-secret-7f3a");
  // An empty content object treats the two members differently: the deck count stays at 2, the
  // token is emptied.
  config.UpdateConfig({{"content", core::Json::object()}});
  EXPECT_EQ(config.InitialDecksQty(), 2);
  EXPECT_EQ(config.PictureAccessToken(), "");
}

TEST(PlayerConfigTest, NoErrorCarriesTheToken) {
  PlayerConfig config;
  config.UpdateConfig(testing::ReadFixture("player.json"));
  // The fourth file has a valid token but a bad count, so it catches a token stored before the
  // count is checked.
  const std::vector<core::Json> bad{
      {{"content", {{"pictureAccessToken", {{"value", "pic-secret-new"}}}}}},
      {{"content", {{"pictureAccessToken", {"pic-secret-new"}}}}},
      {{"content", {"pic-secret-new"}}},
      {{"content", {{"pictureAccessToken", "pic-secret-new"}, {"initialDecksQty", "many"}}}},
      core::Json::array({{{"content", {{"pictureAccessToken", "pic-secret-new"}}}}}),
  };
  for (const core::Json& file : bad) {
    try {
      config.UpdateConfig(file);
      ADD_FAILURE() << "accepted";
    } catch (const core::JsonError& error) {
      // The prefix is shared by the stored and the new token, so a leak of either is found.
      EXPECT_EQ(std::string(error.what()).find("pic-secret"), std::string::npos) << error.what();
    }
    EXPECT_EQ(config.PictureAccessToken(), "pic-secret-7f3a");
    EXPECT_EQ(config.InitialDecksQty(), 2);
  }
}

}  // namespace
}  // namespace metagame
