#pragma once

// The rule most Create operations share, for the factory tests' tables:
// every call builds a new controller (of the expected type, when one is
// given) over a new copy of the template its operation names.

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <vector>

#include "ui/framework/view_controller.h"

namespace screens::testing {

struct ScreenCase {
  const char* operation;
  std::function<framework::ViewControllerPtr()> create;
  // The builder the view bundle names for the operation's template.
  const char* builder;
  // Null: any type.
  const std::type_info* type = nullptr;
};

inline void ExpectNewControllersOverTheirTemplates(const std::vector<ScreenCase>& cases) {
  for (const ScreenCase& screen : cases) {
    SCOPED_TRACE(screen.operation);
    const framework::ViewControllerPtr first = screen.create();
    const framework::ViewControllerPtr second = screen.create();
    ASSERT_NE(first->View(), nullptr);
    EXPECT_EQ(first->View()->GetGameObject().Name(), screen.builder);
    if (screen.type) {
      EXPECT_EQ(typeid(*first), *screen.type);
    }
    EXPECT_NE(first->View(), second->View()) << "two calls, two copies";
    first->Destroy();
    second->Destroy();
  }
}

}  // namespace screens::testing
