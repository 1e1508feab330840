// The player client over the fake backend and the fixture login: what each
// route sends, which caches change before sending and which on the answer,
// the name change and upgrade tables, and answers that do not read.

#include "metagame/clients/player_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/native/protected_store.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// Keeps the equip and character events as "<event> <args...>".
class EquipAnalytics final : public telemetry::NullAnalytics {
 public:
  // The old id stands in quotes so that an empty one still shows up as ''. The suffix " auto" is
  // added just for is_auto, so a plain equip ends with its location.
  void EquippedNewCard(const std::string& item_id, const std::string& old_item_id, const std::string& location,
                       bool is_auto) override {
    events.push_back("card " + item_id + " old '" + old_item_id + "' " + location + (is_auto ? " auto" : ""));
  }
  void EquippedNewSkin(const std::string& skin_id, const std::string& location) override {
    events.push_back("skin " + skin_id + " " + location);
  }
  void SelectedInitialCharacter(const std::string& character_id) override {
    events.push_back("character " + character_id);
  }
  std::vector<std::string> events;
};

// Client calls queue their requests in the fake backend, and Deliver() sends them and runs the
// callbacks. An expectation placed before Deliver() therefore checks what changed at call time,
// and one placed after it checks what the answer changed.
class PlayerClientTest : public ::testing::Test {
 protected:
  // The body runs after the member initializers, so client_ already holds its caches when
  // LoadAll() fills them from the fixture login.
  PlayerClientTest() { backend_.Login().LoadAll(); }

  // The client keeps `player` by reference, so the argument must outlive the returned client and
  // its requests. Tests that need another account build a second client here over the same
  // backend.
  PlayerClient MakeClient(const Player& player) {
    const CacheCollection& caches = backend_.Caches();
    return PlayerClient(player, backend_.Client(), backend_.Queue(), caches.PlayerCache, caches.TutorialCache,
                        caches.InventoryCache, backend_.Configs().ItemsConfig(), backend_.Configs().PacksConfig().get(),
                        caches.ShopCache, analytics_);
  }
  PlayerCache& Player() { return *backend_.Caches().PlayerCache; }
  InventoryCache& Inventory() { return *backend_.Caches().InventoryCache; }
  // Stores the requests in sent_ because the result is a reference and needs an owner that
  // outlives the call. The next call overwrites sent_, so don't hold an earlier result across it.
  // With nothing sent, at(0) throws and the test fails instead of reading past the end.
  const FakeBackend::Sent& OnlySent() {
    sent_ = backend_.SentRequests();
    EXPECT_EQ(sent_.size(), 1u);
    return sent_.at(0);
  }

  // Declaration order matters: client_ is built from backend_ and refers to analytics_, so both
  // stand before it and are destroyed after it.
  FakeBackend backend_;
  EquipAnalytics analytics_;
  PlayerClient client_ = MakeClient(backend_.Login().Player());
  std::vector<FakeBackend::Sent> sent_;
};

// The answer carries no "match", and success still gets an empty object for it, so a caller need
// not handle null there.
TEST_F(PlayerClientTest, UpdatePlayerSendsTheStoredAccountDirectlyAndHandsOnBothObjects) {
  backend_.Answer(PlayerClient::kGetPlayerRoute, Reply::Success({{"player", {{"name", "p"}}}}));
  // Stays empty unless success runs, so the last comparison also proves that the callback was
  // called.
  std::vector<Json> got;
  client_.UpdatePlayer([&](const Json& player, const Json& match) { got = {player, match}; }, nullptr);
  backend_.Deliver();
  EXPECT_EQ(OnlySent().body, Json({{"playerId", backend_.Login().PlayerId()}, {"accessToken", "fixture-token"}}));
  // The body alone would not tell a direct request from a queued one; the recorded way does.
  EXPECT_EQ(backend_.AskedRequests()[0].way, FakeBackend::Way::Direct);
  EXPECT_EQ(got, (std::vector<Json>{{{"name", "p"}}, Json::object()}));
}

