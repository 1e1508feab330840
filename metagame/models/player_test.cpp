/*
 * Checks that Player keeps the id in the preferences and the access token and used-token list in
 * the protected store, each under keys prefixed with the environment. Most tests save through one
 * Player, call Reopen and then build a new one, so what they read has to come from storage and not
 * from the first object's fields. Some also look into the stores or the raw files, to catch a
 * token that ended up in the wrong place.
 */
#include "metagame/models/player.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "metagame/models/storage_test_support.h"

namespace metagame {
namespace {

// A file that cannot be opened gives "", so a check that a text is absent also passes when the
// file is missing.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using PlayerTest = StorageFixture;

TEST_F(PlayerTest, AFreshDeviceHasNoAccount) {
  const Player player(Storage(), "prod");
  EXPECT_EQ(player.Id(), "");
  EXPECT_EQ(player.AccessToken(), "");
  EXPECT_FALSE(player.HasServerAccount());
  // With nothing stored the list still has one element, the empty string, because the stored form
  // starts with a comma.
  EXPECT_EQ(Player::LoadUsedAccounts(Storage(), "prod"), (std::vector<std::string>{""}));
}

TEST_F(PlayerTest, ASavedAccountSurvivesARestartWithTheTokenOnlyInTheProtectedStore) {
  Player(Storage(), "prod").Save("tok-1", "id-1");
  Reopen();
  const Player player(Storage(), "prod");
  EXPECT_EQ(player.Id(), "id-1");
  EXPECT_EQ(player.AccessToken(), "tok-1");
  EXPECT_TRUE(player.HasServerAccount());
  EXPECT_EQ(preferences_->GetString("prod_playerId"), "id-1");
  EXPECT_FALSE(preferences_->HasKey("prod_accessToken"));
  // Searches the raw text, as HasKey would miss a token written under another key.
  EXPECT_EQ(FileText(folder_ / "preferences.json").find("tok-1"), std::string::npos);
  EXPECT_NE(FileText(folder_ / "protected.json").find("tok-1"), std::string::npos);
  EXPECT_EQ(protected_store_->GetString("prod_playerId"), std::nullopt);
}

// A save does not look for duplicates: the stored text grows to ",tok-1,tok-1,tok-2" and splits
// into four elements, the first one empty.
TEST_F(PlayerTest, EverySaveAppendsItsTokenToTheUsedList) {
  Player player(Storage(), "prod");
  player.Save("tok-1", "id-1");
  EXPECT_EQ(protected_store_->GetString("prod_used_accounts"), ",tok-1");
  player.Save("tok-1", "id-1");
  player.Save("tok-2", "id-1");
  Reopen();
  EXPECT_EQ(Player::LoadUsedAccounts(Storage(), "prod"), (std::vector<std::string>{"", "tok-1", "tok-1", "tok-2"}));
  EXPECT_FALSE(preferences_->HasKey("prod_used_accounts"));
}

TEST_F(PlayerTest, ATokenLeftInThePreferencesMovesToTheProtectedStore) {
  preferences_->SetString("prod_accessToken", "old-tok");
  preferences_->SetString("prod_used_accounts", ",old-tok");
  preferences_->SetString("prod_playerId", "id-0");
  preferences_->Save();
  Reopen();
  const Player player(Storage(), "prod");
  EXPECT_EQ(player.AccessToken(), "old-tok");
  EXPECT_EQ(player.Id(), "id-0");
  EXPECT_EQ(Player::LoadUsedAccounts(Storage(), "prod"), (std::vector<std::string>{"", "old-tok"}));
  // The second Reopen shows that the move itself was saved; without a save the old keys would be
  // back in the preferences.
  Reopen();
  EXPECT_FALSE(preferences_->HasKey("prod_accessToken"));
  EXPECT_FALSE(preferences_->HasKey("prod_used_accounts"));
  EXPECT_EQ(protected_store_->GetString("prod_accessToken"), "old-tok");
  EXPECT_EQ(protected_store_->GetString("prod_used_accounts"), ",old-tok");
  EXPECT_EQ(FileText(folder_ / "preferences.json").find("old-tok"), std::string::npos);
}

TEST_F(PlayerTest, ClearForgetsTheStoredAccountButNotTheOneInMemory) {
  Player player(Storage(), "prod");
  player.Save("tok-1", "id-1");
  player.Clear();
  EXPECT_TRUE(player.HasServerAccount()) << "the fields keep their values until a new Player is built";
  EXPECT_EQ(player.AccessToken(), "tok-1");
  EXPECT_EQ(player.Id(), "id-1");
  Reopen();
  const Player again(Storage(), "prod");
  EXPECT_FALSE(again.HasServerAccount());
  EXPECT_EQ(again.AccessToken(), "");
  // The used-token list is kept.
  EXPECT_EQ(Player::LoadUsedAccounts(Storage(), "prod"), (std::vector<std::string>{"", "tok-1"}));
}

TEST_F(PlayerTest, ClearAlsoRemovesATokenLeftInThePreferences) {
  preferences_->SetString("prod_accessToken", "old-tok");
  // No Player is built before this call, so the token has not been moved yet and ClearAccount has
  // to remove it from the preferences itself. Otherwise the next constructor would pick it up
  // again.
  Player::ClearAccount(Storage(), "prod");
  EXPECT_EQ(Player(Storage(), "prod").AccessToken(), "");
}

TEST_F(PlayerTest, EnvironmentsAndPlayersStayApart) {
  Player(Storage(), "prod").Save("tok-p", "id-p");
  Player(Storage(), "dev").Save("tok-d", "id-d");
  // The second dev save replaces the account of the first, and neither may show up under prod.
  Player(Storage(), "dev").Save("tok-d2", "id-d2");
  Reopen();
  EXPECT_EQ(Player(Storage(), "prod").Id(), "id-p");
  EXPECT_EQ(Player(Storage(), "prod").AccessToken(), "tok-p");
  EXPECT_EQ(Player(Storage(), "dev").Id(), "id-d2");
  EXPECT_EQ(Player(Storage(), "dev").AccessToken(), "tok-d2");
  Player(Storage(), "dev").Clear();
  EXPECT_EQ(Player(Storage(), "prod").Id(), "id-p");
  EXPECT_EQ(Player::LoadUsedAccounts(Storage(), "prod"), (std::vector<std::string>{"", "tok-p"}));
}

TEST_F(PlayerTest, TheValueConstructorTouchesNoStorage) {
  const Player player(Storage(), "prod", "tok", "id");
  EXPECT_TRUE(player.HasServerAccount());
  EXPECT_EQ(player.Env(), "prod");
  EXPECT_EQ(preferences_->SaveCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "protected.json"));
}

}  // namespace
}  // namespace metagame
