// The match history tab on the screen bench over the fake backend's battle log: the list and its cells (texts,
// colours, decks, attributes, the tournament look and its reset), the enter wave and scrolling, the battle log
// asked once (and again after leaving before it came), then what a cell's taps lead to: the replay handed to the
// playback, the share link, the opponent's profile or tooltip and friend request, the deck comparison, and the
// card popups with a string pack bought for gems.

#include "ui/screens/social/match_log_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/effects/volatile_preferences.h"
#include "assets/items/item_attribute_test_support.h"
#include "core/config/defines.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "platform/native/share_sheet.h"
#include "platform/ui/rect_transform.h"
#include "services/localization_manager.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/progression/recording_progression_factory.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/social/recording_friends_client.h"
#include "testing/social/recording_match_log_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/ui_constants.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace social {
namespace {

using core::Json;
using gameplay_data::ItemType;
using ::testing::ElementsAre;
using Reply = testing_support::FakeBackend::Reply;

constexpr const char* kRoute = metagame::BattleLogClient::kMatchHistoryRoute;
constexpr const char* kRival = "11111111-2222-3333-4444-555555555555";
constexpr const char* kBot = "00000000-0000-0000-0000-000000000000";
constexpr const char* kRookie = gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID;
// An hour before the fixture's now.
constexpr const char* kPlayedAt = "2025-12-31T23:00:00Z";
// The age that goes with kPlayedAt and FixedClock. The expected date text is formatted from this
// number, so a change to either of them needs a change here too.
constexpr int64_t kAgeSeconds = 3600;

// ---- Fakes ----

class FixedClock final : public core::IClock {
 public:
  // Time stands still for the cells, however many seconds the bench runs, so a cell's age text
  // cannot drift during a test. The backend's device clock is a separate one; tests advance that
  // to get past the battle log's freshness.
  int64_t Now() const override { return testing_support::FixtureLogin::kNow; }
};

// Keeps the text of every short message in the order shown. The callback that comes with a message
// is dropped and never run, so nothing that hangs on it happens in these tests.
class MessageWireframe final : public framework::NullSceneWireframe {
 public:
  std::vector<std::string> messages;
  void ShowMessage(const std::string& message, std::function<void()>) override { messages.push_back(message); }
};

// Records each replay asked for; the test answers it.
class FakeReplayClient final : public metagame::IReplayClient, public core::ICancelableClient {
 public:
  // One request with both its callbacks kept, so a test can answer it at the moment it chooses, or
  // leave it open to see what leaving the tab does.
  struct Asked {
    std::string url, hash;
    Success success;
    Failure failure;
  };
  // The request id is the number of requests so far, counting this one: asked[0] has id 1 and
  // asked[2] has id 3. The cancel check in the replay test relies on this numbering.
  int32_t GetReplay(const std::string& url, const std::string& hash, Success success, Failure failure) override {
    asked.push_back({url, hash, std::move(success), std::move(failure)});
    return static_cast<int32_t>(asked.size());
  }
  // Only notes the id. The request stays in `asked` with its callbacks, so indexes and later ids
  // do not shift after a cancel.
  void CancelRequest(int32_t request) override { cancelled.push_back(request); }
  std::vector<Asked> asked;
  std::vector<int32_t> cancelled;
};

// Plays nothing. It holds shared ownership of the replay and the presenter it was handed, so both
// can still be compared after the tap has been dealt with.
class RecordingPlayback final : public IReplayPlayback {
 public:
  void PlayFetchedReplay(std::shared_ptr<const networking::Replay> replay,
                         framework::ViewControllerPtr presenter) override {
    played.push_back({std::move(replay), std::move(presenter)});
  }
  struct Played {
    std::shared_ptr<const networking::Replay> replay;
    framework::ViewControllerPtr presenter;
  };
  std::vector<Played> played;
};

class FakeProfileClient final : public metagame::IProfileClient {
 public:
  // Answers inside the call itself and never fails. The picture name is made from the player id,
  // so the two sides of a comparison ask for different pictures, and only the picture client is
  // left to hold the avatars back.
  void GetPlayerProfile(const std::string& playerId, Success success, Failure) override {
    asked.push_back(playerId);
    const metagame::PlayerProfile profile("N", "pic-" + playerId, nullptr, 1, 2, 3, 4, 5, 6, 7, 8, 0.5f,
                                          core::DateTime(std::chrono::seconds(0)), gameplay_data::Deck(nullptr));
    if (success) success(profile);
  }
  std::vector<std::string> asked;
};

// Art records by name.
class RecordBundle final : public assets::IAssetBundleWrapper {
 public:
  explicit RecordBundle(std::map<std::string, std::any> assets) : assets_(std::move(assets)) {}
  bool ContainsAsset(std::string_view name) const override { return assets_.contains(std::string(name)); }
  bool ContainsScene(std::string_view) const override { return false; }
  // An unknown name gives an empty std::any instead of throwing; the caller sees "no such asset"
  // as a value without one.
  std::any LoadAsset(std::string_view name) const override {
    auto found = assets_.find(std::string(name));
    return found == assets_.end() ? std::any() : found->second;
  }

 private:
  std::map<std::string, std::any> assets_;
};

// Defines the tournament art bundle and holds its load until the test answers it.
class HeldArtLibrary final : public assets::NullAssetBundleLibrary {
 public:
  static constexpr const char* kBundle = "cupbundle";
  bool HasBundleDefinition(const std::string& name) const override { return name == kBundle; }
  assets::AssetBundleWrapperPtr BundleViewTemplates() const override { return views; }
  // Says that a load is needed whatever was loaded before, so each request for the art goes
  // through LoadAssetBundle and waits there for Answer.
  assets::WillNeedLoadResult WillNeedLoad(const std::string&) const override { return {true, 0}; }
  // Each load gets the same handle, 1, so a test can tell loads apart only by their place in
  // `waiting`, not by what was returned.
  uint64_t LoadAssetBundle(const std::string&, assets::BundleCompletion completed) override {
    waiting.push_back(std::move(completed));
    return 1;
  }
  // Gives the same bundle to every load that waits. The list is moved out and emptied first
  // because a callback may start another load: that one would be pushed onto the vector being
  // walked, whereas this way it waits for the next Answer.
  void Answer(assets::AssetBundleWrapperPtr bundle) {
    auto callbacks = std::move(waiting);
    waiting.clear();
    for (auto& callback : callbacks) callback(bundle);
  }
  // The art at hand without a download. Its text differs from that of the downloaded art
  // ("default" against "Cup"), which lets the test see which of the two a cell was painted with.
  assets::AssetBundleWrapperPtr views = std::make_shared<RecordBundle>(std::map<std::string, std::any>{
      {shared::AssetLoader::kDefaultTournamentAssets, std::any(std::string_view(R"({"LogoText": "default"})"))}});
  std::vector<assets::BundleCompletion> waiting;
};

// Records the tab's events as "<event> <arguments>".
class RecordingAnalytics final : public telemetry::NullAnalytics {
 public:
  void ReplaySaw(const std::string& id) override { Note("ReplaySaw " + id); }
  void ReplayShared(const std::string& id, const std::string& channel) override {
    Note("ReplayShared " + id + " [" + channel + "]");
  }
  void FriendRequestSentThroughMatchLog(const std::string& id, const std::string& name, int32_t trophies,
                                        int32_t playerPoints, int32_t opponentPoints,
                                        const std::string& tour) override {
    Note("FriendRequestSentThroughMatchLog " + id + " " + name + " " + std::to_string(trophies) + " " +
         std::to_string(playerPoints) + " " + std::to_string(opponentPoints) + " " + tour);
  }
  void BuyConsumable(const std::string& id, int32_t amount, int32_t gems, const std::string& location,
                     bool isNew) override {
    // The flag is written as a word, so an expected line shows whether the buyer had the string
    // before: "new" for a first copy, "owned" otherwise.
    Note("BuyConsumable " + id + " " + std::to_string(amount) + " " + std::to_string(gems) + " " + location + " " +
         (isNew ? "new" : "owned"));
  }
  void GemsVariation(int32_t delta, const std::string& kind) override {
    Note("GemsVariation " + std::to_string(delta) + " " + kind);
  }
  void CancelBuyConsumable(const std::string& id, int32_t gems, const std::string& reason,
                           const std::string& location) override {
    Note("CancelBuyConsumable " + id + " " + std::to_string(gems) + " " + reason + " " + location);
  }
  std::vector<std::string> events;

