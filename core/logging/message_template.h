#pragma once

// Message templates of the structured logger: literal text with named holes in
// braces, "Loaded {count} items in {Seconds:0.0} s". A hole is an optional "@"
// or "$" marker, a name of letters, digits and underscores, an optional
// ",alignment" and an optional ":format". "{{" and "}}" stand for literal
// braces; a brace that opens no valid hole is literal text. Parsing never
// fails and allocates nothing: tokens point into the template's text.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace core {

struct TemplateToken {
  bool is_property = false;
  std::string_view raw;     // the token's text as written, braces included
  std::string_view name;    // holes only: without the marker
  std::string_view format;  // holes only: empty when none
  int alignment = 0;        // holes only: width to pad to, left-aligned when negative; 0 when none
};

// `text` padded with spaces to the token's alignment width: on the left for a
// positive alignment, on the right for a negative one.
std::string Aligned(std::string text, int alignment);

// Calls visit(const TemplateToken&) for each token in template order.
template <typename Visitor>
void ForEachToken(std::string_view text, Visitor&& visit);

// Renders `value` as a hole with `format` shows it. Numbers take the numeric
// formats X/x (hex), D (digits), F, N (grouped), E, P with an optional
// precision, and custom patterns of 0, #, "." and "," ("0.0", "#,##0.00"),
// all culture-invariant; any other value or format renders the value's text.
std::string RenderFormatted(const nlohmann::ordered_json& value, std::string_view format);

namespace detail {
// Length of the hole starting at text[0] == '{', or 0 when it is not a valid hole.
size_t ParseHole(std::string_view text, TemplateToken& token);
}  // namespace detail

template <typename Visitor>
void ForEachToken(std::string_view text, Visitor&& visit) {
  size_t literal_start = 0;
  size_t i = 0;
  const auto flush_literal = [&](size_t end) {
    if (end > literal_start) visit(TemplateToken{false, text.substr(literal_start, end - literal_start), {}, {}});
  };
  while (i < text.size()) {
    const char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      i += 2;  // escaped brace stays in the literal's raw text
      continue;
    }
    if (c == '{') {
      TemplateToken hole;
      if (const size_t length = detail::ParseHole(text.substr(i), hole)) {
        flush_literal(i);
        visit(hole);
        i += length;
        literal_start = i;
        continue;
      }
    }
    ++i;
  }
  flush_literal(text.size());
}

}  // namespace core
