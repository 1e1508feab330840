/*
 * Checks the order of effects when a code is redeemed. The callbacks and a player cache observer
 * write to the same log, so one list shows when the caller was told relative to each wallet
 * change.
 */
#include "metagame/clients/redeem_code_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

class RedeemCodeClientTest : public ::testing::Test {
 protected:
  RedeemCodeClientTest() {
    // Login and loading come before the observer is registered, which keeps their cache writes out
    // of the log.
    backend_.Login().LoadAll();
    observer_ = core::MakeCacheObserver<IPlayerCacheReadonly>(
        [this](const IPlayerCacheReadonly& player) { log_.push_back(Wallet(player)); });
    backend_.Caches().PlayerCache->AddCacheObserverCallback(observer_, true);
  }
  static std::string Wallet(const IPlayerCacheReadonly& player) {
    return std::to_string(player.SoftCurrency()) + "/" + std::to_string(player.HardCurrency());
  }
  void Redeem(const Reply& reply) {
    backend_.AnswerOnce(RedeemCodeClient::kRedeemRoute, reply);
    client_.RedeemCode(
        "GOAL",
        [this](int32_t soft, int32_t hard) {
          // Adds the wallet as it stands inside the callback, which proves the credits have not
          // been made yet.
          log_.push_back("success " + std::to_string(soft) + " " + std::to_string(hard) + " at " +
                         Wallet(*backend_.Caches().PlayerCache));
        },
        [this](const std::string& code) { log_.push_back("error " + code); });
    backend_.Deliver();
  }

  // Must be declared before client_, whose initialiser takes the queue and cache from it; the
  // reverse order of destruction then lets both outlive the client.
  FakeBackend backend_;
  RedeemCodeClient client_{backend_.Queue(), *backend_.Caches().PlayerCache};
  std::vector<std::string> log_;
  core::CacheObserver<IPlayerCacheReadonly> observer_;
};

TEST_F(RedeemCodeClientTest, SuccessComesBeforeTheCreditsGemsFirstAndZeroAmountsAreSkipped) {
  struct Case {
    int32_t soft, hard;
    std::vector<std::string> log;
  };
  // The wallet carries over from case to case (12500/340, then 12600/345, then 12600/350), so
  // reordering or changing one case shifts the balances expected in those after it.
  const std::vector<Case> cases = {
      {100, 5, {"success 100 5 at 12500/340", "12500/345", "12600/345"}},
      {0, 5, {"success 0 5 at 12600/345", "12600/350"}},
      {40, 0, {"success 40 0 at 12600/350", "12640/350"}},
  };
  for (const Case& c : cases) {
    log_.clear();
    Redeem(Reply::Success({{"rewards", {{"softCurrency", c.soft}, {"hardCurrency", c.hard}}}}));
    EXPECT_EQ(log_, c.log);
  }
  const FakeBackend::Asked& asked = backend_.AskedRequests().back();
  ASSERT_TRUE(asked.options.has_value());
  EXPECT_EQ(asked.options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::None);
  EXPECT_EQ(backend_.SentRequests().back().body, Json({{"code", "GOAL"}}));
}

TEST_F(RedeemCodeClientTest, ARejectedCodeOrAnAnswerThatDoesNotReadReachesErrorAndCreditsNothing) {
  Redeem(Reply::Error("ZET-404", "no such code"));
  // Has coins but no gems: the read fails as a whole and the 10 coins are not credited.
  Redeem(Reply::Success({{"rewards", {{"softCurrency", 10}}}}));
  // A credit would have added a wallet line, so a log of two errors also shows that the balance
  // never changed.
  EXPECT_EQ(log_, (std::vector<std::string>{"error ZET-404", "error ZET-500"}));
  EXPECT_TRUE(backend_.Aborts().empty());  // strategy None: the queue moves on
}

}  // namespace
}  // namespace metagame
