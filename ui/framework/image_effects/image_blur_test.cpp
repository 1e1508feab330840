/*
 * Raises quality changes in a real world and checks which of the image and its fallback is
 * enabled. Each blur is built with its fields set before creation, because creation already
 * applies the current quality to both images.
 */
#include "ui/framework/image_effects/image_blur.h"

#include <gtest/gtest.h>

#include "assets/arenas/quality_wrapper.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"
#include "ui/framework/image_effects/blur_settings.h"

namespace framework::image_effects {
namespace {

class ImageBlurTest : public ::testing::Test {
 protected:
  void SetQuality(int32_t level) {
    // The level must be in place before the event is raised, since listeners read the switches
    // while handling it.
    engine::QualitySettings::Of(world).SetQualityLevel(level, false);
    assets::QualityWrapper::QualityChanged(world).Raise();
  }
  // An image with its fallback, built as a template would: fields first, then creation.
  ImageBlur* Build(bool dynamic) {
    // The fallback sits on an object of its own, so it outlives the blur's object and can be
    // checked after that is destroyed.
    ui::Image* fallback = world.CreateGameObject("Fallback")->AddComponent<ui::Image>();
    engine::GameObject* root = world.Instantiate(
        [&](engine::GameObject& r) {
          r.AddComponent<ui::Image>();
          auto* blur = r.AddComponent<ImageBlur>();
          blur->fallbackImage = fallback;
          blur->isDynamic = dynamic;
        },
        "Blurred");
    return root->GetComponent<ImageBlur>();
  }

  engine::World world;
};

TEST_F(ImageBlurTest, TheSwitchesAreOnOnlyAtHighQuality) {
  for (int32_t level : {0, 1, 2}) {
    SetQuality(level);
    EXPECT_EQ(BlurSettings::IsTiltShiftEnabled(world), level == 2);
    EXPECT_EQ(BlurSettings::IsUiDynamicBlurEnabled(world), level == 2);
    EXPECT_EQ(BlurSettings::IsUiStaticBlurEnabled(world), level == 2);
  }
}

TEST_F(ImageBlurTest, TheImageFollowsTheQualityAndTheFallbackShowsTheOpposite) {
  // Both kinds of blur must behave alike here, because their switches turn on at the same quality
  // level.
  for (bool dynamic : {true, false}) {
    SetQuality(2);
    ImageBlur* blur = Build(dynamic);
    ui::Image* image = blur->GetImage();
    ui::Image* fallback = blur->fallbackImage.Get();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->Enabled());
    EXPECT_FALSE(fallback->Enabled());
    for (int32_t level : {0, 1}) {
      SetQuality(level);
      EXPECT_FALSE(image->Enabled()) << level;
      EXPECT_TRUE(fallback->Enabled()) << level;
    }
    SetQuality(2);
    EXPECT_TRUE(image->Enabled());

    world.DestroyImmediate(&blur->GetGameObject());
    SetQuality(0);  // a destroyed ImageBlur no longer listens
    // Level 0 would have enabled the fallback had the subscription survived, so its staying off
    // shows that the listener is gone.
    EXPECT_FALSE(fallback->Enabled());
  }
}

TEST_F(ImageBlurTest, WithoutAnImageOnlyTheFallbackIsDriven) {
  SetQuality(0);
  ui::Image* fallback = world.CreateGameObject("Fallback")->AddComponent<ui::Image>();
  // Starts disabled, so only the creation of the ImageBlur can have enabled it.
  fallback->SetEnabled(false);
  engine::GameObject* root = world.Instantiate(
      [&](engine::GameObject& r) { r.AddComponent<ImageBlur>()->fallbackImage = fallback; }, "NoImage");
  EXPECT_EQ(root->GetComponent<ImageBlur>()->GetImage(), nullptr);
  EXPECT_TRUE(fallback->Enabled());
}

}  // namespace
}  // namespace framework::image_effects
