/*
 * Decides which language an id stands for by running case-insensitive patterns against the start
 * of the id. Lookups go through FindLanguage, which walks a list in order and returns a pointer
 * into it. LanguageForBuildId uses that search on the fixed table and either copies the matching
 * row or builds an entry whose pattern is the escaped id. IsWellFormedLanguageTag is independent
 * of the patterns and checks only the shape of an id.
 */
#include "services/localization_language.h"

#include <utility>

namespace services {

namespace {

// The compiled pattern is held by shared pointer, so copying an entry does not copy or recompile
// the regex. A malformed pattern makes std::regex throw.
std::shared_ptr<const std::regex> Compile(const std::string& pattern) {
  return std::make_shared<const std::regex>(pattern, std::regex::ECMAScript | std::regex::icase);
}

// The id as a pattern of itself: every ASCII character but letters, digits and '-' escaped.
std::string Literal(std::string_view id) {
  std::string out;
  for (const char c : id) {
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and pass unescaped. The cast
    // matters where char is signed, since such bytes would otherwise be negative. As an example,
    // "a.b(" becomes "a\.b\(".
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       static_cast<unsigned char>(c) >= 0x80;
    if (!plain) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

// The regex is compiled from the member pattern_, because the parameter has already been moved
// from. This relies on pattern_ being declared before regex_ in the class, as members are
// initialized in declaration order.
LocalizationLanguage::LocalizationLanguage(Language language, std::string display_name, std::string pattern,
                                           std::string culture)
    : language_(language),
      display_name_(std::move(display_name)),
      pattern_(std::move(pattern)),
      culture_(std::move(culture)),
      regex_(Compile(pattern_)) {}

LocalizationLanguage::LocalizationLanguage(std::string id, Language language, std::string display_name,
                                           std::string pattern, std::string culture)
    : LocalizationLanguage(language, std::move(display_name), std::move(pattern), std::move(culture)) {
  // A delegating constructor cannot initialize members itself, so the id is set in the body.
  id_ = std::move(id);
}

bool LocalizationLanguage::Matches(std::string_view id) const {
  // match_continuous pins the match to the first character but not to the end, so "^en" accepts
  // "en-US".
  return std::regex_search(id.begin(), id.end(), *regex_, std::regex_constants::match_continuous);
}

// Built once, on the first call. The Chinese rows divide the ids between them: "zh-Hans-TW" fails
// the Simplified row's lookahead and is then taken by the Traditional row through ".*TW", while
// "zh-CN" fits neither.
const std::vector<LocalizationLanguage>& KnownLanguages() {
  // clang-format off
  static const std::vector<LocalizationLanguage> known{
      {Language::German, "Deutsch", "^de", "de"},
      {Language::English, "English", "^en", "en"},
      {Language::Spanish, "Español", "^es", "es"},
      {Language::French, "Français", "^fr", "fr"},
      {Language::Italian, "Italiano", "^it", "it"},
      {Language::Portuguese, "Português", "^pt", "pt"},
      {Language::Russian, "Pусский", "^ru", "ru"},
      {Language::Turkish, "Türkçe", "^tr", "tr"},
      {Language::Arabic, "العربية", "^ar", "ar"},
      {Language::Japanese, "日本語", "^ja", "ja"},
      {Language::ChineseSimplified, "简体中文", "^zh-Hans(?!(-TW)|(-HK)|(-MO))", "zh-Hans"},
      {Language::ChineseTraditional, "繁體中文", "^zh-(Hant|.*TW|.*HK|.*MO)", "zh-Hant"},
      {Language::Korean, "한국어", "^ko", "ko"},
      {Language::Romanian, "Română", "^ro", "ro"},
  };
  // clang-format on
  return known;
}

// The result points into the given vector and goes stale when that vector is changed or destroyed.
const LocalizationLanguage* FindLanguage(const std::vector<LocalizationLanguage>& languages, std::string_view id) {
  for (const LocalizationLanguage& language : languages) {
    if (language.Matches(id)) return &language;
  }
  return nullptr;
}

LocalizationLanguage LanguageForBuildId(const std::string& id) {
  if (const LocalizationLanguage* known = FindLanguage(KnownLanguages(), id)) {
    LocalizationLanguage copy = *known;
    copy.SetLanguageId(id);
    return copy;
  }
  // "xx-YY" gets the culture "xx"; an id without a dash, such as "qq", is its own culture.
  const size_t dash = id.find('-');
  return LocalizationLanguage(id, Language::Unknown, id, "^" + Literal(id),
                              dash == std::string::npos ? id : id.substr(0, dash));
}

// Walks the id one subtag at a time. '/', '.' and '_' fail the character test, so an accepted id
// cannot carry a path.
bool IsWellFormedLanguageTag(std::string_view id) {
  if (id.empty() || id.size() > kMaxLanguageTagLength) return false;
  size_t start = 0;
  bool first = true;
  while (true) {
    size_t end = id.find('-', start);
    if (end == std::string_view::npos) end = id.size();
    const std::string_view subtag = id.substr(start, end - start);
    // A leading, doubled or trailing '-' shows up here as an empty subtag: after "en-" the loop
    // runs once more with start at the end of the id.
    if (subtag.empty() || subtag.size() > 8) return false;
    for (const char c : subtag) {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      const bool digit = c >= '0' && c <= '9';
      // Digits are allowed from the second subtag on, so "es-419" passes and "1en" does not.
      if (!(letter || (digit && !first))) return false;
    }
    if (end == id.size()) return true;
    start = end + 1;
    first = false;
  }
}

bool IsRightToLeftLanguage(Language language) { return language == Language::Arabic; }

}  // namespace services
