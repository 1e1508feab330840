// The download views on real widgets: texts and sizes at set-up, progress
// polled every frame, the error and retry states, and the cancel that every
// destruction runs.

#include "assets/items/loader_view.h"

#include <gtest/gtest.h>

#include "assets/items/loader_view_test_support.h"
#include "platform/engine/world.h"
#include "services/localization_test_support.h"

namespace assets {
namespace {

// Tests share one world holding both loader templates; a test sets the two progress fields, then
// runs a frame to make the view poll them.
class LoaderViewTest : public ::testing::Test {
 protected:
  LoaderViewTest() { testing::RegisterLoaderViewTemplates(world_); }

  template <typename T>
  T* Make(const char* name) {
    return world_.Instantiate<T>(name);
  }
  // Every frame the view asks for (downloading, bytes).
  void Feed(ILoaderView& view) {
    // The lambda captures the fixture, not the values, so a change to downloading_ or bytes_ is
    // seen at the next poll without calling Feed again.
    view.SetProgressCallback([this] { return LoaderProgress{downloading_, bytes_, 0}; });
  }
  static bool Active(const engine::Weak<engine::GameObject>& object) { return object->ActiveSelf(); }

  engine::World world_;
  bool downloading_ = true;
  int64_t bytes_ = 0;
};

TEST_F(LoaderViewTest, CharacterViewShowsTheBytesReceivedInTheTotalsUnitAndScalesItsBar) {
  CharacterLoaderView* view = Make<CharacterLoaderView>("CharacterLoaderView");
  // 12 times 1048576 bytes, which makes the total exactly 12 MB.
  view->Setup(12582912);
  EXPECT_EQ(view->MaxSizeText(), "12 MB");
  // No language is loaded in this world, so the key itself is shown.
  EXPECT_EQ(view->_textRetry->GetText(), "retry_label");
  EXPECT_EQ(view->_textWifi->GetText(), "download_wifi_warning");
  Feed(*view);
  // The rows run in order on one view, and the second expects what the first left behind. 3670016
  // / 1048576 is 3.5; 20000000 / 1048576 is about 19.07, shown as 19.1, while its share of about
  // 1.59 is cut to 1.
  struct Case {
    bool downloading;
    int64_t bytes;
    std::string text;
    float scale;
  };
  // clang-format off
  const Case cases[] = {
      {true,  3670016,  "3.5/12 MB", 3670016.0f / 12582912.0f},
      {false, 6000000,  "3.5/12 MB", 3670016.0f / 12582912.0f},  // not downloading: nothing changes
      {true,  20000000, "19.1/12 MB", 1.0f},                      // the bar stops at its full width
  };
  // clang-format on
  for (const Case& c : cases) {
    downloading_ = c.downloading;
    bytes_ = c.bytes;
    world_.RunFrame(0.1f);
    EXPECT_EQ(view->_loadedSizeText->GetText(), c.text) << c.bytes;
    EXPECT_FLOAT_EQ(view->_loadingBar->GetTransform().LocalScale().x, c.scale) << c.bytes;
    EXPECT_FLOAT_EQ(view->_loadingBar->GetTransform().LocalScale().y, 1.0f);
  }
}

TEST_F(LoaderViewTest, AnUnknownTotalLeavesTheBarAndFillEmpty) {
  CharacterLoaderView* character = Make<CharacterLoaderView>("CharacterLoaderView");
  SkinSpriteLoaderView* skin = Make<SkinSpriteLoaderView>("SkinSpriteLoaderView");
  character->Setup(0);
  skin->Setup(0);
  Feed(*character);
  Feed(*skin);
  // A non-zero count matters here: 10 divided by a total of 0 would be infinite and then capped to
  // a full bar, so 0 proves the guard.
  bytes_ = 10;
  world_.RunFrame(0.1f);
  EXPECT_EQ(character->_loadingBar->GetTransform().LocalScale().x, 0.0f);
  EXPECT_EQ(skin->_loadingFill->FillAmount(), 0.0f);
}

TEST_F(LoaderViewTest, ErrorShowsThePictureAndRetryButtonAndRetryHidesThem) {
  CharacterLoaderView* view = Make<CharacterLoaderView>("CharacterLoaderView");
  int retries = 0;
  view->SetRetryCallback([&retries] { ++retries; });
  view->Setup(100);
  // The message can be empty because neither view reads it.
  view->SetupError("");
  EXPECT_TRUE(Active(view->_errorImage));
  EXPECT_TRUE(Active(view->_retryButton));
  // The warning is hidden through the text's game object, so the check looks there and not at the
  // text component.
  EXPECT_FALSE(view->_textWifi->GetGameObject().ActiveSelf());
  view->Retry();
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(Active(view->_errorImage));
  EXPECT_FALSE(Active(view->_retryButton));
  EXPECT_TRUE(view->_textWifi->GetGameObject().ActiveSelf());
}

TEST_F(LoaderViewTest, SkinViewFillsWithTheShareAndItsErrorLeavesTheRetryButtonAsAuthored) {
  SkinSpriteLoaderView* view = Make<SkinSpriteLoaderView>("SkinSpriteLoaderView");
  view->Setup(400);
  EXPECT_EQ(view->_textRetry->GetText(), "retry_label");
  Feed(*view);
  bytes_ = 100;
  world_.RunFrame(0.1f);
  // 100 of 400 bytes is a quarter.
  EXPECT_FLOAT_EQ(view->_loadingFill->FillAmount(), 0.25f);
  view->SetupError("");
  EXPECT_TRUE(Active(view->_errorImage));
  // The template authors this button hidden and the skin view's SetupError does not change it.
  EXPECT_FALSE(Active(view->_retryButton));
  int retries = 0;
  // The callback may be installed this late because it is looked up when Retry runs.
  view->SetRetryCallback([&retries] { ++retries; });
  view->Retry();
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(Active(view->_errorImage));
}

TEST_F(LoaderViewTest, CancelPassesItsFlagAndDestructionCancelsOnce) {
  CharacterLoaderView* view = Make<CharacterLoaderView>("CharacterLoaderView");
  std::vector<bool> cancels;
  view->SetCancelCallback([&cancels](bool can) { cancels.push_back(can); });
  view->Cancel(false);
  // Destruction takes place inside the test because the callback holds a reference to the local
  // list, which must still exist when it runs.
  world_.Destroy(&view->GetGameObject());
  world_.RunFrame(0.1f);
  // The false comes from the direct call and the true from OnDestroy; a second cancel on
  // destruction would add another entry and fail.
  EXPECT_EQ(cancels, (std::vector<bool>{false, true}));
}

// Uses its own world with a language file instead of the fixture's, where the keys stand in for
// texts.
TEST(LoaderViewTextsTest, TextsComeFromTheSelectedLanguage) {
  services_testing::LocalizationWorld w;
  w.WriteBuiltIn("pt-BR.json", R"({"retry_label": "Tentar de novo", "download_wifi_warning": "Use o Wi-Fi"})");
  // Loading has to precede Setup, which reads the labels once and does not refresh them.
  w.Load("pt-BR");
  testing::RegisterLoaderViewTemplates(w.World());
  auto* character = w.World().Instantiate<CharacterLoaderView>("CharacterLoaderView");
  auto* skin = w.World().Instantiate<SkinSpriteLoaderView>("SkinSpriteLoaderView");
  character->Setup(1);
  skin->Setup(1);
  EXPECT_EQ(character->_textRetry->GetText(), "Tentar de novo");
  EXPECT_EQ(character->_textWifi->GetText(), "Use o Wi-Fi");
  EXPECT_EQ(skin->_textRetry->GetText(), "Tentar de novo");
}

}  // namespace
}  // namespace assets
