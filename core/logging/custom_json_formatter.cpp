/*
 * Writes a log event as one line of compact JSON, appended to the caller's string. FormatEvent
 * puts the fixed members first, then the event's properties as further members of the same object;
 * Format adds the line break. Message, exception and property texts go through AppendString, whose
 * escaping keeps line breaks inside them from splitting the line. Property values go through
 * AppendValue, which calls itself for nested arrays and objects.
 */
#include "core/logging/custom_json_formatter.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/json/number_text.h"
#include "core/logging/message_template.h"

namespace core {
namespace {

using Json = nlohmann::ordered_json;

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
size_t Utf8Length(std::string_view text, size_t i) {
  // Unsigned, because a plain char may be signed and bytes from 0x80 up would then compare as
  // negative.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  // C0 and C1 are left out: they could only begin an overlong form of an ASCII character.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // A smaller second byte would be an overlong form of a character that fits two bytes; the F0
    // bound below does the same for three.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    // Beyond F4 8F the code point would exceed U+10FFFF, the end of Unicode.
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test must come first, so that a sequence cut off at the end of the text is refused
  // before its second byte is read.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

// A JSON string with standard escaping; invalid UTF-8 becomes U+FFFD.
void AppendString(std::string_view text, std::string& output) {
  static constexpr char kHex[] = "0123456789abcdef";
  output += '"';
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const size_t length = Utf8Length(text, i);
      if (length == 0) {
        output += "\xEF\xBF\xBD";
        // Only one byte is skipped, so a valid character right after a broken one survives: E2 82
        // followed by "a" gives two U+FFFD and then "a".
        ++i;
      } else {
        output.append(text.substr(i, length));
        i += length;
      }
      // Skips the increment at the end of the loop, since i has already moved past the sequence.
      continue;
    }
    switch (c) {
      case '"':
        output += "\\\"";
        break;
      case '\\':
        output += "\\\\";
        break;
      case '\b':
        output += "\\b";
        break;
      case '\f':
        output += "\\f";
        break;
      case '\n':
        output += "\\n";
        break;
      case '\r':
        output += "\\r";
        break;
      case '\t':
        output += "\\t";
        break;
      default:
        if (c < 0x20) {
          output += "\\u00";
          output += kHex[c >> 4];
          output += kHex[c & 0x0F];
        } else {
          output += static_cast<char>(c);
        }
    }
    ++i;
  }
  output += '"';
}

// Appends to output without clearing it, so nested values are written straight into the one
// string.
void AppendValue(const Json& value, std::string& output) {
  switch (value.type()) {
    case Json::value_t::string:
      AppendString(value.get_ref<const std::string&>(), output);
      break;
    case Json::value_t::boolean:
      output += value.get<bool>() ? "true" : "false";
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      output += value.dump();  // short: fits the string's inline buffer
      break;
    case Json::value_t::number_float: {
      // As the platform prints a real number (100000, 1.5E-07); JSON has no
      // NaN or infinity, so those stay null.
      const double number = value.get<double>();
      output += std::isfinite(number) ? NumberText(number) : "null";
      break;
    }
    case Json::value_t::array: {
      output += '[';
      bool first = true;
      for (const Json& element : value) {
        // exchange returns the old flag and clears it, so the first element gets no comma and
        // later ones do.
        if (!std::exchange(first, false)) output += ',';
        AppendValue(element, output);
      }
      output += ']';
      break;
    }
    case Json::value_t::object: {
      output += '{';
      bool first = true;
      for (const auto& member : value.items()) {
        if (!std::exchange(first, false)) output += ',';
        AppendString(member.key(), output);
        output += ':';
        AppendValue(member.value(), output);
      }
      output += '}';
      break;
    }
    // Null comes here and is written as null.
    default:
      output += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

std::string FormatRoundTripTime(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto ticks = time_point_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(time);
  // floor, not truncation, keeps the time of day non-negative before 1970: one tick before the
  // epoch gives 1969-12-31 and 23:59:59.9999999.
  const auto day = floor<days>(ticks);
  const year_month_day date{day};
  const auto in_day = ticks - day;
  // in_day is const, so its type must lose the const before it can serve as the duration of
  // hh_mm_ss.
  const hh_mm_ss<std::remove_cv_t<decltype(in_day)>> clock{in_day};
  char buffer[48];
  // The subseconds are a count of 100-ns ticks, so they need zero padding to seven digits: 5 ms is
  // 50000 ticks and prints as .0050000.
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<long long>(clock.subseconds().count()));
  return buffer;
}

void CustomJsonFormatter::Format(const LogEvent& event, std::string& output) const {
  FormatEvent(event, output);
  output += '\n';
}

void CustomJsonFormatter::FormatEvent(const LogEvent& event, std::string& output) {
  output += "{\"time\":\"";
  output += FormatRoundTripTime(event.timestamp);
  output += "\",\"msg\":";
  AppendString(event.message_template, output);

  bool any_rendering = false;
  // Renders only the tokens that carry a format, in template order. A token without a matching
  // property contributes its raw text, so the array keeps one entry for each formatted token.
  ForEachToken(event.message_template, [&](const TemplateToken& token) {
    if (!token.is_property || token.format.empty()) return;
    // The array is opened by the first rendering, so an event without formatted tokens has no "@r"
    // at all; the closing bracket below depends on the same flag.
    output += any_rendering ? "," : ",\"@r\":[";
    any_rendering = true;
    const Json* value = event.FindProperty(token.name);
    AppendString(
        value != nullptr ? Aligned(RenderFormatted(*value, token.format), token.alignment) : std::string(token.raw),
        output);
  });
  if (any_rendering) output += ']';

  output += ",\"level\":\"";
  output += LevelName(event.level);
  output += '"';
  if (event.exception) {
    output += ",\"@x\":";
    AppendString(*event.exception, output);
  }
  for (const auto& property : event.properties) {
    output += ',';
    // A leading @ is doubled, so a property named "@x" is written as "@@x" and cannot clash with
    // the exception member.
    const bool reserved = !property.name.empty() && property.name.front() == '@';
    if (reserved) {
      AppendString("@" + property.name, output);
    } else {
      AppendString(property.name, output);
    }
    output += ':';
    AppendValue(property.value, output);
  }
  output += '}';
}

}  // namespace core
