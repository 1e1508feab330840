/*
 * Checks which entry a world's method registry picks for a component and when it refuses a call.
 * Counter's methods leave a count and a sum behind, which shows whether a call really ran. Entries
 * are registered for Counter alone, then called on a derived component and on an unrelated one.
 */
#include "platform/engine/method_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace engine {
namespace {

class Counter : public Component {
 public:
  void Bump() { ++bumps; }
  void Add(double amount) { total += amount; }
  int bumps = 0;
  double total = 0;
};
class LoudCounter : public Counter {};
class Other : public Component {};

TEST(MethodRegistry, CallsOnlyRegisteredMethodsWithArgumentsOfTheirType) {
  World world;
  MethodRegistry& registry = MethodRegistry::Of(world);
  EXPECT_EQ(&registry, &MethodRegistry::Of(world));
  registry.Register("Counter", "Bump", &Counter::Bump);
  registry.Register("Counter", "Add", &Counter::Add);
  GameObject* object = world.CreateGameObject("o");
  auto* loud = object->AddComponent<LoudCounter>();
  auto* other = object->AddComponent<Other>();

  EXPECT_TRUE(registry.Invoke(*loud, "Bump", 2.5));   // no parameter: the argument is ignored
  EXPECT_TRUE(registry.Invoke(*loud, "Add", 2.5));    // served through the base type
  EXPECT_FALSE(registry.Invoke(*loud, "Add", 2.5f));  // a float is not a double
  // The default argument is an empty any, which holds no double, so Add is not run.
  EXPECT_FALSE(registry.Invoke(*loud, "Add"));
  EXPECT_FALSE(registry.Invoke(*loud, "Reset", 1.0));
  EXPECT_FALSE(registry.Invoke(*other, "Bump"));
  EXPECT_FALSE(registry.Has(*other, "Bump"));
  EXPECT_TRUE(registry.Has(*loud, "Add"));
  EXPECT_EQ(loud->bumps, 1);
  // Of the three Add calls just one ran, so the sum is 2.5 and not 5.
  EXPECT_EQ(loud->total, 2.5);

  registry.Register("Counter", "Bump", &Counter::Bump);  // replaces, does not double
  registry.Invoke(*loud, "Bump");
  EXPECT_EQ(loud->bumps, 2);
  World other_world;
  EXPECT_FALSE(MethodRegistry::Of(other_world).Has(*loud, "Bump")) << "per world";
}

}  // namespace
}  // namespace engine
