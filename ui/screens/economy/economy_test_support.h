#pragma once

// For the card widgets' tests: a world with the shipped card texts, a screen
// canvas with an event system, the economy's view builders, a driver, and
// attribute rows made from plain values.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/item_attribute_test_support.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "services/localization_test_support.h"
#include "ui/screens/economy/view_templates.h"

namespace economy::testing {

class CardWorld : public ::testing::Test {
 protected:
  CardWorld() {
    texts_.WriteBuiltIn("en-US.json", R"({"starter_card_title": "Starter", "level_label": "Level {0}",
      "level_small_label": "Lv {0}", "card_locked": "Locked", "card_unlocks_at": "Unlocks at tour {0}",
      "max_stat_label": "max", "attribute_tier": "Tier {0}"})");
    texts_.Load();
    World().GetScreen().SetSize(1125, 2436);
    World().CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
    canvas_ = ui::CreateUiObject(World(), "Canvas");
    canvas_->AddComponent<ui::Canvas>();
    canvas_->AddComponent<ui::GraphicRaycaster>();
    RegisterViewBuilders(World());
  }

  engine::World& World() { return texts_.World(); }
  template <typename T>
  T* Build(const char* builder) {
    T* view = World().Instantiate<T>(builder, canvas_);
    driver_.RunFrames(1);
    return view;
  }
  // A row of `value` out of 100, named after its type.
  assets::ItemAttributeData Attribute(gameplay_data::AttributeIdentifierType type, float value, int16_t tier = 0) {
    assets::ItemAttributeData row(std::make_shared<assets::IntegerDisplayFormatter>(), type, value, 100.0f, true,
                                  localization_);
    row.SetAttributeSprite(engine::Sprite::Named("icon" + std::to_string(static_cast<int>(type))));
    row.SetAttributeTier(tier);
    return row;
  }

  services_testing::LocalizationWorld texts_;
  assets::testing::FakeLocalization localization_;
  engine::GameObject* canvas_ = nullptr;
  ui::UiDriver driver_{World(), 1.0f / 60.0f};
};

}  // namespace economy::testing
