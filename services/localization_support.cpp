/*
 * Turns a text into what a left-to-right renderer must draw for Arabic, and hands texts of other
 * languages back as they are. A text is cut into lines, each line is split around its protected
 * tokens, and the pieces between them go through the processor before the line is rebuilt. The
 * cutting steps pass views into the caller's text, which must outlive the call; no state is kept
 * between calls.
 */
#include "services/localization_support.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <memory>
#include <vector>

namespace services {

namespace {

// The separator is kept beside its line so that it can be written back exactly; it is empty for
// the last line.
struct Line {
  std::string_view text;
  std::string_view separator;
};

// Returns at least one line, so an empty text still reaches the processor once. A '\r' without a
// following '\n' stays part of the line.
std::vector<Line> CutLines(std::string_view text) {
  std::vector<Line> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back({text.substr(start, i - start), text.substr(i, 2)});
      // Moves `i` onto the '\n' so that the loop does not cut there again. In "A\r\nB" the '\r' is
      // at 1, `i` becomes 2 and the next line starts at 3.
      start = ++i + 1;
    } else if (c == '\n' || c == '|') {
      lines.push_back({text.substr(start, i - start), text.substr(i, 1)});
      start = i + 1;
    }
  }
  lines.push_back({text.substr(start), {}});
  return lines;
}

// The length of the protected token at `pos`, 0 when none starts there.
size_t TokenAt(std::string_view line, size_t pos) {
  const std::string_view rest = line.substr(pos);
  // Searches for the closing character after the prefix and returns the length including it: 3 for
  // "[x]A". Without a closer it returns 0, so "[open A" is treated as plain text.
  const auto run_to = [&](size_t prefix, char close) -> size_t {
    const size_t end = rest.find(close, prefix);
    return end == std::string_view::npos ? 0 : end + 1;
  };
  if (rest[0] == '[') return run_to(1, ']');
  if (rest[0] == '{') return run_to(1, '}');
  if (rest.starts_with("<b>")) return 3;
  if (rest.starts_with("</b>")) return 4;
  if (rest.starts_with("<color=\"#")) return run_to(9, '>');
  if (rest.starts_with("<color=#")) return run_to(8, '>');
  if (rest.starts_with("</color>")) return 8;
  return 0;
}

std::string ProcessLine(std::string_view line, const LocalizationSupport::Processor& processor) {
  std::vector<std::string_view> pieces;
  std::vector<std::string_view> tokens;
  size_t piece_start = 0;
  for (size_t pos = 0; pos < line.size();) {
    const size_t length = TokenAt(line, pos);
    if (length == 0) {
      ++pos;
      continue;
    }
    // Empty pieces are kept as well, so there is one piece more than there are tokens, which the
    // rebuilding loop relies on.
    pieces.push_back(line.substr(piece_start, pos - piece_start));
    tokens.push_back(line.substr(pos, length));
    pos += length;
    piece_start = pos;
  }
  if (tokens.empty()) return processor(line);
  pieces.push_back(line.substr(piece_start));
  std::string out;
  // Each piece is put in visual order on its own, so the pieces themselves must be reversed for
  // the line to read from the right. Tokens keep their order, or a closing tag would come before
  // its opening one.
  for (size_t i = 0; i < pieces.size(); ++i) {
    out += processor(pieces[pieces.size() - 1 - i]);
    if (i < tokens.size()) out += tokens[i];
  }
  return out;
}

bool IsDiacritic(char16_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED); }

}  // namespace

bool LocalizationSupport::NeedsSupport(Language language) { return language == Language::Arabic; }

std::string LocalizationSupport::ApplyLanguageSupport(std::string_view text, Language language) {
  if (!NeedsSupport(language)) return std::string(text);
  return ProcessWithSpecialCharacters(text, &ShapeArabic);
}

std::string LocalizationSupport::ProcessWithSpecialCharacters(std::string_view text, const Processor& processor) {
  std::string out;
  for (const Line& line : CutLines(text)) {
    out += ProcessLine(line.text, processor);
    out += line.separator;
  }
  return out;
}

std::string LocalizationSupport::ShapeArabic(std::string_view text) {
  if (text.empty()) return "";
  const icu::UnicodeString source =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  std::u16string plain;
  plain.reserve(static_cast<size_t>(source.length()));
  for (int32_t i = 0; i < source.length(); ++i) {
    if (!IsDiacritic(source.charAt(i))) plain += source.charAt(i);
  }
  const auto length = static_cast<int32_t>(plain.size());
  // Lam-alef ligatures only shrink the text; the same room is enough.
  std::u16string shaped(plain.size() + 1, u'\0');
  // ICU functions do nothing once the status holds a failure, which is why ubidi_setPara and
  // ubidi_writeReordered can share the check that follows them.
  UErrorCode status = U_ZERO_ERROR;
  const int32_t shaped_length =
      u_shapeArabic(plain.data(), length, shaped.data(), static_cast<int32_t>(shaped.size()),
                    U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_DIGITS_NOOP, &status);
  if (U_FAILURE(status)) return std::string(text);
  std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_openSized(shaped_length, 0, &status), &ubidi_close);
  if (U_FAILURE(status)) return std::string(text);
  // The paragraph is right-to-left whatever its first letter is. `bidi` keeps pointing at
  // `shaped`, which must stay unchanged until the reordered text is written.
  ubidi_setPara(bidi.get(), shaped.data(), shaped_length, UBIDI_RTL, nullptr, &status);
  // Mirroring swaps characters one for one and removing controls only shortens, so the shaped
  // length is enough; the extra unit leaves room for the terminator.
  std::u16string visual(static_cast<size_t>(shaped_length) + 1, u'\0');
  const int32_t visual_length = ubidi_writeReordered(bidi.get(), visual.data(), static_cast<int32_t>(visual.size()),
                                                     UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
  if (U_FAILURE(status)) return std::string(text);
  std::string out;
  icu::UnicodeString(visual.data(), visual_length).toUTF8String(out);
  return out;
}

}  // namespace services
