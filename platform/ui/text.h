#pragma once

// Text is a label: its string (rich-text tags kept in it as written), font,
// size, style, colour, alignment, wrapping and overflow, and best fit, which
// picks the largest size between the minimum and maximum whose wrapped lines
// fit the rectangle (the minimum when none does). Sizes are measured by the
// world's ITextMeasurer, which the program or a test may replace; the default
// gives every character half the font size in width and lines the font size
// in height. A text is a layout element whose preferred width is its widest
// unwrapped line and whose preferred height is its lines wrapped at its
// current width. Per-character visibility shows only the first N visible
// characters. Its mesh holds one quad (four vertices) per character of the
// visible text, in reading order, laid out line by line from the top left of
// its rectangle. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace ui {

enum class FontStyle : uint8_t { kNormal, kBold, kItalic, kBoldAndItalic };

// Measures text for layout. Sizes are in the caller's units (a font of size
// s gives lengths in the units s is in).
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // Width of one line of visible (tag-free) UTF-8 text.
  virtual float LineWidth(std::string_view line, const Font& font, float size, FontStyle style) const = 0;
  // Height of one line before line spacing.
  virtual float LineHeight(const Font& font, float size) const = 0;
};

class FixedAdvanceTextMeasurer : public ITextMeasurer {
 public:
  // Why 0.5: about the mean advance of a proportional Latin font, per em.
  static constexpr float kAdvancePerEm = 0.5f;
  float LineWidth(std::string_view line, const Font& font, float size, FontStyle style) const override;
  float LineHeight(const Font& font, float size) const override;
};

// The measurer of `world` (the fixed-advance one until replaced).
const ITextMeasurer& GetTextMeasurer(engine::World& world);
// REQUIRES: measurer is not null.
void SetTextMeasurer(engine::World& world, std::unique_ptr<ITextMeasurer> measurer);

// The text without its rich-text tags: every "<", then the shortest run of
// characters other than line breaks, then ">".
std::string StripRichText(std::string_view text);
// Code points of UTF-8 text (a stray byte counts as one).
int CountCodePoints(std::string_view text);
// The first `count` code points of UTF-8 text.
std::string_view FirstCodePoints(std::string_view text, int count);

class Text : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrap : uint8_t { kWrap, kOverflow };
  enum class VerticalWrap : uint8_t { kTruncate, kOverflow };

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  const Font& GetFont() const { return font_; }
  void SetFont(Font font);
  int FontSize() const { return font_size_; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return style_; }
  void SetFontStyle(FontStyle style);
  float LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing);
  bool SupportRichText() const { return rich_text_; }
  void SetSupportRichText(bool value);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  bool AlignByGeometry() const { return align_by_geometry_; }
  void SetAlignByGeometry(bool value) { align_by_geometry_ = value; }
  HorizontalWrap HorizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(HorizontalWrap mode);
  VerticalWrap VerticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(VerticalWrap mode);
  bool ResizeTextForBestFit() const { return best_fit_; }
  void SetResizeTextForBestFit(bool value);
  int ResizeTextMinSize() const { return min_size_; }
  void SetResizeTextMinSize(int size);
  int ResizeTextMaxSize() const { return max_size_; }
  void SetResizeTextMaxSize(int size);
  // -1 shows every character.
  int MaxVisibleCharacters() const { return max_visible_; }
  void SetMaxVisibleCharacters(int count) { max_visible_ = count; }

  // The characters a reader sees: without tags when rich text is on.
  std::string VisibleText() const;
  int VisibleCharacterCount() const { return CountCodePoints(VisibleText()); }
  // The visible text cut to MaxVisibleCharacters.
  std::string DisplayedText() const;
  // Screen pixels per canvas unit (the root canvas's scale factor; 1 without one).
  float PixelsPerUnit() const;
  // The size, in pixels, best fit chose for the current rectangle; the font
  // size in pixels when best fit is off.
  int FontSizeUsedForBestFit() const;
  // The lines of the visible text as laid out in the rectangle at the size
  // shown (wrapped when wrapping is on).
  std::vector<std::string> Lines() const;

  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override { return 0; }

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  // Lines of `visible` at `size` (canvas units) wrapped to `width` (< 0: no wrapping).
  std::vector<std::string> Wrap(const std::string& visible, float size, float width) const;
  float HeightOf(size_t lines, float size) const;
  void Changed();

  std::string text_;
  Font font_{"Default", {}, 16, false};
  int font_size_ = 14;
  FontStyle style_ = FontStyle::kNormal;
  float line_spacing_ = 1.0f;
  bool rich_text_ = true;
  TextAnchor alignment_ = TextAnchor::kUpperLeft;
  bool align_by_geometry_ = false;
  HorizontalWrap horizontal_ = HorizontalWrap::kWrap;
  VerticalWrap vertical_ = VerticalWrap::kTruncate;
  bool best_fit_ = false;
  int min_size_ = 10;
  int max_size_ = 40;
  int max_visible_ = -1;
};

}  // namespace ui
