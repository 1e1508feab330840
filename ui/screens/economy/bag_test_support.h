#pragma once

// For the bag prize tests: the screen bench with the economy's builders, a
// canvas, the fake item art (its character template registered as
// "testing.Character"), prizes made from plain values, and the sounds posted
// with the switches set before them, in order. Reveals are built at the scene's root.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_engine.h"
#include "platform/ui/canvas.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/view_templates.h"

namespace economy::testing {

inline constexpr const char* kCharacterTemplate = "testing.Character";

class BagBench : public ::testing::Test {
 public:
  // A prize of plain values: art "<id>_card", name "Name <id>", level 2, 3 owned, 10 for the next level.
  static BagItemPrizeData Prize(const std::string& id, PrizeTypeEnum type,
                                gameplay_data::ItemRarity rarity = gameplay_data::ItemRarity::COMMON,
                                bool isNew = false, int32_t quantity = 1) {
    return BagItemPrizeData(id, assets::AssetPromise<assets::SpriteAsset>::From(engine::Sprite::Named(id + "_card")),
                            nullptr,
                            {.Name = "Name " + id,
                             .Quantity = quantity,
                             .Level = 2,
                             .QuantityOwned = 3,
                             .QuantityNextLevel = 10,
                             .IsNewCard = isNew,
                             .PrizeType = type,
                             .Rarity = rarity});
  }

 protected:
  BagBench() {
    RegisterViewBuilders(World());
    World().RegisterTemplate(kCharacterTemplate, &testing_screens::FakeItemAssetsFactory::BuildCharacter);
    canvas_ = ui::CreateUiObject(World(), "BagCanvas");
    canvas_->AddComponent<ui::Canvas>();
    bench_.ClearSounds();
  }

  engine::World& World() { return bench_.World(); }
  template <typename T>
  T* Build(const char* builder, engine::GameObject* parent = nullptr) {
    return World().Instantiate<T>(builder, parent ? parent : canvas_);
  }

  // "Event" for each event posted, "Group/Switch" for each switch set; the
  // item cards' own copy ticks are left out.
  std::vector<std::string> SoundCalls() {
    std::vector<std::string> calls;
    for (const std::string& call : audio::AudioEngine::Of(World()).Calls()) {
      if (call.find(" Upgrade_Point_Tick ") != std::string::npos) continue;
      for (std::string_view verb : {"PostEvent ", "SetSwitch "}) {
        if (call.rfind(verb, 0) != 0) continue;
        const size_t end = call.find(' ', verb.size());
        calls.push_back(call.substr(verb.size(), end == std::string::npos ? end : end - verb.size()));
      }
    }
    return calls;
  }

  testing_screens::ScreenBench bench_;
  testing_screens::FakeItemAssetsFactory art_{World()};
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace economy::testing
