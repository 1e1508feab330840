// The broker's arithmetic over the fixture login's wallet and shop rate, with
// its two mends (coins past 32 bits cap, a rate that is not positive never
// divides), and the out-of-strings handler: lacking only at no string at all,
// its popup's callbacks dismiss and destroy it before the caller's run.

#include "ui/screens/shared/purchase_broker.h"

#include <gtest/gtest.h>

#include <limits>

#include "testing/fixtures/fixture_login.h"
#include "ui/screens/shared/out_of_strings_handler.h"

namespace shared {
namespace {

// Each test starts from the loaded fixture login, then overrides the wallet and rate in the same
// caches that the broker reads.
class PurchaseBrokerTest : public ::testing::Test {
 protected:
  PurchaseBrokerTest() { login_.LoadAll(); }

  // Coins are 64-bit here so that a case can exceed what the broker's 32-bit counts hold.
  void SetWallet(int64_t coins, int32_t gems) {
    login_.Caches().PlayerCache->SetSoftCurrency(coins);
    login_.Caches().PlayerCache->SetHardCurrency(gems);
  }
  // Changes just the rate in the fixture's store payload and passes the whole payload through
  // UpdateCache, so the broker sees the rate as the cache reads it.
  void SetCoinsPerGem(double rate) {
    core::Json store = testing_support::FixtureLogin::Payload("store");
    store["goldPerGem"] = rate;
    login_.Caches().ShopCache->UpdateCache(store);
  }
  // The broker keeps references to the caches, so it must not outlive login_, and it sees wallet
  // changes made after it was created.
  PurchaseBroker Broker() const { return PurchaseBroker(*login_.Caches().PlayerCache, *login_.Caches().ShopCache); }