 private:
  void Note(std::string line) { events.push_back(std::move(line)); }
};

// ---- The battle log ----

Json Member(const std::string& id, const std::string& name, int32_t trophies, const std::vector<Json>& items,
            int32_t coins = 0, int32_t trophiesWon = 0, const std::string& tour = "Tour1") {
  // The player and the opponent have the same shape, so Match can put either one in the winning
  // team. The reward belongs to the member; Match gives the opponent zeros, and amounts set by a
  // test can only come from the player's side.
  return {{"id", id},       {"name", name},         {"trophies", trophies},
          {"tourId", tour}, {"items", Json(items)}, {"reward", {{"softCurrency", coins}, {"trophies", trophiesWon}}}};
}
Json Item(const std::string& id, int32_t level) { return {{"id", id}, {"level", level}}; }

// A match as the player sees it: points, items and rewards are named by side, not by who won.
// Match turns this into the backend's winner and loser form, so a test never has to swap the
// numbers for a defeat itself.
struct LoggedMatch {
  bool won = true;
  int32_t playerPoints = 7, opponentPoints = 3;
  std::string opponentId = kRival;
  std::vector<Json> playerItems, opponentItems;
  int32_t coins = 0, trophiesWon = 0;
  bool forfeit = false;
  std::string tournamentId = kBot;
  // The share test counts on this default: the last segment "abc.vrp" up to its first dot gives
  // the match id "abc" in the expected link.
  std::string replayUrl = "https://replays.example/pellmora/replay/abc.vrp";
  std::string tour = "Tour1";
  Json customization = Json::object();
};

// Puts a real tab over an empty host, with the fake backend behind the battle log and the shop,
// and recording fakes for the rest. The usual order is: set the remote configuration, give the
// history answer, call Show, then press parts of the cells. `tab` and `host` are declared last and
// so released first, ahead of the fixture members the tab refers to.
class MatchLogTabTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  MatchLogTabTest() {
    // The builders go into the world before any test builds a view from it. The tab, the card
    // popups and the compare panel all find their templates there.
    economy::RegisterViewBuilders(bench.World());
    team::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    testing_progression::RegisterRecordingScreenTemplate(bench.World());
    // Done before a test's body runs, because Match writes PlayerId() into the log it makes and
    // Tab() hands the caches to the tab.
    backend.Login().LoadAll();
  }
  const metagame::CacheCollection& Caches() const { return backend.Caches(); }
  std::string PlayerId() const { return Caches().PlayerCache->PlayerId(); }

  // The player's side carries the id from the player cache, the one thing in the log that tells
  // which side is the player's own. The opponent always has the name "Rival" and 980 trophies,
  // which the expected texts and events repeat.
  Json Match(const LoggedMatch& logged) {
    const Json player =
        Member(PlayerId(), "Keeper", 1200, logged.playerItems, logged.coins, logged.trophiesWon, logged.tour);
    const Json opponent = Member(logged.opponentId, "Rival", 980, logged.opponentItems, 0, 0, logged.tour);
    const Json& winner = logged.won ? player : opponent;
    const Json& loser = logged.won ? opponent : player;
    Json forfeiters = Json::array();
    // The one who gives up is always the loser, so the same flag marks the opponent in a match won
    // and the player in a match lost.
    if (logged.forfeit) forfeiters.push_back(loser["id"]);
    // Points change sides with the result. For won = false with 2 against 7, winnerPoints is 7 and
    // loserPoints is 2, and the cell has to turn that back into "2 - 7".
    return {{"winnerTeam", Json::array({winner})},
            {"loserTeam", Json::array({loser})},
            {"validReplay", true},
            {"winnerPoints", logged.won ? logged.playerPoints : logged.opponentPoints},
            {"loserPoints", logged.won ? logged.opponentPoints : logged.playerPoints},
            {"forfeiters", forfeiters},
            {"createdAt", kPlayedAt},
            {"replayUrl", logged.replayUrl},
            {"tournamentId", logged.tournamentId},
            {"tournamentMetadata", {{"customization", logged.customization}}}};
  }
  // Only sets what the backend will say. It has to come before the request it is meant for, and
  // the tab sees nothing of it until Deliver runs.
  void AnswerHistory(const std::vector<LoggedMatch>& matches) {
    Json history = Json::array();
    for (const LoggedMatch& logged : matches) history.push_back(Match(logged));
    backend.Answer(kRoute, Reply::Success({{"matchHistory", history}}));
  }
  // One card for each of six types, with the character and the wristband at level 1 and the others
  // at 0. The attributes test writes out the same ids and levels to work out what it expects, so
  // the two lists must change together.
  static std::vector<Json> FullDeck() {
    return {Item("char_a", 1), Item("coach_1", 0), Item("glasses", 0),
            Item("band", 1),   Item("diet", 0),    Item("string_gold", 0)};
  }

