/*
 * Checks ticket expiry and grant times against a settable clock, then the exact matching of ticket
 * kind and payment method names. The ticket data tests build their input with Record, which wraps
 * expirations and an optional grant time in the nesting that TicketData reads. Times are offsets
 * from kT0, and the boundary cases sit one second apart.
 */
#include "metagame/models/ticket_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "metagame/models/match_payment_method.h"
#include "metagame/models/tournament_test_support.h"

namespace metagame {
namespace {

using testing::DateText;
using testing::kT0;

core::Json Record(core::Json expirations, core::Json next_update = core::Json()) {
  core::Json data{{"expirations", std::move(expirations)}};
  // A null argument, the default, leaves "nextUpdate" out of the record altogether.
  if (!next_update.is_null()) data["nextUpdate"] = std::move(next_update);
  return {{"data", data}};
}

TEST(TicketDataTest, ABatchCountsUntilTheSecondBeforeItsExpiry) {
  const int64_t t1 = kT0 + 100, t2 = kT0 + 200;
  // Listed late first: batches are ordered by expiry.
  TicketData tickets(Record({{DateText(t2), 3}, {DateText(t1), 2}}, DateText(kT0 + 50)));
  testing::SetClock clock;
  struct Case {
    int64_t now;
    int64_t total, next;
  };
  // Two tickets run to t1 and three to t2: a second before t1 both batches count, 2 + 3 = 5; at t1
  // only 3 are left; at t2 the total and the next expiry are both 0.
  for (const Case& c : {Case{t1 - 1, 5, t1}, Case{t1, 3, t2}, Case{t2 - 1, 3, t2}, Case{t2, 0, 0}}) {
    clock.now = c.now;
    EXPECT_EQ(tickets.GetTotalTickets(clock), c.total) << c.now - kT0;
    EXPECT_EQ(tickets.GetNextTicket(clock), c.next);
  }
  clock.now = t1;
  // The queries made at t1 and later left the expired batch stored; only the clear removes it.
  EXPECT_EQ(tickets.Tickets().size(), 2u);
  tickets.ClearExpiredTickets(clock);
  ASSERT_EQ(tickets.Tickets().size(), 1u);
  EXPECT_EQ(tickets.Tickets()[0].Quantity, 3);

  EXPECT_EQ(tickets.NextTicketUpdate(), kT0 + 50);
  clock.now = kT0 + 49;
  EXPECT_FALSE(tickets.DataExpired(clock));
  clock.now = kT0 + 50;
  EXPECT_TRUE(tickets.DataExpired(clock));
}

TEST(TicketDataTest, NoGrantTimeAtOrBefore1970IsNeverDue) {
  testing::SetClock clock;
  clock.now = kT0;
  // No record, no "nextUpdate", second 0 and second -1 must all end in the same default.
  for (const core::Json& record :
       {core::Json::object(), Record(core::Json::object()), Record(core::Json::object(), "1970-01-01T00:00:00Z"),
        Record(core::Json::object(), "1969-12-31T23:59:59Z")}) {
    const TicketData tickets(record);
    EXPECT_EQ(tickets.NextTicketUpdate(), std::numeric_limits<int64_t>::max()) << record.dump();
    EXPECT_FALSE(tickets.DataExpired(clock));
    EXPECT_EQ(tickets.GetTotalTickets(clock), 0);
    EXPECT_EQ(tickets.GetNextTicket(clock), 0);
  }
  // The three records fail on different reads: the expiry key, the grant date and the quantity's
  // type.
  EXPECT_THROW(TicketData(Record({{"tomorrow", 1}})), core::JsonError);
  EXPECT_THROW(TicketData(Record(core::Json::object(), "soon")), core::JsonError);
  EXPECT_THROW(TicketData(Record({{DateText(kT0), "two"}})), core::JsonError);
}

TEST(TicketDataTest, TicketKindsAreMatchedExactly) {
  EXPECT_EQ(TicketData::GetTicketKind("free_entry_perk"), TicketKind::FreeEntryTicket);
  try {
    TicketData::GetTicketKind("Free_Entry_Perk");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Unknown ticket kind: Free_Entry_Perk");
  }
}

TEST(MatchPaymentMethodTest, TravelsByName) {
  for (MatchPaymentMethod method : {MatchPaymentMethod::SoftCurrency, MatchPaymentMethod::FreeEntries}) {
    EXPECT_EQ(ParseMatchPaymentMethod(MatchPaymentMethodName(method)), method);
  }
  EXPECT_EQ(MatchPaymentMethodName(MatchPaymentMethod::FreeEntries), "FreeEntries");
  EXPECT_EQ(static_cast<int32_t>(MatchPaymentMethod::FreeEntries), 1);
  // One letter in the wrong case is enough to miss, answered here by nullopt rather than an
  // exception.
  EXPECT_EQ(ParseMatchPaymentMethod("freeEntries"), std::nullopt);
}

}  // namespace
}  // namespace metagame
