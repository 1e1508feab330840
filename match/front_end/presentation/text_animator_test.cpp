// TextAnimator under the frame loop: tags never count as visible characters,
// an empty text completes after the pause, ForceShowText drops the
// completion action, and auto-show starts once after its delay.

#include "match/front_end/presentation/text_animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace front_end {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TextAnimatorTest : public ::testing::Test {
 protected:
  explicit TextAnimatorTest() {
    engine::GameObject* o = ui::CreateUiObject(world, "Text");
    ui::RectTransform::Of(*o)->SetSizeDelta({400, 100});
    text = o->AddComponent<ui::Text>();
    animator = o->AddComponent<TextAnimator>();
  }
  // How many of the text's quads are visible (alpha above 0).
  int VisibleQuads() {
    const auto& vertices = text->Mesh().Vertices();
    int visible = 0;
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) visible += vertices[i].color.a > 0 ? 1 : 0;
    return visible;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }

  engine::World world;
  ui::Text* text = nullptr;
  TextAnimator* animator = nullptr;
};

TEST_F(TextAnimatorTest, TagsNeverCountAsVisibleCharacters) {
  text->SetText("a<b>c</b>");
  animator->_charactersPerSecond = 2;  // one character every half second
  EXPECT_EQ(animator->GetUntaggedString(), "ac");
  EXPECT_EQ(animator->GetUntaggedTextCharactersCount(), 2);
  int done = 0;
  animator->AnimateShow([&] { ++done; });
  Frames(30);  // the pause
  EXPECT_EQ(VisibleQuads(), 0);
  Frames(20);
  EXPECT_EQ(VisibleQuads(), 1) << "a";
  Frames(30);
  EXPECT_EQ(VisibleQuads(), 2) << "a and c";
  Frames(10);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(animator->IsShowingAllText());
  EXPECT_FALSE(animator->IsAnimatingText());
}

TEST_F(TextAnimatorTest, AnEmptyTextCompletesAfterThePause) {
  int done = 0;
  animator->AnimateShow([&] { ++done; });
  Frames(29);
  EXPECT_EQ(done, 0);
  Frames(2);
  EXPECT_EQ(done, 1);
}

TEST_F(TextAnimatorTest, ForceShowTextShowsEverythingAndNeverCallsTheCompletion) {
  text->SetText("hello");
  animator->_charactersPerSecond = 10;
  int done = 0;
  animator->AnimateShow([&] { ++done; });
  Frames(40);
  ASSERT_TRUE(animator->IsAnimatingText());
  animator->ForceShowText();
  EXPECT_EQ(VisibleQuads(), 5);
  EXPECT_TRUE(animator->IsShowingAllText());
  Frames(120);
  EXPECT_EQ(done, 0);
}

TEST_F(TextAnimatorTest, AutoShowStartsOnceAfterItsDelay) {
  text->SetText("hi");
  animator->_autoShow = true;
  animator->_delayBeforeStarting = 0.25f;
  Frames(10);
  EXPECT_FALSE(animator->IsAnimatingText());
  Frames(10);
  EXPECT_TRUE(animator->IsAnimatingText());
  Frames(120);
  EXPECT_TRUE(animator->IsShowingAllText());
  Frames(60);
  EXPECT_FALSE(animator->IsAnimatingText()) << "never again by itself";
}

// The stored-text position each visible count reveals up to: every tag in
// front of a character belongs to it, and a lone "<" is a character.
TEST_F(TextAnimatorTest, TheMapPutsEveryTagBeforeACharacterInItsPrefix) {
  struct Case {
    const char* text;
    int visible;
    std::vector<int> positions;  // after 0, 1, ... visible characters
  };
  const Case cases[] = {
      {"abcdef<b>ghijk</b>", 11, {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14}},
      {"<b><i>xy</i></b>", 2, {0, 7, 8}},
      {"a<b", 3, {0, 1, 2, 3}},
      {"<>a<\nb>", 5, {0, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    text->SetText(c.text);
    animator->ForceShowText();  // ends any reveal, so the next one builds its map
    animator->AnimateShow();
    EXPECT_EQ(animator->GetUntaggedTextCharactersCount(), c.visible) << c.text;
    for (int k = 0; k <= c.visible; ++k) {
      EXPECT_EQ(animator->TaggedPositionAfter(k), c.positions[static_cast<size_t>(k)]) << c.text << " after " << k;
    }
  }
}

}  // namespace
}  // namespace front_end