  // Builds the tab on the first call and returns that one afterwards. What it reads from the
  // fixture, `loader` above all, must therefore be set before the first call; a test that wants a
  // fresh tab resets `tab`, after which the next call builds it.
  std::shared_ptr<MatchLogViewController> Tab() {
    if (tab) return tab;
    MatchLogServices services{wireframe,
                              screens,
                              battleLogClient,
                              replayClient,
                              friendsClient,
                              profileClient,
                              pictureClient,
                              shopClient,
                              *Caches().PlayerCache,
                              *Caches().InventoryCache,
                              *Caches().ShopCache,
                              *Caches().FriendsCache,
                              backend.Configs().ItemsConfig(),
                              itemAssets,
                              attributes,
                              viewAssets,
                              *loader,
                              playback,
                              "local-hash",
                              analytics,
                              clock,
                              bench.Configuration(),
                              nullptr};
    tab = std::make_shared<MatchLogViewController>(bench.World(), bench.Builder(kMatchLogViewTemplate),
                                                   std::move(services));
    return tab;
  }
  // Shows the tab over the host and lets the battle log's answer and the cells' enter effects run.
  void Show() {
    // Presenting makes the tab ask for its battle log, Deliver brings the answer, and the second
    // that follows is for the enter effects. A test that looks at the entering itself takes these
    // steps by hand.
    host->PresentViewController(Tab());
    backend.Deliver();
    bench.RunSeconds(1.0f);
  }
  MatchLogView& View() { return *Tab()->TView(); }
  std::vector<MatchLogViewCell*> Cells() { return View().HandedOutCells(); }
  // Counts over the whole life of the fixture. The backend's list is not cleared when a tab is
  // replaced, so the requests of an earlier tab in the same test are still in the number.
  size_t HistoryRequests() {
    size_t n = 0;
    for (const auto& asked : backend.AskedRequests()) n += asked.route == kRoute;
    return n;
  }
  std::string Localized(const char* key) { return economy::Localized(bench.World(), key); }
  template <typename Arg>
  std::string Localized(const char* key, Arg&& arg) {
    return economy::Localized(bench.World(), key, std::forward<Arg>(arg));
  }
  static engine::Vector2 Position(const MatchLogDeckView& deck, ItemType type) {
    return ui::RectTransform::Of(*deck.SlotObject(type))->AnchoredPosition();
  }
  static bool Active(engine::GameObject* object) { return object && object->ActiveSelf(); }
  template <typename T>
  static bool Active(const engine::Weak<T>& part) {
    // A part that is gone counts as not active. EXPECT_FALSE(Active(...)) therefore holds for a
    // hidden part as well as for a dead one, while EXPECT_TRUE also proves that the part exists.
    T* live = part.Get();
    // A component is shown or hidden through the game object it sits on, so anything but a game
    // object has to be asked for its object first.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return live && live->ActiveSelf();
    } else {
      return live && live->GetGameObject().ActiveSelf();
    }
  }

  // Declared first because the members below take the bench, its world or its views in their own
  // initializers, and members are built in the order they are declared. For the same reason
  // `wireframe` and `texts` stand above `screens`.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  assets::testing::FakeLocalization texts;
  MessageWireframe wireframe;
  testing_social::RecordingMatchLogScreens screens{bench, backend, wireframe, texts};
  testing_screens::FakeItemAssetsFactory itemAssets{bench.World()};
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, texts};
  shared::ViewAssetsFactory viewAssets{bench.Views()};
  shared::AssetLoader assetLoader{bench.World(), *bench.Library()};
  // Tab() goes through this pointer and not to assetLoader directly, so a test can put a loader
  // over its own library in place before the tab is built.
  shared::AssetLoader* loader = &assetLoader;
  FixedClock clock;
  RecordingPlayback playback;
  RecordingAnalytics analytics;
  // The real client over the fake queue and the real cache. This is why tests that build several
  // tabs have to advance the device clock between them: the log's freshness counts here just as in
  // the game.
  std::shared_ptr<metagame::BattleLogClient> battleLogClient =
      std::make_shared<metagame::BattleLogClient>(backend.Queue(), *backend.Caches().BattleLogCache);
  std::shared_ptr<FakeReplayClient> replayClient = std::make_shared<FakeReplayClient>();
  std::shared_ptr<testing_social::RecordingFriendsClient> friendsClient =
      std::make_shared<testing_social::RecordingFriendsClient>();
  std::shared_ptr<FakeProfileClient> profileClient = std::make_shared<FakeProfileClient>();
  std::shared_ptr<testing_progression::FakePictureClient> pictureClient =
      std::make_shared<testing_progression::FakePictureClient>();
  // The real shop client too, so that buying a pack truly changes the gems and the copies owned,
  // and the answer passes through the backend queue.
  std::shared_ptr<metagame::ShopClient> shopClient = std::make_shared<metagame::ShopClient>(
      backend.Login().Player(), backend.Client(), backend.Queue(), *backend.Caches().PlayerCache,
      *backend.Caches().ShopCache, *backend.Caches().OneTimeOfferCache, *backend.Caches().InventoryCache,
      *backend.Caches().BagCache, backend.Analytics(), backend.Login().Runtime());
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<MatchLogViewController> tab;
};

// ---- The list and its cells ----

TEST_F(MatchLogTabTest, ACellReadsTheResultScoreTourAgeSidesAndRewards) {
  // The two matches are chosen to cover both results and every sign a reward can have: coins above
  // zero and at zero, trophies at zero and below.
  LoggedMatch won;
  won.playerItems = FullDeck();
  won.opponentItems = FullDeck();
  won.coins = 1500;
  won.trophiesWon = 0;
  won.forfeit = true;
  won.tour = "Tour3";
  LoggedMatch lost;
  lost.won = false;
  lost.playerPoints = 2;
  lost.opponentPoints = 7;
  lost.trophiesWon = -12;
  lost.forfeit = true;
  AnswerHistory({won, lost});
  Show();

  const std::vector<MatchLogViewCell*> cells = Cells();
  ASSERT_EQ(cells.size(), 2u);
  const MatchLogViewCell& first = *cells[0];
  EXPECT_EQ(first._resultImage->Color(), MatchLogViewCell::kVictoryColor.ToColor());
  EXPECT_EQ(first._resultText->GetText(), Localized("matchlog_victory_label"));
  EXPECT_EQ(first._scoreText->GetText(), "7 - 3");
  // The entry says "Tour3" and the label is filled with the number 3, so the cell has to take the
  // number out of the tour id.
  EXPECT_EQ(first._tourText->GetText(), Localized("matchlog_tour_label", 3));
  metagame::MetagameLocalization live(*services::LocalizationManager::Instance(bench.World()));
  EXPECT_EQ(first._dateText->GetText(),
            Localized("time_ago_label", metagame::MetagameUtils::PrettyStringFromSeconds(live, kAgeSeconds)));
  EXPECT_EQ(first._player.name->GetText(), "Keeper");
  EXPECT_EQ(first._player.trophies->GetText(), "1200");
  EXPECT_EQ(first._opponent.name->GetText(), "Rival");
  EXPECT_EQ(first._opponent.trophies->GetText(), "980");
  // A gain gets a plus sign and separators for the thousands. Zero stays a bare "0", for the
  // trophies here and the coins of the second cell, and a loss keeps only its minus sign.
  EXPECT_EQ(first._coinsText->GetText(), "+1,500");
  EXPECT_EQ(first._trophyChangeText->GetText(), "0");
  // The forfeit mark is the loser's only.
  EXPECT_FALSE(Active(first._player.forfeit));
  EXPECT_TRUE(Active(first._opponent.forfeit));

  const MatchLogViewCell& second = *cells[1];
  EXPECT_EQ(second._resultImage->Color(), shared::UIConstants::MatchlogDefeatColor.ToColor());
  EXPECT_EQ(second._resultText->GetText(), Localized("matchlog_defeat_label"));
  EXPECT_EQ(second._scoreText->GetText(), "2 - 7");
  EXPECT_EQ(second._coinsText->GetText(), "0");
  EXPECT_EQ(second._trophyChangeText->GetText(), "-12");
  EXPECT_TRUE(Active(second._player.forfeit));
  EXPECT_FALSE(Active(second._opponent.forfeit));
}

