/*
 * Checks that look-ups by type through a GameObject agree with dynamic_cast, both when a type pair
 * is first asked for and when it is repeated, and that destroyed components are no longer found.
 * The small hierarchy below covers a plain base, an unrelated component, an interface beside
 * Component and a second level of derivation.
 */
#include "platform/engine/component_type.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace engine {
namespace {

// Not a Component, so no static_cast leads here from one; a repeated look-up has to use the
// remembered offset.
struct Receiver {
  virtual ~Receiver() = default;
  virtual int Heard() const = 0;
};
struct Base : Component {};
struct Derived : Base, Receiver {
  int Heard() const override { return 7; }
};
struct Other : Component {};
struct Deeper final : Derived {};

TEST(ComponentType, LookUpsAnswerWhatDynamicCastAnswers) {
  World world;
  GameObject* o = world.CreateGameObject("o");
  auto* other = o->AddComponent<Other>();
  auto* derived = o->AddComponent<Derived>();
  auto* deeper = o->AddComponent<Deeper>();
  // Twice: the first look-up of a pair fills the table, the second reads it.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(o->GetComponent<Base>(), derived);
    EXPECT_EQ(o->GetComponent<Other>(), other);
    EXPECT_EQ(o->GetComponent<Deeper>(), deeper);
    // Every component matches, so the first one added is the answer.
    EXPECT_EQ(o->GetComponent<Component>(), other);
    EXPECT_EQ((o->GetComponents<Base>()), (std::vector<Base*>{derived, deeper}));
    ASSERT_NE(o->GetComponent<Receiver>(), nullptr);
    EXPECT_EQ(o->GetComponent<Receiver>()->Heard(), 7);
    EXPECT_EQ(o->As<Receiver>(*deeper), static_cast<Receiver*>(deeper));
    EXPECT_EQ(o->As<Receiver>(*other), nullptr);
    // The cache strips const, so this shares the type number of Base.
    EXPECT_EQ(o->As<const Base>(*other), nullptr);
  }
  EXPECT_NE(ComponentTypeIdOf<Base>(), ComponentTypeIdOf<Derived>());
  EXPECT_EQ(ComponentTypeIdOf<Base>(), ComponentTypeIdOf<Base>());
}

TEST(ComponentType, DestroyedComponentsAreNotFound) {
  World world;
  GameObject* o = world.CreateGameObject("o");
  auto* first = o->AddComponent<Derived>();
  auto* second = o->AddComponent<Derived>();
  world.DestroyImmediate(first);
  EXPECT_EQ(o->GetComponent<Base>(), second);
  world.Destroy(second);
  // Destroy, unlike DestroyImmediate above, is given a frame to take effect before the check.
  world.RunFrame(0.0f);
  EXPECT_EQ(o->GetComponent<Receiver>(), nullptr);
}

}  // namespace
}  // namespace engine
