/*
 * Drives TicketsCache with hand-built payloads under a settable clock, counting notifications
 * through an observer. The tests cover expiry arithmetic, kinds that a payload leaves out, and
 * loads that are partly unknown or malformed. Take returns the notifications since the previous
 * Take, so each expectation covers just the steps between two calls.
 */
#include "metagame/caches/tickets_cache.h"

#include <gtest/gtest.h>

#include <limits>

#include "metagame/caches/cache_test_support.h"
#include "metagame/models/config_test_support.h"
#include "metagame/models/tournament_test_support.h"

namespace metagame {
namespace {

using testing::DateText;
using testing::kT0;

constexpr TicketKind kFree = TicketKind::FreeEntryTicket;

core::Json Payload(core::Json kinds) { return {{"tickets", {{"tickets", std::move(kinds)}}}}; }

// Leaves "nextUpdate" out altogether when no time is given, instead of writing a null.
core::Json Record(core::Json expirations, core::Json next_update = core::Json()) {
  core::Json data{{"expirations", std::move(expirations)}};
  if (!next_update.is_null()) data["nextUpdate"] = std::move(next_update);
  return {{"data", data}};
}

class TicketsCacheTest : public ::testing::Test {
 protected:
  TicketsCacheTest() { clock_.now = kT0; }

  // Declaration order matters: the cache keeps a reference to the clock and the observer is built
  // on the cache, so each must be constructed after the one it uses.
  testing::SetClock clock_;
  TicketsCache cache_{clock_};
  testing::CountingObserver<ITicketsCacheReadonly> observer_{cache_};
};

TEST_F(TicketsCacheTest, QueriesSkipExpiredBatchesAndLeaveTheRecord) {
  cache_.UpdateCache(
      Payload({{"free_entry_perk", Record({{DateText(kT0 - 10), 1}, {DateText(kT0 + 100), 2}, {DateText(kT0 + 50), 3}},
                                          DateText(kT0 + 600))}}));
  EXPECT_EQ(observer_.Take(), 1);
  // The batch that expired at kT0 - 10 is skipped, leaving 2 + 3 = 5.
  EXPECT_EQ(cache_.GetTotalTickets(kFree), 5);
  // The earliest valid expiry wins, although the payload lists the kT0 + 100 batch before it.
  EXPECT_EQ(cache_.GetNextTicket(kFree), kT0 + 50);
  EXPECT_EQ(cache_.NextTicketUpdate(kFree), kT0 + 600);
  EXPECT_FALSE(cache_.AnyTicketExpired());
  // Back in time the batch skipped before counts again: nothing was dropped.
  clock_.now = kT0 - 11;
  EXPECT_EQ(cache_.GetTotalTickets(kFree), 6);
  // Exactly the nextUpdate time: a record is due at that moment, not one second later. The batches
  // at kT0 + 50 and kT0 + 100 have run out by then too.
  clock_.now = kT0 + 600;
  EXPECT_TRUE(cache_.AnyTicketExpired());
  EXPECT_EQ(cache_.GetTotalTickets(kFree), 0);
  EXPECT_EQ(cache_.GetNextTicket(kFree), 0);
}

TEST_F(TicketsCacheTest, AKindThePayloadOmitsHasNoTicketsAndIsNeverDue) {
  // No load has happened yet, so there is no record and NextTicketUpdate is 0; after a load that
  // omits the kind it is the int64 maximum.
  EXPECT_EQ(cache_.GetTotalTickets(kFree), 0);
  EXPECT_EQ(cache_.NextTicketUpdate(kFree), 0);
  EXPECT_FALSE(cache_.AnyTicketExpired());
  for (const core::Json& payload : {core::Json::object(), Payload(core::Json::object())}) {
    // Puts a ticket in first, so that the zero below proves the next update removed it.
    cache_.UpdateCache(Payload({{"free_entry_perk", Record({{DateText(kT0 + 5), 1}})}}));
    cache_.UpdateCache(payload);
    EXPECT_EQ(cache_.GetTotalTickets(kFree), 0) << payload.dump();
    EXPECT_EQ(cache_.NextTicketUpdate(kFree), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(cache_.AnyTicketExpired());
  }
  // Two payloads with two updates each give four notifications; the null update after them gives
  // none.
  EXPECT_EQ(observer_.Take(), 4);
  cache_.UpdateCache(core::Json());
  EXPECT_EQ(observer_.Take(), 0);
}

TEST_F(TicketsCacheTest, AnUnknownKindIsLoggedAndSkippedAndABrokenLoadChangesNothing) {
  testing::LogRecorder log;
  cache_.UpdateCache(
      Payload({{"vip_pass", Record({{DateText(kT0 + 5), 9}})}, {"free_entry_perk", Record({{DateText(kT0 + 5), 2}})}}));
  EXPECT_EQ(cache_.GetTotalTickets(kFree), 2);
  const auto events = log.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].message_template, "Unknown ticket kind: {name}");
  EXPECT_NE(log.Lines()[0].find("\"name\":\"vip_pass\""), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(observer_.Take(), 1);

  // Three depths of damage: an expiration key that is not a date, a record that is not an object,
  // and an outer "tickets" that is not an object. Each must throw from both load paths and keep
  // the 2 tickets loaded above.
  for (const core::Json& broken : {Payload({{"free_entry_perk", Record({{"soon", 1}})}}),
                                   Payload({{"free_entry_perk", "many"}}), core::Json{{"tickets", 3}}}) {
    EXPECT_THROW(cache_.UpdateCache(broken), core::JsonError) << broken.dump();
    EXPECT_THROW(cache_.LoadTicketsCache(broken), core::JsonError);
  }
  EXPECT_EQ(cache_.GetTotalTickets(kFree), 2);
  EXPECT_EQ(observer_.Take(), 0);

  // The direct load replaces the count of 2 with 4, yet the observer stays silent.
  cache_.LoadTicketsCache(Payload({{"free_entry_perk", Record({{DateText(kT0 + 5), 4}})}}));
  EXPECT_EQ(cache_.GetTotalTickets(kFree), 4);
  EXPECT_EQ(observer_.Take(), 0);
}

}  // namespace
}  // namespace metagame