TEST_F(MatchLogTabTest, ACellShowsTheBestTwoAttributesOrNoneForADeckThatCannotBeAddedUp) {
  LoggedMatch logged;
  logged.playerItems = FullDeck();
  // This deck fails in two ways: one id is not in the catalogue, and there is no character to add
  // the coach's values to.
  logged.opponentItems = {Item("no_such_card", 0), Item("coach_1", 0)};
  AnswerHistory({logged});
  Show();
  const MatchLogViewCell& cell = *Cells().at(0);
  // The expected values come from GetPlayerDeckInfo itself, on the same deck. The test therefore
  // checks that the cell shows that result in the right places, not that the sums are right.
  const BetterAttribInfo best =
      GetPlayerDeckInfo({{"char_a", 1}, {"coach_1", 0}, {"glasses", 0}, {"band", 1}, {"diet", 0}, {"string_gold", 0}},
                        backend.Configs().ItemsConfig(), attributes);
  // Without this the comparisons below could pass on an empty result, with no sprite on either
  // side and zeros in both texts.
  ASSERT_NE(best.AttribType0, gameplay_data::AttributeIdentifierType::NULL_ATTRIBUTE);
  EXPECT_EQ(cell._player.attributeImage0->GetSprite(), cell.AttributeSprite(best.AttribType0));
  // The cast drops the fraction and does not round, so a value of 12.9 would be expected as "12".
  EXPECT_EQ(cell._player.attributeText0->GetText(), std::to_string(static_cast<int>(best.AttribValue0)));
  EXPECT_EQ(cell._player.attributeText1->GetText(), std::to_string(static_cast<int>(best.AttribValue1)));
  // No character: no rows, so no sprites and zeros.
  EXPECT_FALSE(cell._opponent.attributeImage0->HasSprite());
  EXPECT_FALSE(cell._opponent.attributeImage1->HasSprite());
  EXPECT_EQ(cell._opponent.attributeText0->GetText(), "0");
  EXPECT_EQ(cell._opponent.attributeText1->GetText(), "0");
}

TEST_F(MatchLogTabTest, DecksFillTheirTypesSlotsThePlayersMirroredOnceAndAReusedCellHidesWhatItsEntryLacks) {
  // With consumables off the string slot is hidden even when it is filled, so the first half of
  // the test needs them on. The reused cell further down shows the other case.
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableConsumables(true); });
  LoggedMatch logged;
  logged.playerItems = FullDeck();
  // An unknown id, and a second character that the first one wins over.
  logged.opponentItems = {Item("char_b", 0), Item("char_a", 1), Item("no_such_card", 0), Item(kRookie, 0)};
  AnswerHistory({logged});
  Show();
  MatchLogViewCell& cell = *Cells().at(0);
  MatchLogDeckView& player = *cell._player.deck;
  MatchLogDeckView& opponent = *cell._opponent.deck;
  for (ItemType type : {ItemType::Character, ItemType::Coach, ItemType::Sunglasses, ItemType::Wristband, ItemType::Diet,
                        ItemType::String}) {
    EXPECT_TRUE(Active(player.SlotObject(type))) << gameplay_data::ItemTypeName(type);
  }
  // The fixture's catalogue has no knee pad nor workout.
  EXPECT_FALSE(Active(player.SlotObject(ItemType::KneePad)));
  EXPECT_FALSE(Active(player.SlotObject(ItemType::Workout)));
  // Both characters are known to the catalogue and there is one slot for the type: the first in
  // the log, char_b, keeps it and char_a is passed over.
  EXPECT_EQ(opponent.ItemOf(ItemType::Character)->id, "char_b");
  EXPECT_FALSE(Active(opponent.SlotObject(ItemType::Coach)));
  EXPECT_TRUE(Active(opponent.SlotObject(ItemType::String)));

  // The player's arrangement is the opponent's with four pairs swapped.
  EXPECT_TRUE(player.Mirrored());
  EXPECT_FALSE(opponent.Mirrored());
  // One direction is enough for each pair. The swap exchanges two slots, so the player's character
  // stands where the opponent's sunglasses are.
  EXPECT_EQ(Position(player, ItemType::Character), Position(opponent, ItemType::Sunglasses));
  EXPECT_EQ(Position(player, ItemType::Coach), Position(opponent, ItemType::KneePad));
  EXPECT_EQ(Position(player, ItemType::String), Position(opponent, ItemType::Workout));
  EXPECT_EQ(Position(player, ItemType::Wristband), Position(opponent, ItemType::Diet));

  // Reused for a match with a smaller deck and consumables off.
  bench.ChangeRemoteConfig([](core::RemoteConfig&) {});
  // Read before the second Setup, to catch a deck that is mirrored again on reuse. A second swap
  // would undo the first and put the character back where the opponent's stands.
  const engine::Vector2 character = Position(player, ItemType::Character);
  metagame::BattleLogEntry smaller = cell.Entry();
  smaller.playerDeck = {{"char_a", 0}, {"string_gold", 0}};
  smaller.createdAt = "yesterday";
  cell.Setup(smaller, false, false,
             MatchLogCellServices{backend.Configs().ItemsConfig(), &itemAssets, &attributes, &clock, &assetLoader}, {});
  EXPECT_EQ(Position(player, ItemType::Character), character);
  EXPECT_FALSE(Active(player.SlotObject(ItemType::Coach)));
  // Hiding the slot is not enough: the coach of the former match must be forgotten as well, or the
  // reused cell could still give out a card its new entry does not have.
  EXPECT_EQ(player.ItemOf(ItemType::Coach), nullptr);
  // Filled, but hidden without consumables.
  EXPECT_NE(player.ItemOf(ItemType::String), nullptr);
  EXPECT_FALSE(Active(player.SlotObject(ItemType::String)));
  // A date that does not read gives no age.
  EXPECT_EQ(cell._dateText->GetText(), "");
}

