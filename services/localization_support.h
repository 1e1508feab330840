#pragma once

// LocalizationSupport prepares texts of right-to-left languages for a
// left-to-right renderer. The one supported language is Arabic: its
// processor gives each letter its contextual form, drops the diacritics,
// keeps Western digits and puts the text in visual order (ICU shaping and
// bidirectional reordering). Rich-text tags, bracketed and braced runs stay
// readable: each line (cut at line feeds and '|') is processed piece by
// piece around them, and the pieces are put in reverse order while the
// tags keep theirs. Stateless and thread-safe.

#include <functional>
#include <string>
#include <string_view>

#include "services/localization_language.h"

namespace services {

class LocalizationSupport {
 public:
  using Processor = std::function<std::string(std::string_view)>;

  // `language` has a processor.
  static bool NeedsSupport(Language language);
  // The text unchanged for a language without a processor; otherwise ProcessWithSpecialCharacters
  // with its processor.
  static std::string ApplyLanguageSupport(std::string_view text, Language language);

  // Cuts `text` into lines at every "\n", "\r\n" and '|', finds in each line the protected tokens
  // ("[...]", "{...}", "<b>", "</b>", "<color=\"#...>", "<color=#...>", "</color>", shortest runs,
  // tried in that order), passes the pieces between them through `processor`, and rebuilds each
  // line as: last piece, first token, second-to-last piece, second token, ..., first piece.
  static std::string ProcessWithSpecialCharacters(std::string_view text, const Processor& processor);

  // Contextual forms without diacritics, Western digits kept, visual order. A text ICU refuses
  // comes back unchanged.
  static std::string ShapeArabic(std::string_view text);
};

}  // namespace services
