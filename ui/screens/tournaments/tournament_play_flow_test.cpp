// Play and Try again of a signed tournament over the fake backend: each check of a match request (negative balance,
// starter item, no string, the fee in coins, the coins bought with gems, the extra match's gems) up to a presented
// matchmaking screen, the string that ran out swapped before it, and the way back when matchmaking ends. The hub,
// the screen factory and the out-of-strings handler are recording stand-ins writing one log.

#include "ui/screens/tournaments/tournament_play_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/tournaments/tournament_play_test_support.h"

namespace tournaments {
namespace {

using namespace play_testing;

class TournamentPlayFlowTest : public ::testing::Test, public TournamentPlayRig {
 protected:
  // The signed tournament "cup-1" in the rookie league (fee kFee, extra match 10 x 1.5 ^ burned), one bracket.
  void Sign(int burned, metagame::InventoryCache* inventory = nullptr) {
    signedTournament = testing::SignedTournament(backend.Login().Player(), clock, eventsConfig, kFee, burned, 5);
    flow =
        std::make_unique<TournamentPlayFlow>(PlayServices(inventory), signedTournament, signedTournament->LastBracket(),
                                             TournamentPlayTransitions{[this] { log->push_back("View.Play"); },
                                                                       [this](std::function<void()> done) {
                                                                         log->push_back("View.LeavePlay");
                                                                         leftPlay = std::move(done);
                                                                       }});
  }
  std::unique_ptr<TournamentPlayFlow> flow;
  std::function<void()> leftPlay;
};

TEST_F(TournamentPlayFlowTest, CoinsEqualToTheFeeGoThroughTheArenaIntoMatchmakingAndBack) {
  Sign(0);
  flow->Play();
  EXPECT_EQ(TakeLog(), kPrepared);
  ASSERT_TRUE(hub.arenaLoaded);
  hub.arenaLoaded();
  EXPECT_EQ(TakeLog(), (Log{"Analytics.PressedEnterTournamentMatch(cup-1)", "View.Play", "Hub.Music(3)",
                            "Create Matchmaking(b0, burn 0)", "Matchmaking.Setup(100, Tour3, -)",
                            "Matchmaking.SetupTournamentCap(4)", "Hub.Present", "Hub.FinishLoadingTour"}));
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), kFee) << "the fee is the matchmaking's to take";

  // The search ends without a match: the events music, the hub's arena, then its elements after the transition.
  screens.matchmaking->cancel();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Music(6)", "Hub.StartLoadingTour", "Hub.LoadHubArena", "View.LeavePlay"}));
  hub.hubArenaLoaded();
  leftPlay();
  EXPECT_EQ(TakeLog(), (Log{"Hub.FinishLoadingTour", "Hub.Camera(1)", "Hub.DisplayMainHub(1)"}));
}

TEST_F(TournamentPlayFlowTest, AnArenaLoadCancelledShowsTheHubAgain) {
  Sign(0);
  flow->Play();
  TakeLog();
  hub.arenaCancelled();
  EXPECT_EQ(TakeLog(), (Log{"Hub.DisplayMainHub(1)", "Hub.Camera(1)"}));
}

TEST_F(TournamentPlayFlowTest, TheFirstCheckThatAppliesDecides) {
  Sign(0);
  // A negative gem balance wins over a lack of strings and of coins.
  Caches().PlayerCache->SetHardCurrency(-1);
  Caches().PlayerCache->SetSoftCurrency(0);
  strings.lacking = true;
  flow->Play();
  EXPECT_EQ(TakeLog(), (Log{"Create NegativeGems", "Hub.Present"}));

  // No string at all: the out-of-strings popup, whose purchase runs the same request again.
  Caches().PlayerCache->SetHardCurrency(1000);
  Caches().PlayerCache->SetSoftCurrency(kFee);
  flow->Play();
  EXPECT_EQ(TakeLog(), (Log{"OutOfStrings(Tournament, 0)", "Hub.Present"}));
  strings.lacking = false;
  strings.success();
  EXPECT_EQ(TakeLog(), kPrepared);
}

TEST_F(TournamentPlayFlowTest, TheStarterItemPopupShowsOncePerInventoryAndItsPlayRepeatsTheRequest) {
  // Freshly loaded inventories of the fixture's decks, whose active deck holds starter items.
  auto fresh = [this] {
    auto inventory = std::make_unique<metagame::InventoryCache>(backend.Configs().ItemsConfig(),
                                                                *backend.Configs().SkinsConfig(), nullptr, nullptr);
    inventory->UpdateCache(testing_support::FixtureLogin::Payload("player")["inventory"]);
    return inventory;
  };
  const Log popup = {"Create Generic",
                     "Generic.SetupSingleButton(starter_item_equipped_title, starter_item_equipped_description, "
                     "cell_dialog_play)",
                     "Hub.Present"};
  std::unique_ptr<metagame::InventoryCache> closed = fresh();
  Sign(0, closed.get());
  flow->Play();
  EXPECT_EQ(TakeLog(), popup);
  screens.generic->close();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss"}));
  // Once per inventory: the next request goes straight on.
  flow->Play();
  EXPECT_EQ(TakeLog(), kPrepared);

  std::unique_ptr<metagame::InventoryCache> confirmed = fresh();
  Sign(0, confirmed.get());
  flow->Play();
  EXPECT_EQ(TakeLog(), popup);
  screens.generic->confirm();
  Log expected = {"Hub.Dismiss"};
  expected.insert(expected.end(), kPrepared.begin(), kPrepared.end());
  EXPECT_EQ(TakeLog(), expected);
}