TEST_F(MatchLogTabTest, ReplayAndShareButtonsShowOnlyWithReplaysEnabled) {
  for (const bool enabled : {false, true}) {
    bench.ChangeRemoteConfig([enabled](core::RemoteConfig& config) { config.SetEnableReplay(enabled); });
    backend.Answer(kRoute, Reply::Success({{"matchHistory", Json::array({Match({})})}}));
    // Moves past the battle log's freshness before the tab of this pass asks, so that the second
    // pass gets an answer of its own and not the log kept from the first.
    backend.Login().DeviceClock().AdvanceMilliseconds(60000);
    tab.reset();
    Show();
    const MatchLogViewCell& cell = *Cells().at(0);
    EXPECT_EQ(Active(cell._replayButton), enabled);
    EXPECT_EQ(Active(cell._shareButton), enabled);
    // The tab is taken off the host before it is destroyed, which leaves the host free to present
    // the tab of the next pass.
    host->DismissViewController(Tab());
    Tab()->Destroy();
  }
}

TEST_F(MatchLogTabTest, ATournamentCellGetsItsLookAndEverySetupPutsThePlainOneBack) {
  LoggedMatch tournament;
  tournament.tournamentId = "cup-1";
  LoggedMatch lost = tournament;
  lost.won = false;
  AnswerHistory({tournament, lost});
  Show();
  MatchLogViewCell& cell = *Cells().at(0);
  EXPECT_FALSE(Active(cell._defaultHeader));
  EXPECT_TRUE(Active(cell._tournamentHeader));
  EXPECT_FALSE(Active(cell._player.trophyView));
  EXPECT_FALSE(Active(cell._opponent.trophyView));
  EXPECT_EQ(cell._tournamentResultText->GetText(), cell._resultText->GetText());
  EXPECT_EQ(cell._tournamentScoreText->GetText(), "7 - 3");
  EXPECT_EQ(cell._tournamentResultText->Color(), shared::UIConstants::TournamentMatchlogResultColor.ToColor());
  // The result colour tells the two outcomes apart in the tournament look as well: its own colour
  // for the victory above, white for this defeat.
  EXPECT_EQ(Cells().at(1)->_tournamentResultText->Color(), engine::Color::White());

  metagame::BattleLogEntry plain = cell.Entry();
  plain.tournamentId = "";
  cell.Setup(plain, false, false,
             MatchLogCellServices{backend.Configs().ItemsConfig(), &itemAssets, &attributes, &clock, &assetLoader}, {});
  EXPECT_TRUE(Active(cell._defaultHeader));
  EXPECT_FALSE(Active(cell._tournamentHeader));
  EXPECT_TRUE(Active(cell._player.trophyView));
  EXPECT_TRUE(Active(cell._opponent.trophyView));
  // Both ends are read because a gradient left over from the tournament look could agree with the
  // plain colour at one end and differ at the other.
  for (const float end : {0.0f, 1.0f}) {
    EXPECT_EQ(cell._backgroundGradient->Gradient().Evaluate(end),
              shared::UIConstants::MatchlogBackgroundColor.ToColor());
  }
}

TEST_F(MatchLogTabTest, TournamentArtComesDefaultFirstThenDownloadedAndNeverOnACellReusedMeanwhile) {
  HeldArtLibrary library;
  shared::AssetLoader heldLoader(bench.World(), library);
  // Has to happen before Show, since the first call of Tab() copies the choice into the tab's
  // services.
  loader = &heldLoader;
  LoggedMatch cup;
  cup.tournamentId = "cup-1";
  cup.customization = {{"name", "CupLook"}, {"bundle", HeldArtLibrary::kBundle}};
  AnswerHistory({cup});
  Show();
  MatchLogViewCell& cell = *Cells().at(0);
  // The download is still held at this point, so the cell must have been painted with the default
  // art without waiting for it.
  EXPECT_EQ(cell._tournamentNameText->GetText(), "default");
  const auto art = std::make_shared<RecordBundle>(
      std::map<std::string, std::any>{{"CupLook", std::any(std::string_view(R"({"LogoText": "Cup"})"))}});
  library.Answer(art);
  EXPECT_EQ(cell._tournamentNameText->GetText(), "Cup");

  // Asked again, then the list reused for plain matches before the art came: the art paints nothing.
  metagame::BattleLogEntry entry = cell.Entry();
  entry.tournamentCustomization = metagame::Asset("CupLook", HeldArtLibrary::kBundle);
  MatchLogCellServices services{backend.Configs().ItemsConfig(), &itemAssets, &attributes, &clock, &heldLoader};
  // Puts the same cup into the list once more. The cell asks for its art again, which leaves one
  // load waiting when the next Setup takes the cell for a plain match.
  View().Setup(false, false, {entry}, services, {});
  ASSERT_EQ(library.waiting.size(), 1u);
  metagame::BattleLogEntry plain = entry;
  plain.tournamentId = "";
  plain.tournamentCustomization = metagame::Asset(std::nullopt, std::nullopt);
  View().Setup(false, false, {plain}, services, {});
  // The check that follows means something only if the cell that asked for the art is the one now
  // showing the plain match. With another cell the late art would have nothing to spoil.
  ASSERT_EQ(Cells().at(0), &cell) << "the same cell, reused";
  // Written after the last Setup, so any painting by the late answer would replace this text and
  // show up below.
  cell._tournamentNameText->SetText("plain");
  library.Answer(art);
  EXPECT_EQ(cell._tournamentNameText->GetText(), "plain");
  EXPECT_FALSE(Active(cell._tournamentHeader));
}

TEST_F(MatchLogTabTest, AnEmptyLogShowsTheNoMatchesLabelAloneAndNeverScrolls) {
  AnswerHistory({});
  Show();
  EXPECT_TRUE(Active(View()._noMatchesLabel));
  EXPECT_FALSE(Active(View()._loadingView));
  EXPECT_TRUE(Cells().empty());
  // Time enough for a delayed start of scrolling to fire, so that the check does not pass merely
  // because it came too early.
  bench.RunSeconds(2.0f);
  EXPECT_FALSE(View().ScrollingEnabled());
}

