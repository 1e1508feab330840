/*
 * Checks listener order, removal, changes made inside a raise and a subscription outliving its
 * event, using listeners that write to captured locals.
 */
#include "platform/engine/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Event, RaisesListenersInSubscriptionOrder) {
  Event<int> event;
  std::vector<std::string> calls;
  auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, ResetOrDestroyedSubscriptionStopsCalls) {
  Event<> event;
  int calls = 0;
  auto a = event.Subscribe([&] { ++calls; });
  {
    auto b = event.Subscribe([&] { ++calls; });
  }
  event.Raise();
  a.Reset();
  event.Raise();
  // The one call is a's from the first raise: b left with its scope before it, and a was reset
  // before the second.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.Empty());
}

TEST(Event, ChangesDuringRaiseApplyAsDocumented) {
  Event<> event;
  std::vector<std::string> calls;
  Subscription second;
  std::optional<Subscription> added;
  auto first = event.Subscribe([&] {
    calls.push_back("first");
    second.Reset();  // removed before its turn: not called
    if (!added) added = event.Subscribe([&] { calls.push_back("added"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  // The listener added during this raise got an id at the raise's end id, so it waits for the next
  // one.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Event, SubscriptionOutlivingEventIsHarmless) {
  Subscription sub;
  {
    Event<> event;
    sub = event.Subscribe([] {});
  }
  // The subscription holds only a weak pointer to the event's state, so its callback finds nothing
  // to remove.
  sub.Reset();
  EXPECT_FALSE(sub.Active());
}

}  // namespace
}  // namespace engine
