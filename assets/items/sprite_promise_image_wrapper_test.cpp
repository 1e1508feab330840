#include "assets/items/sprite_promise_image_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace assets {
namespace {

using SpritePromise = AssetPromise<SpriteAsset>;

struct RecordingLoaderView final : IDownloadProgressLoaderView {
  void Present() override { calls.push_back("present"); }
  void Dismiss() override { calls.push_back("dismiss"); }
  void OnDownloadProgressChanged(const IDownloadProgress& p) override {
    calls.push_back("progress " + std::to_string(p.GetDownloadedSizeInBytes()));
  }
  void OnDownloadCompleted() override {}
  void OnDownloadNotFound() override {}
  std::vector<std::string> calls;
};

class SpritePromiseImageWrapperTest : public ::testing::Test {
 protected:
  SpritePromiseImageWrapperTest() { image_ = world_.CreateGameObject("Icon")->AddComponent<ui::Image>(); }
  std::string State() const {
    if (!image_) return "gone";
    return std::string(image_->Enabled() ? "shown " : "hidden ") +
           (image_->HasSprite() ? image_->GetSprite()->name : "-");
  }

  engine::World world_;
  engine::Weak<ui::Image> image_;
  std::shared_ptr<RecordingLoaderView> loader_ = std::make_shared<RecordingLoaderView>();
};

TEST_F(SpritePromiseImageWrapperTest, HidesWhileWaitingAndShowsTheSpriteOnCompletion) {
  SpritePromiseImageWrapper wrapper(image_.Get());
  auto promise = std::make_shared<SpritePromise>();
  wrapper.SetSprite(promise);
  EXPECT_EQ(State(), "hidden -");
  promise->Complete(engine::Sprite::Named("card"));
  EXPECT_EQ(State(), "shown card");
}

TEST_F(SpritePromiseImageWrapperTest, ACompletedPromiseIsShownInsideTheCall) {
  SpritePromiseImageWrapper wrapper(image_.Get(), loader_);
  wrapper.SetSprite(std::make_shared<SpritePromise>(engine::Sprite::Named("card")));
  EXPECT_EQ(State(), "shown card");
  // Dismissed as an old binding, presented while waiting, dismissed when shown.
  EXPECT_EQ(loader_->calls, (std::vector<std::string>{"dismiss", "present", "dismiss"}));
}

TEST_F(SpritePromiseImageWrapperTest, LoaderFollowsProgressAndIsDismissedWhenReplaced) {
  SpritePromiseImageWrapper wrapper(image_.Get(), loader_);
  auto first = std::make_shared<SpritePromise>();
  wrapper.SetSprite(first);
  first->OnDownloadProgressChanged(DownloadProgress(5, 10));
  loader_->calls.clear();

  auto second = std::make_shared<SpritePromise>();
  wrapper.SetSprite(second);
  first->OnDownloadProgressChanged(DownloadProgress(9, 10));  // detached: not relayed
  first->Complete(engine::Sprite::Named("old"));
  EXPECT_EQ(State(), "hidden -");
  second->Complete(engine::Sprite::Named("new"));
  EXPECT_EQ(State(), "shown new");
  EXPECT_EQ(loader_->calls, (std::vector<std::string>{"dismiss", "present", "dismiss"}));
}

TEST_F(SpritePromiseImageWrapperTest, LateCompletionsAfterDisposeOrDestructionDoNothing) {
  auto held_by_library = std::make_shared<SpritePromise>();
  {
    SpritePromiseImageWrapper wrapper(image_.Get(), loader_);
    wrapper.SetSprite(held_by_library);
    wrapper.Dispose();
    wrapper.SetSprite(std::make_shared<SpritePromise>(engine::Sprite::Named("ignored")));
  }
  {
    SpritePromiseImageWrapper destroyed(image_.Get());
    destroyed.SetSprite(held_by_library);
  }
  loader_->calls.clear();
  held_by_library->OnDownloadProgressChanged(DownloadProgress(1, 2));
  held_by_library->Complete(engine::Sprite::Named("late"));
  EXPECT_EQ(State(), "hidden -");
  EXPECT_TRUE(loader_->calls.empty());
}

TEST_F(SpritePromiseImageWrapperTest, ADestroyedImageIsLeftAlone) {
  SpritePromiseImageWrapper wrapper(image_.Get(), loader_);
  auto promise = std::make_shared<SpritePromise>();
  wrapper.SetSprite(promise);
  world_.Destroy(&image_->GetGameObject());
  world_.RunFrame(0.1f);
  loader_->calls.clear();
  promise->Complete(engine::Sprite::Named("card"));
  EXPECT_EQ(State(), "gone");
  EXPECT_TRUE(loader_->calls.empty());  // nothing shown, so nothing dismissed
  EXPECT_EQ(wrapper.GetGameObject(), nullptr);
}

}  // namespace
}  // namespace assets