TEST_F(MatchLogTabTest, CellsEnterOneAfterTheOtherAndScrollingStartsAfterTheLast) {
  AnswerHistory({LoggedMatch{}, LoggedMatch{}, LoggedMatch{}, LoggedMatch{}});
  // Show is not used here, since it runs a whole second and the moment before scrolling starts
  // could already be over.
  host->PresentViewController(Tab());
  backend.Deliver();
  const size_t shown = Cells().size();
  ASSERT_GE(shown, 2u);
  EXPECT_FALSE(Active(View()._noMatchesLabel));
  EXPECT_FALSE(Active(View()._loadingView));
  // The first cell starts at once and each later one a step after the one before it. With four
  // cells the last one ends after one enter time plus three steps. The number comes from the cells
  // handed out, not from the four matches, as only cells that exist take part.
  const double lastEnds = kMatchLogCellEnterSeconds + MatchLogView::kCellEnterStepSeconds * (shown - 1);
  // Stops 0.05 seconds short of the end; the 0.1 seconds run afterwards reach 0.05 past it. The
  // margin keeps frame length and float rounding from deciding the test.
  bench.RunSeconds(static_cast<float>(lastEnds) - 0.05f);
  EXPECT_FALSE(View().ScrollingEnabled());
  bench.RunSeconds(0.1f);
  EXPECT_TRUE(View().ScrollingEnabled());
}

TEST_F(MatchLogTabTest, TheBattleLogIsAskedOnceUnlessTheTabWasLeftBeforeItCame) {
  AnswerHistory({LoggedMatch{}});
  Show();
  host->DismissViewController(Tab());
  // Makes the kept log stale, so a tab that asked again would really reach the backend. The count
  // staying at 1 then shows that the tab itself did not ask.
  backend.Login().DeviceClock().AdvanceMilliseconds(60000);
  host->PresentViewController(Tab());
  backend.Deliver();
  EXPECT_EQ(HistoryRequests(), 1u);

  // Another tab, left while its answer is on the way: shown again, it asks again and fills.
  host->DismissViewController(Tab());
  Tab()->Destroy();
  tab.reset();
  // With no answer on the way, the tab is certain to be left while its request is still open.
  backend.Answer(kRoute, Reply::Silence());
  host->PresentViewController(Tab());
  host->DismissViewController(Tab());
  EXPECT_FALSE(Tab()->Loaded());
  AnswerHistory({LoggedMatch{}});
  host->PresentViewController(Tab());
  backend.Deliver();
  // One request from the first tab and two from the second: the one given up when it was left, and
  // the one of its next showing.
  EXPECT_EQ(HistoryRequests(), 3u);
  EXPECT_EQ(Cells().size(), 1u);
}

TEST_F(MatchLogTabTest, AFailedBattleLogShowsTheErrorOverThePlaceholder) {
  backend.Answer(kRoute, Reply::Error("ZET-500"));
  Show();
  EXPECT_THAT(wireframe.messages, ElementsAre(Localized("match_history_error_description")));
  // A failure leaves the placeholder up and does not switch to the label for an empty log, so a
  // player is not told that there are no matches when the log merely did not come.
  EXPECT_TRUE(Active(View()._loadingView));
  EXPECT_TRUE(Cells().empty());
}

// ---- Replays and shares ----

TEST_F(MatchLogTabTest, AReplayIsFetchedAsStoredReportedSeenAndHandedToThePlayback) {
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableReplay(true); });
  LoggedMatch logged;
  // The query at the end is there to show that the address is passed on untouched, to the replay
  // client and to the "seen" event alike. The match id is cut out only for sharing.
  logged.replayUrl = "https://replays.example/pellmora/replay/m-1.vrp?x=1";
  AnswerHistory({logged});
  Show();
  Cells().at(0)->_replayButton->Press();
  ASSERT_EQ(replayClient->asked.size(), 1u);
  EXPECT_EQ(replayClient->asked[0].url, logged.replayUrl);
  EXPECT_EQ(replayClient->asked[0].hash, "local-hash");
  const auto replay = std::make_shared<const networking::Replay>(
      core::Defines::gameplayVersion, std::string(core::Defines::replayVersion), "local-hash",
      gameplay_data::BasicMatchData{}, networking::GameplayRemoteConfig(2.5f, 0.02f, 1.5f, 0.75f, 0.125f, 0.625f),
      std::vector<networking::Replay::Input>(1), networking::InputMessageHistory());
  replayClient->asked[0].success(replay);
  EXPECT_THAT(analytics.events, ElementsAre("ReplaySaw " + logged.replayUrl));
  ASSERT_EQ(playback.played.size(), 1u);
  EXPECT_EQ(playback.played[0].replay, replay);
  EXPECT_NE(playback.played[0].presenter, nullptr);

  Cells().at(0)->_replayButton->Press();
  // Answers the second request with an error. The reason ends up inside the shown message, and the
  // playback list stays at the one replay from before.
  replayClient->asked[1].failure("no such file");
  EXPECT_THAT(wireframe.messages, ElementsAre(Localized("match_history_replay_fetch_error", "no such file")));
  EXPECT_EQ(playback.played.size(), 1u);
  // Leaving the tab cancels a download on the way.
  Cells().at(0)->_replayButton->Press();
  host->DismissViewController(Tab());
  // The third tap got id 3 from the fake client. Contains is used so that the check asks for this
  // one cancel and leaves open whether ids of finished requests are cancelled too.
  EXPECT_THAT(replayClient->cancelled, ::testing::Contains(3));
}

TEST_F(MatchLogTabTest, SharingSendsTheMatchsLinkAndKeepsTheConnectionUntilTheAppResumes) {
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableReplay(true); });
  AnswerHistory({LoggedMatch{}});
  Show();
  auto sheet = std::make_shared<native::DesktopShareSheet>();
  // Has to be in the world before the button is pressed, since the sheet keeps what was shared in
  // memory, where the test can read it.
  native::InstallShareSheet(bench.World(), sheet);
  Cells().at(0)->_shareButton->Press();
  const std::string link = core::Defines::ShareReplayURL("abc", PlayerId());
  ASSERT_EQ(sheet->shared.size(), 1u);
  EXPECT_EQ(sheet->shared[0].title, Localized("match_history_share_title"));
  EXPECT_EQ(sheet->shared[0].text, Localized("match_history_share_description", link));
  EXPECT_THAT(analytics.events, ElementsAre("ReplayShared " + link + " []"));
  assets::VolatilePreferences& flags = assets::VolatilePreferences::Of(bench.World());
  EXPECT_TRUE(flags.WaitingForShareResponse());
  // Opening a share sheet can itself pause the app, so a pause must leave the flag alone. Only the
  // resume that follows ends the wait.
  Tab()->OnApplicationPause(true);
  EXPECT_TRUE(flags.WaitingForShareResponse());
  Tab()->OnApplicationPause(false);
  EXPECT_FALSE(flags.WaitingForShareResponse());
}

