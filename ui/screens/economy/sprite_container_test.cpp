// The skin picture of the shop's skin cards over the fake item art: a
// picture answered inside the load or later, a change raised only for a new
// picture, and an answer that outlives its container.

#include "ui/screens/economy/sprite_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "testing/screens/fake_item_assets_factory.h"

namespace economy {
namespace {

class SpriteContainerTest : public ::testing::Test {
 protected:
  std::string Name(const assets::SpriteAsset& sprite) { return sprite ? sprite->name : "none"; }

  engine::World world;
  testing_screens::FakeItemAssetsFactory art{world};
  std::vector<std::string> changes;
};

TEST_F(SpriteContainerTest, APictureOnTheDeviceArrivesInsideTheLoadAndRaisesOnce) {
  art.skinSprites["ninja"] = engine::Sprite::Named("ninja_sprite");
  SpriteContainer container(art, "ninja");
  auto subscription = container.EventSpriteChanged.Subscribe(
      [&](const assets::SpriteAsset& sprite) { changes.push_back(Name(sprite)); });
  EXPECT_EQ(Name(container.Sprite()), "none");
  EXPECT_EQ(container.LoadSprite(), nullptr);
  EXPECT_EQ(Name(container.Sprite()), "ninja_sprite");
  // The same picture again changes nothing; another one is raised.
  container.LoadSprite();
  container.SpriteLoaded(engine::Sprite::Named("other"));
  EXPECT_EQ(changes, (std::vector<std::string>{"ninja_sprite", "other"}));
  EXPECT_EQ(Name(container.Sprite()), "other");
}

TEST_F(SpriteContainerTest, ADownloadAnswersItsViewAndALateAnswerForAGoneContainerIsDropped) {
  engine::GameObject* object = world.CreateGameObject("Loader");
  art.skinSpriteLoader = object->AddComponent<assets::ILoaderView>();
  {
    SpriteContainer container(art, "cloak");
    auto subscription = container.EventSpriteChanged.Subscribe(
        [&](const assets::SpriteAsset& sprite) { changes.push_back(Name(sprite)); });
    EXPECT_EQ(container.LoadSprite(), art.skinSpriteLoader);
    EXPECT_TRUE(changes.empty());
    art.pendingSkinSprites.at("cloak")(engine::Sprite::Named("cloak_sprite"));
    EXPECT_EQ(changes, std::vector<std::string>{"cloak_sprite"});
    container.LoadSprite();
  }
  art.pendingSkinSprites.at("cloak")(engine::Sprite::Named("late"));
  EXPECT_EQ(changes, std::vector<std::string>{"cloak_sprite"});
}

}  // namespace
}  // namespace economy