TEST_F(PlayerClientTest, UpdatePlayerWithoutAStoredAccountSendsAnEmptyObject) {
  engine::Preferences preferences;
  native::MemoryProtectedStore store;
  // The qualified name is needed because the fixture's Player() hides the class of the same name.
  // All three locals live to the end of the test, past the delivery that may still read them.
  const metagame::Player nobody({preferences, store}, "test", "", "");
  // The client is a temporary and is gone before Deliver() runs, so the request has to complete
  // without it. Both callbacks are empty on purpose.
  MakeClient(nobody).UpdatePlayer(nullptr, nullptr);
  backend_.Deliver();
  EXPECT_EQ(OnlySent().body, Json::object());
}

// A server error hands on its object payload, while a transport failure has none and gives null.
// The last two rows break "player" and "match" one at a time, so a check of just one of them would
// fail a row.
TEST_F(PlayerClientTest, UpdatePlayerFailuresHandOnTheCodeAndAnObjectPayloadOnly) {
  struct Case {
    Reply reply;
    std::string code;
    Json payload;
  };
  const std::vector<Case> cases = {
      {Reply::Error("ZET-403", "banned", {{"until", 5}}), "ZET-403", {{"until", 5}}},
      {Reply::Transport("timeout"), "timeout", Json()},
      {Reply::Success({{"player", "text"}}), PlayerClient::kMalformedAnswerCode, Json()},
      {Reply::Success({{"match", 3}}), PlayerClient::kMalformedAnswerCode, Json()},
  };
  for (const Case& c : cases) {
    backend_.AnswerOnce(PlayerClient::kGetPlayerRoute, c.reply);
    std::optional<std::pair<std::string, Json>> failed;
    bool succeeded = false;
    client_.UpdatePlayer([&](const Json&, const Json&) { succeeded = true; },
                         [&](const std::string& code, const Json& payload) { failed.emplace(code, payload); });
    backend_.Deliver();
    // ASSERT and not EXPECT, since the lines below dereference `failed`, which is empty if the
    // callback did not run.
    ASSERT_TRUE(failed.has_value()) << c.code;
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failed->first, c.code);
    EXPECT_EQ(failed->second, c.payload) << c.code;
  }
}

// Third row traced: the count is 1, so the single free change is used up; the accepted answer
// takes 150 gems although use_gems is false, and the count becomes 2. In the fifth row the same
// count costs nothing, because the name was refused.
TEST_F(PlayerClientTest, NameChangesWaitForTheVerdictAndChargeByTheCountAlone) {
  // The fixture packs config: one free change, then 150 gems.
  struct Case {
    Json answer;
    bool use_gems;
    int32_t count_before;
    int32_t gems_charged;
    bool changed;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {{{"isvalid", true}},  false, 0, 0,   true},
      {Json::object(),       true,  0, 0,   true},   // absent means valid; free whatever use_gems says
      {{{"isvalid", true}},  false, 1, 150, true},   // charged without use_gems
      {{{"isvalid", true}},  true,  3, 150, true},
      {{{"isvalid", false}}, true,  1, 0,   false},
      {{{"isvalid", "yes"}}, true,  1, 0,   false},  // does not read: a failure
  };
  // clang-format on
  for (const Case& c : cases) {
    // Set for each row, since an accepted change in the row before has raised the count.
    Player().SetNameChangeCount(c.count_before);
    const int32_t gems = Player().HardCurrency();
    const std::string old_name = Player().Name();
    backend_.AnswerOnce(PlayerClient::kChangeNameRoute, Reply::Success(c.answer));
    std::vector<std::string> calls;
    client_.ChangePlayerName(
        "Striker", c.use_gems, [&] { calls.push_back("success"); },
        [&](bool invalid) { calls.push_back(invalid ? "invalid" : "failed"); });
    EXPECT_EQ(Player().Name(), old_name) << "changed before the answer";
    backend_.Deliver();
    const std::string row = c.answer.dump() + (c.use_gems ? " gems" : "");
    EXPECT_EQ(backend_.SentRequests().back().body, Json({{"name", "Striker"}, {"useGems", c.use_gems}}));
    EXPECT_EQ(Player().HardCurrency(), gems - c.gems_charged) << row;
    EXPECT_EQ(Player().Name(), c.changed ? "Striker" : old_name) << row;
    EXPECT_EQ(Player().NameChangeCount(), c.count_before + (c.changed ? 1 : 0)) << row;
    // Only a boolean false is a refusal. A missing key falls back to true, and the text "yes"
    // equals neither, so that row expects "failed" and not "invalid".
    const bool rejected = c.answer.value("isvalid", Json(true)) == Json(false);
    EXPECT_EQ(calls, c.changed  ? std::vector<std::string>{"success"}
                     : rejected ? std::vector<std::string>{"invalid"}
                                : std::vector<std::string>{"failed"})
        << row;
    if (c.changed) {
      EXPECT_EQ(backend_.Caches().TutorialCache->GetTutorialStep(std::string(TutorialCache::FirstTutorialId)), 2);
    }
    // Puts the old name back; otherwise the next row would start as "Striker" and could not tell a
    // changed name from an unchanged one.
    Player().SetName(old_name);
  }
}

