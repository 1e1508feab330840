/*
 * Checks how rich text is stripped, measured, wrapped, fitted to a box and turned into quads. The
 * fixture gives each test a fresh world with a label under a canvas; a test sets size and text,
 * then compares with results worked out by hand. Those numbers rest on the default measurer, where
 * a character is half the font size wide and a line as tall as the font size.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace ui {
namespace {

using engine::GameObject;

class TextFixture : public ::testing::Test {
 protected:
  TextFixture() {
    root = CreateUiObject(world, "Canvas");
    canvas = root->AddComponent<Canvas>();
    GameObject* o = CreateUiObject(world, "Label", root);
    text = o->AddComponent<Text>();
    rect = RectTransform::Of(*o);
  }
  engine::World world;
  GameObject* root;
  Canvas* canvas;
  Text* text;
  RectTransform* rect;
};

TEST(RichTextTest, TagsAreStrippedAndStrayBracketsKept) {
  EXPECT_EQ(StripRichText("a<b>c</b>"), "ac");
  EXPECT_EQ(StripRichText("<color=#ff0000>red</color> 3 < 4"), "red 3 < 4");
  EXPECT_EQ(StripRichText("x <not\na tag>"), "x <not\na tag>");
  // The é takes two bytes in UTF-8, so a byte count would give 6 here.
  EXPECT_EQ(CountCodePoints("héllo"), 5);
  EXPECT_EQ(FirstCodePoints("héllo", 2), "hé");
}

TEST_F(TextFixture, ItsMeshHoldsAQuadPerVisibleCharacterInReadingOrder) {
  rect->SetSizeDelta({400, 100});
  text->SetText("a<b>bc</b>");
  const auto& vertices = text->Mesh().Vertices();
  ASSERT_EQ(vertices.size(), 3u * 4u) << "tags make no quads";
  // A quad adds four vertices, so 0, 4 and 8 are the same corner of a, b and c.
  EXPECT_LT(vertices[0].position.x, vertices[4].position.x);
  EXPECT_LT(vertices[4].position.x, vertices[8].position.x);
}

TEST(VertexHelperTest, TheTriangleStreamRoundTripsAQuad) {
  VertexHelper mesh;
  const UiVertex quad[4] = {{{0, 0, 0}, {}, {}}, {{0, 1, 0}, {}, {}}, {{1, 1, 0}, {}, {}}, {{1, 0, 0}, {}, {}}};
  mesh.AddQuad(quad);
  std::vector<UiVertex> stream;
  mesh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 6u);
  EXPECT_EQ(stream[3].position, stream[2].position) << "the second triangle starts at the shared corner";
  VertexHelper rebuilt;
  stream.push_back(stream[0]);  // a partial triangle is left out
  rebuilt.AddUIVertexTriangleStream(stream);
  // Seven entries make two whole triangles and one vertex over. Shared corners are not merged on
  // the way back, so the quad's 4 vertices become 6.
  EXPECT_EQ(rebuilt.CurrentVertCount(), 6);
  EXPECT_EQ(rebuilt.CurrentIndexCount(), 6);
}

TEST_F(TextFixture, RichTextIsKeptAsWrittenAndShownWithoutTags) {
  text->SetText("<b>Go</b>al!");
  EXPECT_EQ(text->GetText(), "<b>Go</b>al!");
  EXPECT_EQ(text->VisibleText(), "Goal!");
  text->SetMaxVisibleCharacters(3);
  EXPECT_EQ(text->DisplayedText(), "Goa");
  text->SetSupportRichText(false);
  // The limit of 3 is still set, yet the count covers the whole text; with tags as plain
  // characters that is 3 + 2 + 4 + 3 = 12.
  EXPECT_EQ(text->VisibleCharacterCount(), 12);
}

TEST_F(TextFixture, WrapsAtWordsAndBreaksOverlongWords) {
  text->SetFontSize(10);  // 5 units a character
  rect->SetSizeDelta({50, 100});
  text->SetText("one two three abcdefghijklm");
  // 50 units hold 10 characters: "one two three" needs 13, so it wraps after "two", and the
  // 13-letter word splits into 10 and 3.
  EXPECT_EQ(text->Lines(), (std::vector<std::string>{"one two", "three", "abcdefghij", "klm"}));
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 40);
  // The preferred width ignores wrapping: all 27 characters on one line, 135 units.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 27 * 5);
}

struct FitCase {
  const char* text;
  float width, height, scale;
  bool wrap;
  // The fitted size in units times the canvas scale, so it may exceed the maximum of 40 set in the
  // test.
  int expected_pixels;
};

class BestFitTable : public TextFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BestFitTable, PicksTheLargestSizeThatFits) {
  const FitCase& c = GetParam();
  canvas->SetScaleFactor(c.scale);
  rect->SetSizeDelta({c.width, c.height});
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(10);
  text->SetResizeTextMaxSize(40);
  text->SetHorizontalOverflow(c.wrap ? Text::HorizontalWrap::kWrap : Text::HorizontalWrap::kOverflow);
  text->SetText(c.text);
  EXPECT_EQ(text->FontSizeUsedForBestFit(), c.expected_pixels) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, BestFitTable,
                         ::testing::Values(FitCase{"abcd", 1000, 1000, 1, true, 40},   // the maximum fits
                                           FitCase{"abcd", 60, 100, 1, false, 30},     // one line: 4 x 0.5 x 30 = 60
                                           FitCase{"abcd", 60, 100, 1, true, 40},      // wrapped: "abc", "d" in 80
                                           FitCase{"ab cd", 40, 40, 1, true, 20},      // two lines of 20 in 40
                                           FitCase{"abcdefgh", 1, 1, 1, true, 10},     // nothing fits: the minimum
                                           FitCase{"abcd", 60, 100, 1.5f, false, 45},  // in pixels: 30 units x 1.5
                                           FitCase{"", 10, 10, 1, true, 40}));

TEST_F(TextFixture, BestFitOffReportsTheFontSizeInPixels) {
  canvas->SetScaleFactor(2);
  text->SetFontSize(18);
  EXPECT_EQ(text->FontSizeUsedForBestFit(), 36);
}

class WideMeasurer : public ITextMeasurer {
 public:
  float LineWidth(std::string_view line, const Font&, float size, FontStyle) const override {
    return static_cast<float>(line.size()) * size;
  }
  float LineHeight(const Font&, float size) const override { return 2 * size; }
};

TEST_F(TextFixture, TheWorldsMeasurerDecidesSizes) {
  SetTextMeasurer(world, std::make_unique<WideMeasurer>());
  text->SetFontSize(10);
  text->SetText("abc");
  // 3 x 10 wide and 2 x 10 tall; the default measurer would give 15 and 10.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 30);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 20);
}

}  // namespace
}  // namespace ui
