/*
 * Measures, wraps and meshes label text. Most paths start from VisibleText, which drops the tags,
 * and pass the result to Wrap, which breaks it into lines with the world's measurer. Preferred
 * sizes, the best-fit search, Lines and the mesh all build on those lines, so a change in Wrap
 * moves all of them. Font sizes are in canvas units except inside best fit, which searches whole
 * screen pixels and is divided back by PixelsPerUnit. Setters that affect measurement go through
 * Changed, which marks both mesh and layout dirty.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace ui {

namespace {

// Kept once per world. It starts with a measurer and the setter refuses null, so GetTextMeasurer
// can dereference it unchecked.
struct MeasurerSlot {
  std::unique_ptr<ITextMeasurer> measurer = std::make_unique<FixedAdvanceTextMeasurer>();
};

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 masks to 0x80 and matches, while 'A'
// (0x41) masks to 0x40 and doesn't.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the code point that starts at `i`.
size_t CodePointLength(std::string_view s, size_t i) {
  // Starting at 1 means callers always move forward, even on a stray continuation byte. The lead
  // byte isn't decoded; the continuation bytes after it are counted, up to four bytes in total.
  size_t n = 1;
  while (i + n < s.size() && IsContinuation(static_cast<unsigned char>(s[i + n])) && n < 4) ++n;
  return n;
}

}  // namespace

// Three characters at size 20 give 3 * 20 * 0.5 = 30. Font and style don't matter here.
float FixedAdvanceTextMeasurer::LineWidth(std::string_view line, const Font&, float size, FontStyle) const {
  return static_cast<float>(CountCodePoints(line)) * size * kAdvancePerEm;
}

float FixedAdvanceTextMeasurer::LineHeight(const Font&, float size) const { return size; }

// The reference is good only until SetTextMeasurer replaces the measurer, which destroys the old
// one; fetch it for each use instead of storing it.
const ITextMeasurer& GetTextMeasurer(engine::World& world) { return *world.PerWorld<MeasurerSlot>().measurer; }

void SetTextMeasurer(engine::World& world, std::unique_ptr<ITextMeasurer> measurer) {
  assert(measurer);
  // With asserts compiled out, a null argument leaves the current measurer in place.
  if (measurer) world.PerWorld<MeasurerSlot>().measurer = std::move(measurer);
}

std::string StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t j = i + 1;
      while (j < text.size() && text[j] != '>' && text[j] != '\n') ++j;
      // Tag names aren't checked: "a<b>c" becomes "ac", and "<3>" would vanish too. A "<" with no
      // ">" before the line ends is kept as ordinary text, so "1 < 2" survives.
      if (j < text.size() && text[j] == '>') {
        i = j + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

int CountCodePoints(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size(); i += CodePointLength(text, i)) ++n;
  return n;
}

// A count of zero or less gives an empty view, and one beyond the end gives the whole text. The
// view points into the caller's buffer, which must outlive it.
std::string_view FirstCodePoints(std::string_view text, int count) {
  size_t i = 0;
  for (int k = 0; k < count && i < text.size(); ++k) i += CodePointLength(text, i);
  return text.substr(0, i);
}

// ---- Text ----

void Text::Changed() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(std::string text) {
  // Setting the same string again costs no mesh or layout work.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}
void Text::SetFont(Font font) {
  font_ = std::move(font);
  Changed();
}
void Text::SetFontSize(int size) {
  font_size_ = size;
  Changed();
}
void Text::SetFontStyle(FontStyle style) {
  style_ = style;
  Changed();
}
void Text::SetLineSpacing(float spacing) {
  line_spacing_ = spacing;
  Changed();
}
void Text::SetSupportRichText(bool value) {
  rich_text_ = value;
  Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrap mode) {
  horizontal_ = mode;
  Changed();
}
void Text::SetVerticalOverflow(VerticalWrap mode) {
  vertical_ = mode;
  Changed();
}
void Text::SetResizeTextForBestFit(bool value) {
  best_fit_ = value;
  Changed();
}
void Text::SetResizeTextMinSize(int size) {
  min_size_ = size;
  Changed();
}
void Text::SetResizeTextMaxSize(int size) {
  max_size_ = size;
  Changed();
}

std::string Text::VisibleText() const { return rich_text_ ? StripRichText(text_) : text_; }

std::string Text::DisplayedText() const {
  const std::string visible = VisibleText();
  if (max_visible_ < 0) return visible;
  // The cut comes after tags are stripped, so tags don't use up the count: "<b>Gold</b>" limited
  // to 2 gives "Go".
  return std::string(FirstCodePoints(visible, max_visible_));
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) return 1.0f;
  const Canvas* root = const_cast<Canvas*>(canvas)->RootCanvas();
  return root->GetRenderMode() == RenderMode::kWorldSpace ? 1.0f : root->ScaleFactor();
}

// Splits at line breaks first, then fills each paragraph greedily word by word. If six characters
// fit, "ab cde fgh" becomes "ab cde" and "fgh", and the space at the break is dropped. Empty text
// gives no lines, but "a\n" gives two, the second empty.
std::vector<std::string> Text::Wrap(const std::string& visible, float size, float width) const {
  std::vector<std::string> lines;
  if (visible.empty()) return lines;
  const ITextMeasurer& m = GetTextMeasurer(GetWorld());
  auto fits = [&](std::string_view s) { return m.LineWidth(s, font_, size, style_) <= width; };
  size_t start = 0;
  while (start <= visible.size()) {
    size_t end = visible.find('\n', start);
    if (end == std::string::npos) end = visible.size();
    const std::string_view paragraph(visible.data() + start, end - start);
    if (width < 0.0f) {
      lines.emplace_back(paragraph);
    } else {
      std::string current;
      size_t w = 0;
      // The bound is inclusive so that an empty paragraph still makes one pass and yields its
      // empty line. After the last word, w is size + 1 and the loop ends.
      while (w <= paragraph.size()) {
        size_t space = paragraph.find(' ', w);
        if (space == std::string_view::npos) space = paragraph.size();
        std::string_view word = paragraph.substr(w, space - w);
        const std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
        if (fits(candidate)) {
          current = candidate;
        } else {
          if (!current.empty()) lines.push_back(std::exchange(current, {}));
          // A word longer than the line breaks between characters.
          while (!word.empty() && !fits(word)) {
            size_t cut = 0;
            while (cut < word.size()) {
              const size_t next = cut + CodePointLength(word, cut);
              // The first code point is taken even if it is too wide, so cut is never zero and the
              // enclosing loop always shortens the word. With room for three characters,
              // "abcdefgh" gives "abc" and "def", and "gh" starts the next line.
              if (!fits(word.substr(0, next)) && cut > 0) break;
              cut = next;
            }
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
          }
          current = std::string(word);
        }
        w = space + 1;
      }
      lines.push_back(current);
    }
    start = end + 1;
  }
  return lines;
}

float Text::HeightOf(size_t lines, float size) const {
  // Spacing scales every line, the last included: 3 lines of height 10 at spacing 1.2 take 36.
  return static_cast<float>(lines) * GetTextMeasurer(GetWorld()).LineHeight(font_, size) * line_spacing_;
}

float Text::PreferredWidth() const {
  float widest = 0.0f;
  const ITextMeasurer& m = GetTextMeasurer(GetWorld());
  // Measures without wrapping even when the label wraps, and at the plain font size even when best
  // fit is on.
  for (const std::string& line : Wrap(VisibleText(), static_cast<float>(font_size_), -1.0f)) {
    widest = std::max(widest, m.LineWidth(line, font_, static_cast<float>(font_size_), style_));
  }
  return widest;
}

float Text::PreferredHeight() const {
  const RectTransform* rect = GetRectTransform();
  // Reads the rectangle's current width, so the width has to be settled before this height means
  // anything.
  const float width = horizontal_ == HorizontalWrap::kWrap && rect ? rect->Size().x : -1.0f;
  return HeightOf(Wrap(VisibleText(), static_cast<float>(font_size_), width).size(), static_cast<float>(font_size_));
}

int Text::FontSizeUsedForBestFit() const {
  const float ppu = PixelsPerUnit();
  if (!best_fit_) return static_cast<int>(std::lround(font_size_ * ppu));
  const RectTransform* rect = GetRectTransform();
  const int lo = static_cast<int>(std::lround(min_size_ * ppu));
  // Keeps the range non-empty when the maximum is below the minimum. At 2 pixels per unit, sizes
  // 10 to 40 become 20 to 80 pixels.
  const int hi = std::max(lo, static_cast<int>(std::lround(max_size_ * ppu)));
  if (!rect) return lo;
  const engine::Vector2 box = rect->Size();
  const std::string visible = VisibleText();
  const ITextMeasurer& m = GetTextMeasurer(GetWorld());
  auto fits = [&](int pixels) {
    const float size = static_cast<float>(pixels) / ppu;
    const auto lines = Wrap(visible, size, horizontal_ == HorizontalWrap::kWrap ? box.x : -1.0f);
    if (HeightOf(lines.size(), size) > box.y) return false;
    for (const std::string& line : lines) {
      // Still needed after wrapping: with overflow the lines were never wrapped, and a single
      // character can be wider than the box.
      if (m.LineWidth(line, font_, size, style_) > box.x) return false;
    }
    return true;
  };
  // Larger sizes never fit better, so the largest fitting size is a boundary.
  int best = lo, low = lo, high = hi;
  // best starts at lo, so the minimum is returned when nothing fits. For "abcd" unwrapped in a 40
  // by 40 box, with the default measurer, range 10 to 40 and one pixel per unit, the search tries
  // 25 (too wide), 17, 21 (too wide), 19 and 20, and returns 20.
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    if (fits(mid)) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

std::vector<std::string> Text::Lines() const {
  const RectTransform* rect = GetRectTransform();
  const float size = best_fit_ ? FontSizeUsedForBestFit() / PixelsPerUnit() : static_cast<float>(font_size_);
  const float width = horizontal_ == HorizontalWrap::kWrap && rect ? rect->Size().x : -1.0f;
  return Wrap(VisibleText(), size, width);
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const engine::Rect r = rect->GetRect();
  const ITextMeasurer& m = GetTextMeasurer(GetWorld());
  // Must match the size Lines works out for itself, or the quads would not agree with the line
  // breaks.
  const float size = best_fit_ ? FontSizeUsedForBestFit() / PixelsPerUnit() : static_cast<float>(font_size_);
  const float line_height = m.LineHeight(font_, size) * line_spacing_;
  const engine::Color32 c = engine::Color32::From(Color());
  float top = r.YMax();
  for (const std::string& line : Lines()) {
    float x = r.XMin();
    const int count = CountCodePoints(line);
    std::string_view rest = line;
    for (int i = 0; i < count; ++i) {
      const std::string_view glyph = FirstCodePoints(rest, 1);
      rest.remove_prefix(glyph.size());
      // Each code point is measured alone, so a line's quads span the sum of single advances.
      // Spaces within a line get a quad as well.
      const float advance = m.LineWidth(glyph, font_, size, style_);
      // Corners run bottom left, top left, top right, bottom right, with y growing upwards.
      const UiVertex quad[4] = {{{x, top - line_height, 0}, c, {0, 0}},
                                {{x, top, 0}, c, {0, 1}},
                                {{x + advance, top, 0}, c, {1, 1}},
                                {{x + advance, top - line_height, 0}, c, {1, 0}}};
      mesh.AddQuad(quad);
      x += advance;
    }
    // An empty line adds no quads but still moves the next line down.
    top -= line_height;
  }
}

}  // namespace ui