// The callback's flag separates the two bad ends: true means that the server refused the name,
// false that the request failed. A caller that ignores it would blame the name for a server error.
TEST_F(PlayerClientTest, AFailedNameChangeReachesTheCallerAsNoRejection) {
  const std::string old_name = Player().Name();
  backend_.AnswerOnce(PlayerClient::kChangeNameRoute, Reply::Error("ZET-500"));
  std::vector<std::string> calls;
  client_.ChangePlayerName(
      "Striker", true, [&] { calls.push_back("success"); },
      [&](bool invalid) { calls.push_back(invalid ? "invalid" : "failed"); });
  backend_.Deliver();
  EXPECT_EQ(calls, std::vector<std::string>{"failed"});
  EXPECT_EQ(Player().Name(), old_name);
}

// Neither of the first two calls leaves a usable name: "iPhone" is sanitized to nothing and
// nullopt holds nothing. Delivering before the check matters, because a wrongly queued request
// would show up only then.
TEST_F(PlayerClientTest, SetupPlayerNameSendsTheSanitizedNameOnlyWhileNoneIsSet) {
  client_.SetupPlayerName("iPhone");  // a model word only
  client_.SetupPlayerName(std::nullopt);
  backend_.Deliver();
  EXPECT_TRUE(backend_.SentRequests().empty());

  // Sanitizing drops the outer spaces, the possessive ending and the model word, which leaves
  // "Ana". The request asks for no gems, as the player did not choose this change.
  client_.SetupPlayerName("  Ana's iPhone ");
  backend_.Deliver();
  EXPECT_EQ(OnlySent().body, Json({{"name", "Ana"}, {"useGems", false}}));
  EXPECT_EQ(Player().Name(), "Ana");

  client_.SetupPlayerName("Bruno");  // the name is set now
  backend_.Deliver();
  EXPECT_EQ(backend_.SentRequests().size(), 1u);
}

// Third row traced: the price is 10 and the player has 4 coins, so all 4 are taken, the missing 6
// are paid in gems and the level rises to 1. Without gems the same 4 coins buy nothing, and no
// request leaves. An upgrade also uses up copies: 3 owned become 1.
TEST_F(PlayerClientTest, UpgradesPayAndRaiseTheLevelBeforeSending) {
  // char_a at level 0: the next level costs 10 coins.
  struct Case {
    int64_t coins;
    bool use_gems;
    int64_t coins_after;
    bool upgraded;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {12500, false, 12490, true},
      {12500, true,  12490, true},   // enough coins: no gems
      {4,     true,  0,     true},   // the missing 6 coins in gems
      {4,     false, 4,     false},  // cannot pay: nothing changes, nothing sent
  };
  // clang-format on
  for (const Case& c : cases) {
    // Reloads the fixture so that each row starts at level 0 with 3 copies. The gem balance is
    // read after this, because the reload may change it.
    backend_.Login().LoadAll();
    Player().SetSoftCurrency(c.coins);
    const int32_t gems = Player().HardCurrency();
    // The backend keeps the requests of earlier rows, so the row compares the growth of the list
    // and not its size.
    const size_t sent_before = backend_.SentRequests().size();
    if (c.use_gems) {
      client_.UpgradeItemWithGems("char_a", nullptr);
    } else {
      client_.UpgradeItem("char_a", nullptr);
    }
    const std::string row = std::to_string(c.coins) + (c.use_gems ? " gems" : "");
    // These checks stand before Deliver(), which shows that payment and level change at call time.
    EXPECT_EQ(Player().SoftCurrency(), c.coins_after) << row;
    EXPECT_EQ(Inventory().GetPlayerItemInfo("char_a")->Level(), c.upgraded ? 1 : 0) << row;
    EXPECT_EQ(Inventory().GetCopiesOwned("char_a"), c.upgraded ? 1 : 3) << row;
    if (c.coins < 10 && c.use_gems) {
      // The gem price of the missing coins is not pinned to a number here, just that something was
      // charged.
      EXPECT_LT(Player().HardCurrency(), gems) << row;
    } else {
      EXPECT_EQ(Player().HardCurrency(), gems) << row;
    }
    backend_.Deliver();
    const auto sent = backend_.SentRequests();
    ASSERT_EQ(sent.size(), sent_before + (c.upgraded ? 1 : 0)) << row;
    if (c.upgraded) {
      // "useGem" repeats the caller's choice and not what was paid: the second row sends true
      // although coins covered the price. The key has no final s, unlike "useGems" of the name
      // change.
      EXPECT_EQ(sent.back().body, Json({{"itemId", "char_a"}, {"useGem", c.use_gems}})) << row;
    }
  }
}

