#include "core/string_formatter.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>
#include <stdexcept>

namespace core {

namespace {

// Possessives, then a model word with its suffixes, then a connecting word of several languages.
constexpr const char* kDeviceNamePattern =
    "(\\u2019s)?('s)? ?(iPhone|iPad|iPod)( ?[0-9]?s?)?( ?Plus)?( ?touch)?( ?SE)?( ?air)?( ?mini)? ?"
    "(d[a|o|e|i|']|od|'?u?|v[ao]n)? ?";

std::string EmojiPattern() {
  // One emoji: a pictograph of the planes above U+1F000 or a symbol of U+2000 to U+3299 (or the copyright and
  // registered signs), with an optional skin tone and variation selector.
  const std::string unit =
      "(?:[[\\p{Extended_Pictographic}\\p{Emoji}]&&[\\U0001F000-\\U0001FFFF]]|"
      "[[\\p{Emoji}\\p{Extended_Pictographic}]&&[\\u2000-\\u3299]]|[\\u00A9\\u00AE])"
      "[\\U0001F3FB-\\U0001F3FF]?\\uFE0F?";
  return "[#*0-9]\\uFE0F?\\u20E3"                             // keycaps
         "|\\U0001F3F4[\\U000E0020-\\U000E007E]+\\U000E007F"  // subdivision flags
         "|[\\U0001F1E6-\\U0001F1FF]{2}"                      // regional-indicator flags
         "|[\\U0001F3FB-\\U0001F3FF]"                         // a lone skin tone
         "|" +
         unit + "(?:\\u200D" + unit + ")*";  // joined sequences and single emoji
}

std::unique_ptr<icu::RegexPattern> Compile(const char* pattern, uint32_t flags) {
  UParseError where;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, where, status));
  if (U_FAILURE(status)) throw std::logic_error(std::string("Bad built-in pattern: ") + u_errorName(status));
  return compiled;
}

// A compiled pattern is immutable and may be shared; each call makes its own matcher.
icu::UnicodeString RemoveAll(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
  if (U_FAILURE(status)) return text;
  icu::UnicodeString result = matcher->replaceAll(icu::UnicodeString(), status);
  return U_FAILURE(status) ? text : result;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

icu::UnicodeString Utf16(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

std::string StringFormatter::SanitizeDeviceName(std::string_view input) {
  static const std::unique_ptr<icu::RegexPattern> pattern = Compile(kDeviceNamePattern, UREGEX_CASE_INSENSITIVE);
  return FirstUnits(Trim(Utf8(RemoveAll(*pattern, Utf16(input)))), kMaxDeviceNameUnits);
}

std::string StringFormatter::FirstUnits(std::string_view text, int32_t units) {
  icu::UnicodeString in = Utf16(text);
  if (in.length() <= units) return std::string(text);
  // A cut between the halves of a surrogate pair would leave a text that is not valid UTF-8.
  int32_t keep = units;
  if (keep > 0 && U16_IS_LEAD(in.charAt(keep - 1))) --keep;
  in.truncate(keep);
  return Utf8(in);
}

std::string StringFormatter::Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string StringFormatter::WithoutEmojis(std::string_view text) {
  static const std::unique_ptr<icu::RegexPattern> pattern = Compile(EmojiPattern().c_str(), 0);
  return Utf8(RemoveAll(*pattern, Utf16(text)));
}

}  // namespace core
