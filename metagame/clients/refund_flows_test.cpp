// The debits a failure gives back, taken again when the queue sends the kept
// request once more and the backend accepts it (restart on errors off): the
// wallet ends at what the backend holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "metagame/clients/events_client.h"
#include "metagame/clients/maxed_card_trade_client.h"
#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// The fixture's trade offer, for 2 copies of the card coach_1 the player holds 5 of.
Json TradeOffer() {
  Json offer = testing_support::FixtureLogin::Payload("maxed_card_trade_offer");
  offer["playerItemId"] = "coach_1";
  offer["playerItemQuantity"] = 2;
  return offer;
}

struct Clients {
  Clients() {
    backend.Login().LoadAll();
    caches.MaxedCardTradeCache->UpdateCache(TradeOffer());
  }

  std::string Wallet() const {
    return std::to_string(caches.PlayerCache->SoftCurrency()) + "/" +
           std::to_string(caches.PlayerCache->HardCurrency());
  }
  // The wallet and the maxed card's copies (the trade itself is the answer's).
  std::string Held() const {
    return Wallet() + " coach_1=" + std::to_string(caches.InventoryCache->GetCopiesOwned("coach_1"));
  }

  FakeBackend backend;
  const CacheCollection& caches = backend.Caches();
  EventsClient events{backend.Login().Player(), backend.Client(),  backend.Queue(),         *caches.PlayerCache,
                      *caches.InventoryCache,   *caches.ShopCache, *caches.TournamentCache, *caches.RegionCache};
  MaxedCardTradeClient trade{backend.Client(), backend.Queue(), caches.MaxedCardTradeCache.get(),
                             caches.InventoryCache.get(), caches.PlayerCache.get()};
};

// The fixture player holds 12500 coins and 340 gems.
TEST(RefundFlows, ARefundedDebitIsTakenAgainWhenTheResentRequestIsAccepted) {
  struct Case {
    const char* name;
    const char* route;
    std::function<void(Clients&, std::vector<std::string>& failures)> pay;
    const char* accepted;  // the wallet the backend holds once it accepts
    Json answer;           // the backend's answer then
  };
  const std::vector<Case> cases = {
      {"tournament sign-up", EventsClient::kSignUpToTournamentRoute,
       [](Clients& c, std::vector<std::string>& failures) {
         const TournamentLeague& pro = *c.caches.TournamentCache->NextTournament()->GetLeague("pro");
         c.events.SignUpToTournament(pro, false, nullptr, nullptr,
                                     [&failures](const std::string& code) { failures.push_back(code); });
       },
       "12300/340", Json::object()},
      {"trade unlock", MaxedCardTradeClient::kBuyRefreshRoute,
       [](Clients& c, std::vector<std::string>& failures) {
         c.trade.BuyRefreshPlayerMaxedCardTrade(nullptr,
                                                [&failures](const std::string& code) { failures.push_back(code); });
       },
       "12500/330", TradeOffer()},
      // The choice of 900 coins for the maxed card's copies: the copies a refusal gives back go again.
      {"trade choice", MaxedCardTradeClient::kConfirmRoute,
       [](Clients& c, std::vector<std::string>& failures) {
         c.trade.ConfirmPlayerMaxedCardTradeOption("o2", nullptr,
                                                   [&failures](const std::string& code) { failures.push_back(code); });
       },
       "13400/340", TradeOffer()},
  };
  for (const Case& c : cases) {
    for (const bool lost : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (lost ? ", transport lost" : ", refused"));
      Clients clients;
      const std::string before = clients.Wallet();
      clients.backend.AnswerOnce(c.route, lost ? Reply::Transport("UNAVAILABLE") : Reply::Error("ZET-503"));
      clients.backend.Answer(c.route, Reply::Success(c.answer));
      std::vector<std::string> failures;
      c.pay(clients, failures);
      EXPECT_EQ(clients.Wallet(), c.accepted) << "paid at the call";
      const std::string paid = clients.Held();
      clients.backend.Deliver();
      EXPECT_EQ(failures.size(), 1u);
      EXPECT_EQ(clients.Wallet(), before);
      if (lost) {
        clients.backend.Reconnect();
      } else {
        clients.backend.RealQueue().ResumeRequests();
      }
      clients.backend.Deliver();
      EXPECT_EQ(clients.Held(), paid);
      EXPECT_EQ(failures.size(), 1u);
    }
  }
}

}  // namespace
}  // namespace metagame