TEST_F(TournamentPlayFlowTest, ShortCoinsAreBoughtWithGemsAndMatchmakingStartsWithoutWaiting) {
  Sign(0);
  Caches().PlayerCache->SetSoftCurrency(40);
  const int32_t price = GemPrice(60);
  flow->Play();
  EXPECT_EQ(TakeLog(),
            (Log{"Create BuyCoins", "BuyCoins.SetupView(60, " + std::to_string(price) + ")", "Hub.Present"}));
  screens.buyCoins->buy();
  Log expected = {"Hub.Dismiss"};
  expected.insert(expected.end(), kPrepared.begin(), kPrepared.end());
  EXPECT_EQ(TakeLog(), expected);
  EXPECT_EQ(Asked(metagame::ShopClient::kConvertGemsToPayCoinsRoute), 1u);
  EXPECT_EQ(Caches().PlayerCache->SoftCurrency(), kFee);
  backend.Deliver();
  EXPECT_EQ(TakeLog(),
            (Log{"Analytics.ConvertedGemsToCoins(100, 60, " + std::to_string(price) + ", TournamentMatch)"}));

  // Closing the popup abandons the request.
  Caches().PlayerCache->SetSoftCurrency(40);
  flow->Play();
  TakeLog();
  screens.buyCoins->close();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss"}));
  EXPECT_TRUE(hub.presented.empty());
}

TEST_F(TournamentPlayFlowTest, ShortCoinsAndGemsOpenTheGemsPromotionForTheRest) {
  Sign(0);
  Caches().PlayerCache->SetSoftCurrency(40);
  const int32_t price = GemPrice(60);
  Caches().PlayerCache->SetHardCurrency(price - 1);
  flow->Play();
  TakeLog();
  screens.buyCoins->buy();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss", "Create GemsPromotion",
                            "GemsPromotion.SetupView(1, TournamentMatchEntryFee)", "Hub.Present"}));
  EXPECT_EQ(Asked(metagame::ShopClient::kConvertGemsToPayCoinsRoute), 0u);
}

TEST_F(TournamentPlayFlowTest, TryAgainPaysTheExtraMatchInGemsOrOffersTheMissingOnes) {
  // Two burned matches at a base of 10 and a multiplier of 1.5: floor(22.5) = 22 gems.
  Sign(2);
  Caches().PlayerCache->SetHardCurrency(21);
  flow->RequestContinueMatch();
  EXPECT_EQ(TakeLog(),
            (Log{"Create GemsPromotion", "GemsPromotion.SetupView(1, TournamentContinueMatch)", "Hub.Present"}));

  Caches().PlayerCache->SetHardCurrency(22);
  flow->RequestContinueMatch();
  EXPECT_EQ(TakeLog(), kPrepared);
  hub.arenaLoaded();
  const Log steps = TakeLog();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Create Matchmaking(b0, burn 1)"), steps.end());

  // Coins short as well: the buy-coins popup counts the extra match's gems too (price + 22 - 22 missing).
  Caches().PlayerCache->SetSoftCurrency(40);
  flow->RequestContinueMatch();
  TakeLog();
  screens.buyCoins->buy();
  EXPECT_EQ(TakeLog(), (Log{"Hub.Dismiss", "Create GemsPromotion",
                            "GemsPromotion.SetupView(" + std::to_string(GemPrice(60)) + ", TournamentMatchEntryFee)",
                            "Hub.Present"}));
}

TEST_F(TournamentPlayFlowTest, AStringThatRanOutIsReplacedBeforeMatchmaking) {
  Sign(0);
  metagame::InventoryCache& inventory = *Caches().InventoryCache;
  const gameplay_data::PlayerItemInfoPtr active = inventory.ActiveString();
  ASSERT_TRUE(active && active->ItemId());
  const std::string ranOut = *active->ItemId();
  inventory.UpdateItemAmount(ranOut, 0);
  ASSERT_TRUE(inventory.CannotConsume(*inventory.ActiveString()));
  const gameplay_data::PlayerItemInfoPtr replacement = inventory.GetReplacementString(*Caches().ShopCache);
  ASSERT_TRUE(replacement && replacement->ItemId());
  const std::string replacementId = *replacement->ItemId();

  flow->Play();
  hub.arenaLoaded();
  const Log steps = TakeLog();
  EXPECT_NE(std::find(steps.begin(), steps.end(), "Matchmaking.Setup(100, Tour3, " + ranOut + ")"), steps.end());
  EXPECT_EQ(Asked(metagame::PlayerClient::kEquipItemRoute), 1u);
  EXPECT_EQ(*inventory.ActiveString()->ItemId(), replacementId);
  EXPECT_EQ(wireframe.messages, (std::vector<std::string>{"string_out_message(name_" + replacementId + ")"}));
}

}  // namespace
}  // namespace tournaments