TEST(MatchLogMatchId, IsTheLastSegmentUpToItsFirstDot) {
  struct Case {
    std::string url, id;
  };
  // The cases pin down which dot counts. In "m-1.tar.vrp" the first one ends the id, giving "m-1".
  // The dot in the segment "v1.2" comes before the last slash and cuts nothing. Without a slash
  // the whole text is the last segment, and an address that ends in a slash has an empty one.
  for (const Case& c : std::vector<Case>{{"https://r.example/a/b/abc.vrp", "abc"},
                                         {"https://r.example/a/m-1.tar.vrp", "m-1"},
                                         {"https://r.example/v1.2/abc", "abc"},
                                         {"abc.vrp", "abc"},
                                         {"https://r.example/a/", ""}}) {
    EXPECT_EQ(MatchLogViewController::MatchIdOf(c.url), c.id) << c.url;
  }
}

// ---- The opponent ----

TEST_F(MatchLogTabTest, TheOpponentsNameOpensTheProfileTheTooltipOrForABotAnError) {
  struct Case {
    const char* name;
    bool social;
    std::string opponent;
    bool friendOf, requestSent;
    const char* opened;  // "profile", "tooltip", "tooltip without add" or "error"
  };
  // Each case its own opponent: the friends cache keeps what a case adds.
  for (const Case& c : std::vector<Case>{
           {"bot, social off", false, kBot, false, false, "error"},
           {"bot, social on", true, kBot, false, false, "error"},
           {"social off", false, "p-off", false, false, "profile"},
           {"a friend", true, "p-friend", true, false, "profile"},
           {"a stranger", true, "p-stranger", false, false, "tooltip"},
           {"a stranger asked already", true, "p-asked", false, true, "tooltip without add"},
       }) {
    SCOPED_TRACE(c.name);
    // Past the battle log's freshness, so each tab gets its own.
    backend.Login().DeviceClock().AdvanceMilliseconds(60000);
    wireframe.messages.clear();
    // Cleared for each case, so a case is judged by its own screens only. The list of profile tabs
    // is left to grow and is checked once after the loop.
    screens.built.clear();
    if (c.friendOf) {
      Caches().FriendsCache->FriendUpdate({{"playerId", c.opponent}, {"name", "Rival"}, {"trophies", 980}});
    }
    if (c.requestSent) Caches().FriendsCache->AddSendRequest(c.opponent);
    const bool social = c.social;
    bench.ChangeRemoteConfig([social](core::RemoteConfig& config) { config.SetEnableSocial(social); });
    LoggedMatch logged;
    logged.opponentId = c.opponent;
    backend.Answer(kRoute, Reply::Success({{"matchHistory", Json::array({Match(logged)})}}));
    tab.reset();
    Show();
    Cells().at(0)->_opponentNameButton->Press();
    const std::string opened = c.opened;
    EXPECT_EQ(wireframe.messages.size(), opened == "error" ? 1u : 0u);
    if (opened == "error") {
      EXPECT_EQ(wireframe.messages[0], Localized("match_history_profile_fetch_error"));
    }
    EXPECT_EQ(screens.built, opened == "profile" ? std::vector<std::string>{"Profile(" + c.opponent + ")"}
                                                 : std::vector<std::string>{});
    TooltipMatchLogView* tooltip = View().OpenedTooltip();
    EXPECT_EQ(tooltip != nullptr, opened.starts_with("tooltip"));
    if (tooltip) {
      // For a stranger who was already asked the tooltip still opens, but without the add button,
      // so a second request cannot be sent from it.
      EXPECT_EQ(Active(tooltip->_addFriendButton), opened == "tooltip");
    }
    host->DismissViewController(Tab());
    Tab()->Destroy();
  }
  // One entry for each of the two cases that open a profile, "social off" and "a friend", both on
  // tab 0.
  EXPECT_THAT(screens.profileTabs, ElementsAre(0, 0));
}

TEST_F(MatchLogTabTest, AddFriendSendsTheRequestThenTellsAndReportsItWithTheTour) {
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableSocial(true); });
  LoggedMatch logged;
  logged.tour = "Tour3";
  // Two cells for the same rival: the first takes the request that succeeds, the second the one
  // that is refused.
  AnswerHistory({logged, logged});
  Show();
  Cells().at(0)->_opponentNameButton->Press();
  View().OpenedTooltip()->_addFriendControl->Press();
  bench.RunFrames(1);
  EXPECT_EQ(View().OpenedTooltip(), nullptr);
  // The request is out but not answered yet. The message and the event are looked for only after
  // Succeed, as they belong to the answer and not to the tap.
  ASSERT_EQ(friendsClient->requests.size(), 1u);
  EXPECT_EQ(friendsClient->requests[0].friendId, kRival);
  friendsClient->Succeed(0);
  EXPECT_THAT(wireframe.messages, ElementsAre(Localized("social_friend_request_sent")));
  EXPECT_THAT(analytics.events,
              ElementsAre(std::string("FriendRequestSentThroughMatchLog ") + kRival + " Rival 980 7 3 Tour3"));

  // A refusal shows the server's text as it came.
  Cells().at(1)->_opponentNameButton->Press();
  View().OpenedTooltip()->_addFriendControl->Press();
  // The server's text is shown directly, not looked up as a localization key as the success
  // message is.
  friendsClient->Fail(1, "Already asked");
  EXPECT_EQ(wireframe.messages.back(), "Already asked");
  // See profile opens the profile and hides the tooltip.
  Cells().at(1)->_opponentNameButton->Press();
  View().OpenedTooltip()->_seeProfileControl->Press();
  bench.RunFrames(1);
  EXPECT_EQ(View().OpenedTooltip(), nullptr);
  EXPECT_THAT(screens.built, ElementsAre(std::string("Profile(") + kRival + ")"));
}

// ---- Comparing the decks ----

TEST_F(MatchLogTabTest, TheCompareAreaOpensBothDecksSideBySideWithTheAvatarsWhenTheyCome) {
  LoggedMatch logged;
  logged.playerItems = FullDeck();
  logged.opponentItems = {Item("char_b", 0)};
  logged.tournamentId = "cup-1";
  AnswerHistory({logged});
  Show();
  Cells().at(0)->_openStatsButton->Press();
  ASSERT_THAT(screens.built, ElementsAre("Compare"));
  team::ComparePlayerViewController& panel = *screens.compare;
  EXPECT_EQ(Tab()->PresentedViewController(), screens.compare);
  // Both profiles are asked for, the player's own first, because the log entry has names and
  // trophies but no pictures. The profiles come at once, so the avatars now wait for the picture
  // client alone.
  EXPECT_THAT(profileClient->asked, ElementsAre(PlayerId(), kRival));
  // A second tap before the panel covers the list opens no second one over it.
  const std::shared_ptr<framework::ViewController> first = screens.compare;
  Cells().at(0)->_openStatsButton->Press();
  EXPECT_EQ(Tab()->PresentedViewController(), first);
  EXPECT_THAT(screens.built, ElementsAre("Compare"));
  EXPECT_EQ(profileClient->asked.size(), 2u);
  team::ComparePlayerView& view = *panel.TView();
  EXPECT_EQ(view._player.name->GetText(), "Keeper");
  EXPECT_EQ(view._opponent.name->GetText(), "Rival");
  EXPECT_EQ(view._scoreText->GetText(), "7 - 3");
  EXPECT_TRUE(Active(view._tournamentCap));
  // The panel is already open with names and score while the avatars are still missing: it does
  // not wait for the pictures.
  EXPECT_FALSE(view._player.avatar->HasSprite());
  pictureClient->AnswerAll();
  EXPECT_TRUE(view._player.avatar->HasSprite());
  EXPECT_TRUE(view._opponent.avatar->HasSprite());
  // Its close action dismisses and destroys it.
  panel.TView()->closeAction();
  EXPECT_EQ(Tab()->PresentedViewController(), nullptr);
}

