/*
 * Turns HTML colour text into a Color along two paths: text starting with '#' is read as hex
 * digits, anything else is looked up in a fixed name table. The paths do not mix, so a failed hex
 * text is not tried as a name. Both go through a Color32 and convert it at the end.
 */
#include "platform/engine/html_color.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color32 color;
};

// The HTML values of the names.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Handles ASCII letters only, so the result does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `a` is lowered, so `b` must already be in lower case, as the table's names are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != b[i]) return false;
  }
  return true;
}

std::optional<Color> ParseHex(std::string_view digits) {
  const bool short_form = digits.size() == 3 || digits.size() == 4;
  if (!short_form && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  const size_t width = short_form ? 1 : 2;
  // Alpha starts opaque and stays so when the text has 3 or 6 digits.
  std::array<uint8_t, 4> channels{0, 0, 0, 255};
  for (size_t c = 0; c * width < digits.size(); ++c) {
    int value = 0;
    for (size_t i = 0; i < width; ++i) {
      const int digit = HexDigit(digits[c * width + i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Times 17 repeats the digit: F is 15 * 17 = 255 and 8 is 136 = 0x88, so "F80" reads as
    // "FF8800".
    channels[c] = static_cast<uint8_t>(short_form ? value * 17 : value);
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoringCase(text, named.name)) return named.color.ToColor();
  }
  return std::nullopt;
}

}  // namespace engine