TEST_F(PlayerClientTest, AnItemAtItsLastLevelIsNeitherPaidNorSent) {
  const int64_t coins = Player().SoftCurrency();
  client_.UpgradeItem("glasses", nullptr);  // no upgrade steps at all
  backend_.Deliver();
  EXPECT_TRUE(backend_.SentRequests().empty());
  EXPECT_EQ(Player().SoftCurrency(), coins);
  // The throw has to come before any payment, so the coins are compared once more after it.
  EXPECT_THROW(client_.UpgradeItem("band", nullptr), std::out_of_range);  // not owned
  EXPECT_EQ(Player().SoftCurrency(), coins);
}

// The old card must be looked up before the inventory changes; afterwards the slot would already
// hold char_b and the event would name the new card as the old one.
TEST_F(PlayerClientTest, EquippingChangesTheInventoryFirstAndReportsTheActiveDecksOldCard) {
  backend_.Answer(PlayerClient::kEquipItemRoute, Reply::Error("ZET-500", "down"));
  client_.EquipItem("char_b", 0, "Equip Card View", nullptr, true);
  EXPECT_EQ(*Inventory().ActiveDeck()[gameplay_data::ItemType::Character]->ItemId(), "char_b");
  client_.EquipItem("string_silver", 1, "Deck View", nullptr, false);  // old card still from the active deck
  client_.EquipSkin("skin_red", 0, "Skin View", nullptr, false);
  backend_.Deliver();
  EXPECT_EQ(analytics_.events, (std::vector<std::string>{"card char_b old 'char_a' Equip Card View auto",
                                                         "card string_silver old '33cdfa58-11a7-472b-a409-"
                                                         "c3ce53375b6b' Deck View",
                                                         "skin skin_red Skin View"}));
  // The failed request aborts and blocks the queue; the change stays.
  EXPECT_EQ(backend_.Aborts().size(), 1u);
  EXPECT_EQ(*Inventory().ActiveDeck()[gameplay_data::ItemType::Character]->ItemId(), "char_b");
  // Three equips were reported but one request was sent, as the failure held back the other two.
  // The location and the auto flag go to analytics and are not part of the body.
  EXPECT_EQ(OnlySent().body, Json({{"itemId", "char_b"}, {"deck", 0}}));
}

TEST_F(PlayerClientTest, AnEmptySlotReportsNoOldCard) {
  // The item has to be owned first, since equipping one that the inventory lacks throws.
  Inventory().EarnItem("band", 1);
  client_.EquipItem("band", 0, "here", nullptr, false);
  // Deliver() is not called: the event is recorded during EquipItem itself and does not wait for
  // an answer.
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"card band old '' here"});
}