// ---- Card popups ----

TEST_F(MatchLogTabTest, ACardOpensItsInformationPopupAtTheLoggedLevel) {
  LoggedMatch logged;
  logged.playerItems = FullDeck();
  AnswerHistory({logged});
  Show();
  MatchLogDeckView& deck = *Cells().at(0)->_player.deck;
  deck.SlotObject(ItemType::Character)->GetComponent<economy::ItemCardView>()->_button->Press();
  EXPECT_THAT(screens.built, ElementsAre("UpgradeCharacter"));
  EXPECT_EQ(Tab()->PresentedViewController(), screens.popups.cardPopup);
  EXPECT_EQ(screens.popups.cardPopup->TView()->_cardName->GetText(), "name_char_a");
  screens.popups.cardPopup->Close();
  // Closing takes a while, so the tab is asked about its presented screen only after that time has
  // run.
  bench.RunSeconds(1.0f);
  EXPECT_EQ(Tab()->PresentedViewController(), nullptr);
  deck.SlotObject(ItemType::Coach)->GetComponent<economy::ItemCardView>()->_button->Press();
  // The coach leads to a different popup from the character's, which shows that the card's type
  // picks the screen.
  EXPECT_THAT(screens.built, ElementsAre("UpgradeCharacter", "UpgradeCard"));
}

TEST_F(MatchLogTabTest, TheOpponentsStringOpensTheStringPopupWithMyCopiesAndItsPacks) {
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableConsumables(true); });
  core::Json store = testing_support::FixtureLogin::Payload("store");
  // A single pack of three gold strings for 30 gems, in place of the packs of the fixture's store.
  // The popup should therefore show one pack cell, and the gem amounts used below sit right at its
  // price.
  store["consumablePacks"] = Json::array({{{"packInfo",
                                            {{"packId", "gold_3"},
                                             {"name", "strings"},
                                             {"buyInfo", {{"hardCurrency", 30}}},
                                             {"reward", {{"items", {{"string_gold", 3}}}}}}}}});
  Caches().ShopCache->UpdateCache(store);
  LoggedMatch logged;
  // The two sides hold different strings on purpose: the opponent's gold one leads to the popup
  // with packs, the player's rookie one to the popup of its own.
  logged.playerItems = {Item("char_a", 0), Item(kRookie, 0)};
  logged.opponentItems = {Item("char_a", 0), Item("string_gold", 0)};
  AnswerHistory({logged});
  Show();
  // Read before anything is bought; the quantity shown in the popup and the count after the
  // purchase are both measured against it.
  const int32_t owned = Caches().InventoryCache->GetCopiesOwned("string_gold");
  Cells()
      .at(0)
      ->_opponent.deck->SlotObject(ItemType::String)
      ->GetComponent<economy::ConsumableCardView>()
      ->_button->Press();
  ASSERT_THAT(screens.built, ElementsAre("ConsumableInfo"));
  EXPECT_THAT(screens.showMyStringsFlags, ElementsAre(true));
  economy::ConsumableInfoViewController& popup = *screens.popups.stringPopup;
  EXPECT_EQ(Tab()->PresentedViewController().get(), &popup);
  EXPECT_EQ(popup.TView()->_consumableQuantity->GetText(), "x" + std::to_string(owned));
  ASSERT_EQ(popup.TView()->PackCells().size(), 1u);
  EXPECT_EQ(popup.TView()->PackCells()[0]->Info().packId, "gold_3");

  // Exactly the price in gems: bought at once, reported on the answer, down to 0.
  Caches().PlayerCache->SetHardCurrency(30);
  popup.TView()->PackCells()[0]->Clicked();
  // Gems and copies change within the tap, before the backend has answered. With 30 gems and a
  // price of 30 the purchase goes through, so having exactly the price is enough.
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 0);
  EXPECT_EQ(Caches().InventoryCache->GetCopiesOwned("string_gold"), owned + 3);
  // Nothing is reported yet: the events wait for the backend's answer, which the next line
  // delivers.
  EXPECT_TRUE(analytics.events.empty());
  backend.Deliver();
  // The last word is "owned" because copies were there before the purchase, and the kind of the
  // gem change is the variation prefix followed by the location.
  EXPECT_THAT(analytics.events, ElementsAre("BuyConsumable string_gold 3 30 PlayerProfile owned",
                                            "GemsVariation -30 ConsumablePackOnPlayerProfile"));
  // One gem short: the cancel event and the promotion over the string popup.
  analytics.events.clear();
  // One below the price, the other side of the same limit. The purchase is refused on the spot, so
  // the events are complete without another Deliver and the gems stay at 29.
  Caches().PlayerCache->SetHardCurrency(29);
  popup.TView()->PackCells()[0]->Clicked();
  EXPECT_THAT(analytics.events, ElementsAre("CancelBuyConsumable string_gold 30 NotEnoughGems PlayerProfile"));
  EXPECT_THAT(screens.built, ElementsAre("ConsumableInfo", "GemsPromotion"));
  // The promotion stands on the string popup and not on the tab, which is why it is dismissed
  // through the popup, and before the popup itself is closed.
  EXPECT_EQ(popup.PresentedViewController(), screens.popups.promotion);
  EXPECT_EQ(Caches().PlayerCache->HardCurrency(), 29);
  popup.DismissViewController(screens.popups.promotion);
  popup.Close();
  bench.RunSeconds(1.0f);
  EXPECT_EQ(Tab()->PresentedViewController(), nullptr);

  // The player's own rookie string: its own popup, show-my-strings off.
  screens.built.clear();
  Cells()
      .at(0)
      ->_player.deck->SlotObject(ItemType::String)
      ->GetComponent<economy::ConsumableCardView>()
      ->_button->Press();
  EXPECT_THAT(screens.built, ElementsAre("RookieConsumableInfo"));
  // This list was not cleared along with the built screens, so it still begins with the flag of
  // the opponent's string; the second value is the one for the player's own.
  EXPECT_THAT(screens.showMyStringsFlags, ElementsAre(true, false));
}

}  // namespace
}  // namespace social
