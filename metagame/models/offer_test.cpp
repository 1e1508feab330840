/*
 * Builds remote, starter and tour offers from JSON or from a match-end message and checks the
 * values they expose and the input they reject. The offers read a system clock that sits on a
 * manually set device clock, so moving the device changes the remaining time of offers that
 * already exist. Texts come from an echo localization, so expected strings are localization keys,
 * with arguments in parentheses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/arena_offer_pack_data.h"
#include "metagame/models/config_test_support.h"
#include "metagame/models/echo_localization_test_support.h"
#include "metagame/models/metagame_utils.h"
#include "metagame/models/remote_offer.h"
#include "metagame/models/special_offer_pack_data.h"

namespace metagame {
namespace {

constexpr const char* kExpiry = "2026-12-27T12:00:00Z";
// The reference point for the clock in these tests: each position is given as an offset from this
// second.
const int64_t kExpirySecond = MetagameUtils::SecondsSinceStringDate(kExpiry);

class OfferTest : public ::testing::Test {
 protected:
  // Each test starts with the tours loaded and 100 seconds left before the shared expiry, so
  // offers are valid unless a test moves the clock.
  OfferTest() {
    tours_.UpdateConfig(testing::ReadFixture("tours.json"));
    SetNow(kExpirySecond - 100);
  }

  // The device counts milliseconds, while the tests think in seconds.
  void SetNow(int64_t second) { device_->SetUtcMilliseconds(second * 1000); }

  // Builds a remote offer with a valid id and date around the given pack. Members of extra are
  // merged at the top level and replace those of the same name. The offer uses the fixture's clock
  // and texts, so it must not outlive the test.
  RemoteOffer Remote(core::Json pack_info, core::Json extra = core::Json::object()) {
    core::Json data = {{"id", "r1"}, {"validUntil", kExpiry}, {"packInfo", std::move(pack_info)}};
    data.update(extra);
    return RemoteOffer(data, clock_, texts_);
  }

  // Must stay above clock_, which is initialised from it. The tests keep this handle to move the
  // time that clock_ reports.
  std::shared_ptr<core::ManualDeviceClock> device_ = std::make_shared<core::ManualDeviceClock>();
  core::SystemClock clock_{device_};
  testing::EchoLocalization texts_;
  ToursConfigs tours_;
};

TEST_F(OfferTest, ARemoteOfferWithoutMembersIsAFreeDefaultPackOnTheThreeDefaultHooks) {
  const RemoteOffer offer = Remote(core::Json::object());
  EXPECT_EQ(offer.Id(), "r1");
  EXPECT_EQ(offer.PurchaseCount(), 0);
  EXPECT_EQ(offer.Title(), "segmented_offer_default_name");
  EXPECT_EQ(offer.HomeTitle(), "segmented_offer_default_short_name");
  EXPECT_EQ(offer.StoreTitle(), "arena_offer_section_title");
  EXPECT_EQ(offer.Footnote(), "");
  EXPECT_FALSE(OfferExtensions::HasFootnote(offer));
  EXPECT_EQ(offer.Kind(), "SegmentedOffer");
  EXPECT_EQ(offer.CustomizationAsset(), Asset("", "viewsassetbundle"));
  EXPECT_EQ(offer.BuyInfo().Currency(), BuyInfo::CurrencyType::None);
  EXPECT_FALSE(offer.Reward().HasCurrency());
  EXPECT_EQ(offer.PurchaseLimit(), 1);
  EXPECT_TRUE(OfferExtensions::OneTime(offer));
  EXPECT_TRUE(offer.Segmentation()->empty());
  // With no hooks member at all, the pack falls back to Home, Store and Automatic; Intrusive has
  // to be asked for.
  EXPECT_EQ(offer.Pack().Hooks().size(), 3u);
  EXPECT_TRUE(offer.Pack().HasHook(HookType::Home));
  EXPECT_TRUE(offer.Pack().HasHook(HookType::Store));
  EXPECT_TRUE(offer.Pack().HasHook(HookType::Automatic));
  EXPECT_FALSE(offer.Pack().HasHook(HookType::Intrusive));
  EXPECT_EQ(offer.ExpirationTime(), kExpirySecond);

  // An empty list is not the same as a missing one: it means no placement at all, so the defaults
  // do not apply.
  const RemoteOffer bare = Remote({{"metadata", {{"hooks", core::Json::array()}}}});
  for (HookType type : {HookType::None, HookType::Home, HookType::Store, HookType::Automatic, HookType::Intrusive}) {
    EXPECT_FALSE(bare.Pack().HasHook(type));
  }
}

TEST_F(OfferTest, ARemoteOfferReadsItsMetadata) {
  const RemoteOffer offer = Remote(core::Json::parse(R"({"packId": "p9", "purchaseCountLimit": 3,
      "buyInfo": {"hardCurrency": 250}, "reward": {"softCurrency": 9000},
      "metadata": {"nameKey": "n", "homeTitleKey": "h", "storeTitleKey": "s", "footnoteKey": "f", "kind": "K",
                   "group": "g", "offerValue": 300, "priority": 7, "segment": {"b": 1, "a": [2]},
                   "customization": {"name": "Art"}}})"),
                                   {{"purchaseCount", 2}});
  EXPECT_EQ(offer.PackId(), "p9");
  EXPECT_EQ(offer.UniqueId(), "r1");
  EXPECT_EQ(offer.Title(), "n");
  EXPECT_EQ(offer.Footnote(), "f");
  EXPECT_EQ(offer.Kind(), "K");
  EXPECT_EQ(offer.Pack().Group(), "g");
  EXPECT_EQ(offer.Value(), 300);
  EXPECT_EQ(offer.Pack().Priority(), 7);
  EXPECT_EQ(offer.CustomizationAsset(), Asset("Art", "viewsassetbundle"));
  EXPECT_EQ(offer.BuyInfo().HardCurrency(), 250);
  EXPECT_EQ(offer.Reward().SoftCurrency(), 9000);
  // The limit of 3 comes from the pack and the count of 2 from the top level, which leaves 1.
  EXPECT_EQ(OfferExtensions::RemainingPurchases(offer), 1);
  ASSERT_EQ(offer.Segmentation()->size(), 2u);
  // The segment keeps the order in which the JSON was written: b comes first although a sorts
  // before it.
  EXPECT_EQ(offer.Segmentation()->begin()->first, "b");
}

TEST_F(OfferTest, HookTypesMatchAsWrittenOrByTheirNumber) {
  struct Row {
    core::Json type;
    HookType expected;
  };
  // A number is accepted both as JSON text and as a JSON number. "5" is one past the last
  // enumerator, "Home " shows that blanks are not trimmed, and null counts as an absent type
  // instead of failing.
  const std::vector<Row> rows = {
      {"Intrusive", HookType::Intrusive},
      {"intrusive", HookType::None},
      {"2", HookType::Store},
      {2, HookType::Store},
      {"4", HookType::Intrusive},
      {"5", HookType::None},
      {"", HookType::None},
      {"Home ", HookType::None},
      {nullptr, HookType::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type.dump());
    EXPECT_EQ(Hook(core::Json{{"type", row.type}}).Type(), row.expected);
  }
  // Repeated hooks are kept and not merged, so the list holds three entries.
  const RemoteOffer offer =
      Remote({{"metadata", {{"hooks", {{{"type", "Store"}}, {{"type", "Intrusive"}}, {{"type", "Store"}}}}}}});
  ASSERT_EQ(offer.Pack().Hooks().size(), 3u);
  // Compares addresses, to show that the first of the two Store hooks is the one found.
  EXPECT_EQ(offer.Pack().FindHook(HookType::Store), &offer.Pack().Hooks()[0]);
  EXPECT_FALSE(offer.Pack().HasHook(HookType::Home));
}

TEST_F(OfferTest, ARemoteOfferFailsOnlyWithoutItsDateOrWithAMemberOfTheWrongKind) {
  // The date is the one member without a default; the other cases below fail because a member is
  // present with the wrong kind.
  EXPECT_THROW(RemoteOffer(core::Json{{"id", "x"}}, clock_, texts_), core::JsonError);
  // This date has a space for the T and no seconds, so the strict backend pattern refuses it.
  EXPECT_THROW(RemoteOffer(core::Json{{"validUntil", "2026-12-27 12:00"}}, clock_, texts_), core::JsonError);
  EXPECT_THROW(Remote({{"metadata", 3}}), core::JsonError);
  EXPECT_THROW(Remote({{"metadata", {{"hooks", {3}}}}}), core::JsonError);
  EXPECT_THROW(Remote({{"buyInfo", "free"}}), core::JsonError);
}

TEST_F(OfferTest, ExpiryAndPurchaseRulesAtTheirEdges) {
  RemoteOffer offer = Remote({{"purchaseCountLimit", 2}});
  // One second before the expiry the offer can still be bought; on the expiry second itself it has
  // already expired.
  SetNow(kExpirySecond - 1);
  EXPECT_EQ(offer.RemainingTime(), 1);
  EXPECT_TRUE(OfferExtensions::Valid(offer));
  EXPECT_TRUE(OfferExtensions::CanPurchase(offer));
  SetNow(kExpirySecond);
  EXPECT_EQ(offer.RemainingTime(), 0);
  EXPECT_TRUE(OfferExtensions::Expired(offer));
  EXPECT_FALSE(OfferExtensions::CanPurchase(offer));
  // Past the expiry the remaining time stays at 0 and does not turn into -50.
  SetNow(kExpirySecond + 50);
  EXPECT_EQ(offer.RemainingTime(), 0);

  // Moves back before the expiry, so that the refusals below can come only from the purchase
  // count.
  SetNow(kExpirySecond - 10);
  offer.SetPurchaseCount(2);
  EXPECT_TRUE(OfferExtensions::SoldOut(offer));
  EXPECT_FALSE(OfferExtensions::CanPurchase(offer));
  // More purchases than the limit allows, 2 - 5 = -3, read as 0 left.
  offer.SetPurchaseCount(5);
  EXPECT_EQ(OfferExtensions::RemainingPurchases(offer), 0);
  // Writes the int32 minimum without a literal that is too large for int. 2 minus that count is
  // 2147483650, which has to be capped at 2147483647 and not wrap.
  offer.SetPurchaseCount(-2147483647 - 1);
  EXPECT_EQ(OfferExtensions::RemainingPurchases(offer), 2147483647);
}

TEST_F(OfferTest, AStarterOfferNeedsItsWholeShape) {
  const core::Json whole = core::Json::parse(R"({"validUntil": "2026-12-27T12:00:00Z", "packInfo": {
      "packId": "starter", "buyInfo": {"hardCurrency": 99}, "reward": {"hardCurrency": 500},
      "metadata": {"offerValue": 400}}})");
  SpecialOfferPackData offer(whole, clock_, texts_);
  // The data has no id of its own, so the pack id serves as both.
  EXPECT_EQ(offer.Id(), "starter");
  EXPECT_EQ(offer.PackId(), "starter");
  EXPECT_EQ(offer.Title(), "shop_starter_offer_single_line");
  EXPECT_EQ(offer.HomeTitle(), "shop_starter_offer");
  EXPECT_EQ(offer.Kind(), "SpecialOffer");
  EXPECT_EQ(offer.Value(), 400);
  EXPECT_EQ(offer.CustomizationAsset(), Asset("WelcomeOfferAssets", "viewsassetbundle"));
  EXPECT_EQ(offer.Segmentation(), nullptr);
  EXPECT_EQ(offer.MinTour(), "");
  EXPECT_EQ(offer.PurchaseCount(), 0);
  // The purchased mark stands in for a count: set, it reads as 1 purchase against a limit of 1,
  // which sells the offer out.
  offer.SetPurchased(true);
  EXPECT_EQ(offer.PurchaseCount(), 1);
  EXPECT_TRUE(OfferExtensions::SoldOut(offer));

  // Each pointer names a required member. Unlike a remote offer, a starter offer has no default to
  // fall back on for these.
  for (const core::Json::json_pointer& missing :
       {"/validUntil"_json_pointer, "/packInfo"_json_pointer, "/packInfo/buyInfo"_json_pointer,
        "/packInfo/reward"_json_pointer, "/packInfo/metadata"_json_pointer,
        "/packInfo/metadata/offerValue"_json_pointer}) {
    SCOPED_TRACE(missing.to_string());
    // A fresh copy in every round, so exactly one member is missing each time.
    core::Json data = whole;
    // Erases the last key from its parent: for /packInfo/buyInfo that removes buyInfo from
    // packInfo, and for a top-level key the parent is the whole document.
    data[missing.parent_pointer()].erase(missing.back());
    EXPECT_THROW(SpecialOfferPackData(data, clock_, texts_), core::JsonError);
  }
}

TEST_F(OfferTest, ATourOfferFromTheStoreStripsQuotesAndNamesItsTour) {
  const core::Json pack_info = core::Json::parse(R"({"packId": "a", "name": "tour_pack", "minTour": "Tour1",
      "buyInfo": {"hardCurrency": 120}, "reward": {"softCurrency": 3000},
      "metadata": {"tour": "Tour2", "offerValue": 250}})");
  // The date arrives inside its own pair of quotes, which must be stripped before parsing. The
  // later cases pass it without quotes, and that works too.
  const ArenaOfferPackData offer(clock_, tours_, pack_info, "\"2026-12-27T12:00:00Z\"", texts_);
  EXPECT_EQ(offer.ExpirationTime(), kExpirySecond);
  // The key joins the pack id with the expiry second, so the same pack offered again with another
  // expiry gets its own seen marks.
  EXPECT_EQ(offer.UniqueId(), "a_" + std::to_string(kExpirySecond));
  // PackId names the tour from the metadata, while the pack's own packId is returned by Id.
  // MinTour is a separate member and may name a different tour.
  EXPECT_EQ(offer.PackId(), "Tour2");
  EXPECT_EQ(offer.Id(), "a");
  EXPECT_EQ(offer.MinTour(), "Tour1");
  // Looked up in the loaded tours, so the expected title follows the fixture and not a number
  // written here.
  const int32_t number = tours_.GetTourById("Tour2").TourNumber();
  EXPECT_EQ(offer.Title(), "shop_arena_offer_tour(" + std::to_string(number) + ")");
  EXPECT_EQ(offer.Description(), "shop_arena_offer_tour_title(" + std::to_string(number) + ")");
  EXPECT_EQ(offer.HomeTitle(), "tour_offer_section_title");
  EXPECT_EQ(offer.StoreTitle(), "tour_offer_section_title");
  EXPECT_EQ(offer.Kind(), "ArenaOffer");
  EXPECT_EQ(offer.Value(), 250);
  EXPECT_EQ(offer.CustomizationAsset(), Asset("TourOfferAssets", "offertourassetbundle"));
  EXPECT_EQ(offer.PurchaseLimit(), 1);

  core::Json unknown_tour = pack_info;
  unknown_tour["metadata"]["tour"] = "Tour99";
  // A tour missing from the configuration does not fail the offer; its title is built with tour
  // number 0.
  EXPECT_EQ(ArenaOfferPackData(clock_, tours_, unknown_tour, kExpiry, texts_).Title(), "shop_arena_offer_tour(0)");

  for (const char* missing : {"buyInfo", "reward", "metadata"}) {
    core::Json data = pack_info;
    data.erase(missing);
    EXPECT_THROW(ArenaOfferPackData(clock_, tours_, data, kExpiry, texts_), core::JsonError) << missing;
  }
  // Metadata that is present but lacks offerValue is refused as well.
  core::Json no_value = pack_info;
  no_value["metadata"].erase("offerValue");
  EXPECT_THROW(ArenaOfferPackData(clock_, tours_, no_value, kExpiry, texts_), core::JsonError);
  EXPECT_THROW(ArenaOfferPackData(clock_, tours_, pack_info, "", texts_), core::JsonError);
}

TEST_F(OfferTest, ATourOfferFromAMatchEndCarriesItsBagForItsTour) {
  // The numbers that matter below are 1500 soft and 20 hard currency as the reward, 80 hard
  // currency as the price, and 300 as the advertised value.
  networking::MatchEndArenaOfferMessage message(
      networking::MatchEndOfferMessage("m1", "tour_name", "sku", "", "gems", 1500, 20, 80, 0, "Tour2"), 300,
      "\"2026-12-27T12:00:00Z\"");
  const ArenaOfferPackData plain(clock_, tours_, message, texts_);
  EXPECT_EQ(plain.Id(), "m1");
  EXPECT_EQ(plain.NameKey(), "tour_name");
  EXPECT_EQ(plain.TourId(), "Tour2");
  EXPECT_EQ(plain.Value(), 300);
  EXPECT_EQ(plain.BuyInfo().HardCurrency(), 80);
  EXPECT_EQ(plain.Reward().SoftCurrency(), 1500);
  EXPECT_EQ(plain.Reward().HardCurrency(), 20);
  // The message names no bag type yet, so the reward holds currency only.
  EXPECT_FALSE(plain.Reward().HasChests());
  EXPECT_EQ(plain.UniqueId(), "m1_" + std::to_string(kExpirySecond));

  // Naming a bag type on the same message adds one bag of that type to the reward, tied to the
  // tour of the offer.
  message.ChestRewardType = "epic";
  const ArenaOfferPackData with_bag(clock_, tours_, message, texts_);
  ASSERT_EQ(with_bag.Reward().Chests().size(), 1u);
  EXPECT_EQ(with_bag.Reward().Chests().at("epic"), 1);
  EXPECT_EQ(with_bag.Reward().ChestsTourId(), "Tour2");

  // A date that cannot be read fails the construction and does not leave an offer that has already
  // expired.
  message.DateString = "soon";
  EXPECT_THROW(ArenaOfferPackData(clock_, tours_, message, texts_), core::JsonFormatError);
}

}  // namespace
}  // namespace metagame