// The target is deck 1, yet the old ids come from the active deck. The events follow the order of
// the item ids passed in.
TEST_F(PlayerClientTest, CopyDeckReportsAgainstTheActiveDeckAndChangesNoCache) {
  bool notified = false;
  Inventory().AddCacheObserverCallback(
      core::MakeCacheObserver<IInventoryCacheReadonly>([&](const IInventoryCacheReadonly&) { notified = true; }), true);
  client_.CopyDeck({"char_b", "string_gold"}, 1, "Profile", nullptr);
  backend_.Deliver();
  EXPECT_FALSE(notified);
  EXPECT_EQ(OnlySent().body, Json({{"deck", 1}, {"itemIds", {"char_b", "string_gold"}}}));
  EXPECT_EQ(analytics_.events,
            (std::vector<std::string>{"card char_b old 'char_a' Profile",
                                      "card string_gold old '33cdfa58-11a7-472b-a409-c3ce53375b6b' Profile"}));
}

// Both changes are checked before delivery, and the two requests then leave in call order.
TEST_F(PlayerClientTest, SeenMarksAndDecksChangeAtCallTime) {
  client_.MarkItemAsSeen("char_b", nullptr);
  EXPECT_FALSE(Inventory().GetPlayerItemInfo("char_b")->IsNew());
  client_.EquipDeck(1, nullptr);
  EXPECT_EQ(Inventory().ActiveDeckId(), 1);
  backend_.Deliver();
  const auto sent = backend_.SentRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].body, Json({{"itemId", "char_b"}}));
  EXPECT_EQ(sent[1].body, Json({{"deck", 1}}));
}

// Both renames are queued before anything is delivered. The refusal set with AnswerOnce meets the
// first; the second gets the backend's default answer, which counts as valid.
TEST_F(PlayerClientTest, DeckNamesWaitForTheVerdict) {
  std::vector<std::string> calls;
  backend_.AnswerOnce(PlayerClient::kChangeDeckNameRoute, Reply::Success({{"isvalid", false}}));
  client_.ChangeDeckName(
      0, "Rude", [&] { calls.push_back("ok"); }, [&] { calls.push_back("refused"); });
  client_.ChangeDeckName(
      0, "Attack", [&] { calls.push_back("ok"); }, [&] { calls.push_back("refused"); });
  EXPECT_EQ(Inventory().Decks()[0].Name(), "Main");
  backend_.Deliver();
  EXPECT_EQ(calls, (std::vector<std::string>{"refused", "ok"}));
  EXPECT_EQ(Inventory().Decks()[0].Name(), "Attack");
  EXPECT_EQ(backend_.SentRequests()[1].body, Json({{"deck", 0}, {"name", "Attack"}}));
}

TEST_F(PlayerClientTest, TheFirstCharacterTakesTheAnswersInventoryWhole) {
  // Starts from the login's own inventory and changes a single field, so the answer reads as a
  // whole and the new character can come from nowhere else.
  Json inventory = testing_support::FixtureLogin::Payload("player")["inventory"];
  inventory["decks"][0]["character"] = "char_b";
  std::vector<std::string> calls;
  auto success = [&] { calls.push_back("ok"); };
  auto failure = [&](const std::string& code) { calls.push_back(code); };

  // Here "items" is a number, so the inventory does not read. The call fails with the malformed
  // code and the old character stays in the deck.
  backend_.AnswerOnce(PlayerClient::kChangeInitialCharacterRoute, Reply::Success({{"inventory", {{"items", 1}}}}));
  client_.ChangePlayerInitialCharacter("char_b", success, failure);
  backend_.Deliver();
  EXPECT_EQ(*Inventory().ActiveDeck()[gameplay_data::ItemType::Character]->ItemId(), "char_a");

  backend_.AnswerOnce(PlayerClient::kChangeInitialCharacterRoute, Reply::Success({{"inventory", inventory}}));
  client_.ChangePlayerInitialCharacter("char_b", success, failure);
  backend_.Deliver();
  EXPECT_EQ(*Inventory().ActiveDeck()[gameplay_data::ItemType::Character]->ItemId(), "char_b");
  EXPECT_EQ(calls, (std::vector<std::string>{PlayerClient::kMalformedAnswerCode, "ok"}));
  // Two calls but one event: the choice is not reported at call time, unlike the equip events.
  EXPECT_EQ(analytics_.events, std::vector<std::string>{"character char_b"});
  EXPECT_EQ(backend_.SentRequests()[1].body, Json({{"characterId", "char_b"}}));
}

}  // namespace
}  // namespace metagame