  testing_support::FixtureLogin login_;
};

// Expected values follow the field order: coins owned, gems needed, coins missing, gems lacking.
// In the first case 100 - 30 leaves 70 coins missing, which is 7 gems at 10 each; with 5 held, 2
// are lacking, so the purchase is not completable.
TEST_F(PurchaseBrokerTest, ASoftShortfallIsPricedInGems) {
  struct Case {
    int64_t coins;
    int32_t gems;
    double rate;
    int32_t cost;
    CurrencyValues expected;
    bool completable;
  };
  // In the capped case the wallet counts as 2147483647, so 100 minus that is -2147483547; a tenth
  // of it, rounded up towards zero, is -214748354. With a damaged rate kMax is the gems needed,
  // and 1000 held gems leave kMax - 1000 lacking.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // clang-format off
  const Case cases[] = {
      {30, 5, 10, 100, {30, 7, 70, 2}, false},
      {30, 7, 10, 100, {30, 7, 70, 0}, true},
      {30, 0, 10, 0,   {30, -3, -30, -3}, true},   // a price of 0 is always payable
      {30, 5, 7.5, 100, {30, 10, 70, 5}, false},  // ceil(70 / 7.5) = 10
      // Coins beyond 32 bits cap instead of wrapping to a negative count.
      {int64_t{1} << 33, 0, 10, 100, {kMax, -214748354, -2147483547, -214748354}, true},
      // A damaged rate: no division, and the shortfall is never completable with gems.
      {30, 1000, 0, 100,  {30, kMax, 70, kMax - 1000}, false},
      {30, 1000, -2, 100, {30, kMax, 70, kMax - 1000}, false},
      {300, 0, 0, 100,    {300, 0, -200, 0}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Names the case's inputs in a failure message, since the checks below are the same for every
    // case.
    SCOPED_TRACE(testing::Message() << c.coins << " coins, " << c.gems << " gems, rate " << c.rate << ", cost "
                                    << c.cost);
    SetWallet(c.coins, c.gems);
    SetCoinsPerGem(c.rate);
    const CurrencyValues values = Broker().CalculateCurrencyValues(c.cost);
    EXPECT_EQ(values.CoinsOwned, c.expected.CoinsOwned);
    EXPECT_EQ(values.GemsNeeded, c.expected.GemsNeeded);
    EXPECT_EQ(values.CoinsMissing, c.expected.CoinsMissing);
    EXPECT_EQ(values.GemsLacking, c.expected.GemsLacking);
    EXPECT_EQ(Broker().CanBuyOrCompleteWithHardCurrency(c.cost), c.completable);
  }
}

// One wallet of 30 coins and 20 gems serves every call, as the broker reports but does not spend.
TEST_F(PurchaseBrokerTest, PurchasesCallSuccessOrTheShortfall) {
  SetWallet(30, 20);
  SetCoinsPerGem(10);
  std::vector<std::string> calls;
  const PurchaseBroker broker = Broker();

  broker.ShopPurchaseWithHardCurrency(
      50, [&] { calls.push_back("gems paid"); },
      [&](int32_t missing) { calls.push_back("gems short " + std::to_string(missing)); });
  broker.ShopPurchaseWithHardCurrency(
      20, [&] { calls.push_back("gems paid"); }, [&](int32_t) { calls.push_back("gems short"); });
  // 70 coins are missing, or 7 gems, and 7 - 20 gives -13. A negative last number means the gems
  // would cover the rest, yet completion runs rather than success because the coins alone do not
  // suffice.
  broker.ShopPurchaseWithSoftCurrency(
      100, [&] { calls.push_back("coins paid"); },
      [&](int32_t owned, int32_t needed, int32_t missing, int32_t lacking) {
        calls.push_back("coins short " + std::to_string(owned) + " " + std::to_string(needed) + " " +
                        std::to_string(missing) + " " + std::to_string(lacking));
      });
  // A price equal to the balance counts as payable, so the empty completion is not needed.
  broker.ShopPurchaseWithSoftCurrency(30, [&] { calls.push_back("coins paid"); }, {});

  // The exact sequence also shows that each callback ran inside its own call.
  EXPECT_EQ(calls, (std::vector<std::string>{"gems short 30", "gems paid", "coins short 30 7 70 -13", "coins paid"}));
  // Checks both sides of each limit: the exact balance is enough, one more is not.
  EXPECT_TRUE(broker.HasSoftCurrency(30));
  EXPECT_FALSE(broker.HasSoftCurrency(31));
  EXPECT_TRUE(broker.HasHardCurrency(20));
  EXPECT_FALSE(broker.HasHardCurrency(21));
}

// A controller without a view.
class BareController : public framework::ViewController {
 public:
  void PresentImplementation() override {}
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  // Test code presents this controller purely for the parent and child bookkeeping, so there is
  // nothing to draw.
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
};

// A popup that records what happens to it.
class RecordingPopup final : public BareController, public IOutOfStringsPopupViewController {
 public:
  // The journal is held by reference and shared with the factory, so it must outlive both and
  // shows their events in one order.
  explicit RecordingPopup(std::vector<std::string>& journal) : journal_(journal) {}
  // Keeps the callbacks in public fields so that a test can fire them as a press in the popup
  // would.
  void Setup(std::function<void()> success, std::function<void()> close) override {
    Success = std::move(success);
    Close = std::move(close);
  }
  void DismissImplementation() override { journal_.push_back("dismissed"); }
  void Destroy() override { journal_.push_back("destroyed"); }
  std::function<void()> Success;
  std::function<void()> Close;

 private:
  std::vector<std::string>& journal_;
};

class RecordingPopupFactory final : public IOutOfStringsPopupFactory {
 public:
  explicit RecordingPopupFactory(std::vector<std::string>& journal) : journal_(journal) {}
  OutOfStringsPopupPtr CreateOutOfStringsPopupViewController(IWalletViewController* walletVc,
                                                             const std::string& location) override {
    // Records whether a wallet controller was passed, not which one.
    journal_.push_back("created at " + location + (walletVc ? " with a wallet" : ""));
    last = std::make_shared<RecordingPopup>(journal_);
    return last;
  }
  // Shares ownership of the newest popup, so a test can still reach it after the handler and the
  // parent have let go.
  std::shared_ptr<RecordingPopup> last;

 private:
  std::vector<std::string>& journal_;
};

// Uses up the inventory to one copy and then to none, to pin the limit at which the handler starts
// to report a lack.
TEST_F(PurchaseBrokerTest, PlayersLackStringsOnlyWithNoneLeft) {
  std::vector<std::string> journal;
  RecordingPopupFactory factory(journal);
  metagame::InventoryCache& inventory = *login_.Caches().InventoryCache;
  const OutOfAnyStringsHandler handler(inventory, factory);

  // The list is copied, so its indexes and last entry stay put while Consume changes the
  // inventory.
  const auto strings = inventory.GetStrings();
  ASSERT_FALSE(strings.empty());
  for (size_t i = 0; i < strings.size(); ++i) {
    // Leaves one copy of the last kind and none of the others: with three kinds, keep is 0, 0 and
    // then 1.
    const int32_t keep = i + 1 == strings.size() ? 1 : 0;
    inventory.Consume(*strings[i]->ItemId(), strings[i]->CopiesOwned() - keep);
  }
  EXPECT_EQ(inventory.StringsCount(), 1);
  EXPECT_FALSE(handler.IsLacking());
  inventory.Consume(*strings.back()->ItemId(), 1);
  EXPECT_TRUE(handler.IsLacking());
}

// Runs the success and close callbacks in turn through a presented popup, then close on a popup
// that was never presented.
TEST_F(PurchaseBrokerTest, ThePopupGoesBeforeTheCallersActionRuns) {
  std::vector<std::string> journal;
  RecordingPopupFactory factory(journal);
  OutOfAnyStringsHandler handler(*login_.Caches().InventoryCache, factory);
  auto parent = std::make_shared<BareController>();

  for (const bool buy : {true, false}) {
    journal.clear();
    const OutOfStringsPopupPtr popup = handler.GetPopup(
        OutOfAnyStringsHandler::kTourSelectionLocation, 3, nullptr, [&] { journal.push_back("success"); },
        [&] { journal.push_back("close"); });
    // The handler must hand back the factory's own popup, since the test fires the callbacks
    // through factory.last.
    ASSERT_EQ(popup, factory.last);
    // GetPopup only prepares the popup; presenting it is left to the caller.
    EXPECT_FALSE(factory.last->Presented());
    parent->PresentViewController(popup);
    // Drops the creation entry so that the check below sees only what the callback causes.
    journal.clear();
    (buy ? factory.last->Success : factory.last->Close)();
    EXPECT_EQ(journal, (std::vector<std::string>{"dismissed", "destroyed", buy ? "success" : "close"}));
    // The parent must be free again, so it no longer counts the destroyed popup as its child.
    EXPECT_FALSE(parent->Presenting());
  }
  // No caller's action: the popup still goes.
  handler.GetPopup(OutOfAnyStringsHandler::kTournamentLocation, 0, nullptr, {}, {});
  journal.clear();
  // This popup was never presented, so only its destruction is recorded. The empty caller actions
  // must be skipped, because calling an empty std::function throws.
  factory.last->Close();
  EXPECT_EQ(journal, (std::vector<std::string>{"destroyed"}));
}

}  // namespace
}  // namespace shared
