#include "platform/engine/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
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
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Event, AListenerMayRemoveItselfRaiseAgainThrowOrDestroyTheEvent) {
  auto event = std::make_unique<Event<int>>();
  std::vector<std::string> calls;
  Subscription self;
  // Removes itself at its first call and still reads its own capture afterwards.
  self = event->Subscribe([&, name = std::string("self")](int v) {
    self.Reset();
    calls.push_back(name + std::to_string(v));
  });
  auto nested = event->Subscribe([&](int v) {
    calls.push_back("nested" + std::to_string(v));
    if (v == 1) event->Raise(2);
  });
  event->Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"self1", "nested1", "nested2"}));
  EXPECT_EQ(event->Count(), 1u);

  auto thrower = event->Subscribe([](int v) {
    if (v == 3) throw std::runtime_error("listener failed");
  });
  EXPECT_THROW(event->Raise(3), std::runtime_error);
  thrower.Reset();
  calls.clear();
  event->Raise(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"nested4"}));

  // The last listener destroys the event it is called by; its subscription outlives both.
  auto destroyer = event->Subscribe([&](int) { event.reset(); });
  event->Raise(5);
  EXPECT_EQ(event, nullptr);
  destroyer.Reset();
  nested.Reset();
}

TEST(Event, SubscriptionOutlivingEventIsHarmless) {
  Subscription sub;
  {
    Event<> event;
    sub = event.Subscribe([] {});
  }
  sub.Reset();
  EXPECT_FALSE(sub.Active());
}

}  // namespace
}  // namespace engine
