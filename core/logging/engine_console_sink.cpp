/*
 * Renders a log event as plain text in two passes over templates: the output template picks the
 * parts, and its Message part walks the event's own message template to fill the holes. Both
 * passes read their template through ForEachToken and share RenderValue for values and Aligned for
 * padding. EngineConsoleSink then hands the finished text to the console channel of the event's
 * level. EngineConsole builds that chain and puts a RestrictedLogSink in front when a level limit
 * is asked for.
 */
#include "core/logging/engine_console_sink.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

#include "core/logging/message_template.h"

namespace core {
namespace {

constexpr const char* kDefaultTimestampPattern = "yyyy-MM-dd HH:mm:ss.SSS xxx";

// The invariant rendering of a number with the culture's separators and sign.
std::string Localized(const std::string& text, const engine::CultureInfo* culture) {
  if (culture == nullptr) return text;
  std::string localized;
  localized.reserve(text.size());
  // Each character is replaced once, so swapped separators do not disturb each other: with "," for
  // decimals and "." for groups, 1,234.5 becomes 1.234,5.
  for (const char c : text) {
    if (c == '.') {
      localized += culture->decimal_separator;
    } else if (c == ',') {
      localized += culture->group_separator;
    } else if (c == '-') {
      localized += culture->negative_sign;
    } else {
      localized += c;
    }
  }
  return localized;
}

// A value as a hole with `format` shows it; texts quoted unless `literal`.
std::string RenderValue(const nlohmann::ordered_json& value, std::string_view format, bool literal,
                        const engine::CultureInfo* culture) {
  // dump() gives the JSON form with quotes and escapes, so p1 shows as "p1". A string whose hole
  // has a format skips this branch.
  if (value.is_string() && format.empty() && !literal) return value.dump();
  const std::string text = RenderFormatted(value, format);
  // The separators are swapped in numbers alone; a comma or hyphen inside a text must stay as it
  // is.
  return value.is_number() ? Localized(text, culture) : text;
}

// Literal template text doubles a brace to show one. The extra ++i skips the twin, so "{{x}}"
// becomes "{x}"; a brace without a twin is kept.
std::string Unescaped(std::string_view literal) {
  std::string text;
  text.reserve(literal.size());
  for (size_t i = 0; i < literal.size(); ++i) {
    text += literal[i];
    if ((literal[i] == '{' || literal[i] == '}') && i + 1 < literal.size() && literal[i + 1] == literal[i]) ++i;
  }
  return text;
}

std::string LevelText(LogEventLevel level, std::string_view format) {
  static constexpr const char* kShort[] = {"VRB", "DBG", "INF", "WRN", "ERR", "FTL"};
  const auto index = static_cast<size_t>(level);
  // The short name needs a format of exactly two characters ending in 3. The index test keeps a
  // value outside the table from reading past its end; LevelName then supplies the text.
  std::string text = format.size() == 2 && format[1] == '3' && index < std::size(kShort)
                         ? kShort[index]
                         : std::string(LevelName(level));
  const char casing = format.empty() ? '\0' : format.front();
  // Information with "t3" starts as INF, keeps its first letter and has the rest lowered: Inf.
  // Without a format, casing is zero and the text stays unchanged.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (casing == 'u') text[i] = static_cast<char>(std::toupper(c));
    if (casing == 'w' || (casing == 't' && i > 0)) text[i] = static_cast<char>(std::tolower(c));
  }
  return text;
}

std::string MessageText(const LogEvent& event, bool literal, const engine::CultureInfo* culture) {
  std::string text;
  ForEachToken(event.message_template, [&](const TemplateToken& token) {
    if (!token.is_property) {
      text += Unescaped(token.raw);
      return;
    }
    const nlohmann::ordered_json* value = event.FindProperty(token.name);
    // A hole without a property keeps its raw text, braces included, and is not padded.
    text +=
        value ? Aligned(RenderValue(*value, token.format, literal, culture), token.alignment) : std::string(token.raw);
  });
  return text;
}

std::string PropertiesText(const LogEvent& event, const engine::CultureInfo* culture) {
  std::unordered_set<std::string_view> shown;
  // The names come from the event's message template, not the output template, so a property that
  // the output template shows through a hole of its own is still listed here.
  ForEachToken(event.message_template, [&](const TemplateToken& token) {
    if (token.is_property) shown.insert(token.name);
  });
  std::string text = "{";
  for (const LogProperty& property : event.properties) {
    if (shown.count(property.name) != 0) continue;
    // The opening brace alone makes the size 1, so a larger size means that an entry precedes this
    // one.
    if (text.size() > 1) text += ", ";
    text += property.name + "=" + RenderValue(property.value, {}, false, culture);
  }
  return text + "}";
}

}  // namespace

OutputTemplateTextFormatter::OutputTemplateTextFormatter(std::string output_template,
                                                         std::shared_ptr<const engine::CultureInfo> format_provider)
    : output_template_(std::move(output_template)), format_provider_(std::move(format_provider)) {}

void OutputTemplateTextFormatter::Format(const LogEvent& event, std::string& output) const {
  const engine::CultureInfo* culture = format_provider_.get();
  ForEachToken(output_template_, [&](const TemplateToken& token) {
    if (!token.is_property) {
      output += Unescaped(token.raw);
      return;
    }
    std::string text;
    // The built-in names are tested first, so an event property called "Level" or "Message" cannot
    // be reached from the output template.
    if (token.name == "Timestamp") {
      const engine::CultureInfo& dates = culture ? *culture : engine::CultureInfo::Invariant();
      text = dates.Format(event.timestamp, token.format.empty() ? kDefaultTimestampPattern : std::string(token.format));
    } else if (token.name == "Level") {
      text = LevelText(event.level, token.format);
    } else if (token.name == "Message") {
      text = MessageText(event, token.format.find('l') != std::string_view::npos, culture);
    } else if (token.name == "NewLine") {
      text = "\n";
    } else if (token.name == "Exception") {
      if (event.exception) text = *event.exception + "\n";
    } else if (token.name == "Properties") {
      text = PropertiesText(event, culture);
    } else if (const nlohmann::ordered_json* value = event.FindProperty(token.name)) {
      // Passing true for literal leaves texts unquoted here, unlike in {Message} without "l".
      text = RenderValue(*value, token.format, true, culture);
    }
    // An absent property or exception leaves the text empty, yet it still passes through Aligned
    // like the other parts.
    output += Aligned(std::move(text), token.alignment);
  });
}

engine::LogType EngineConsoleSink::Channel(LogEventLevel level) {
  switch (level) {
    case LogEventLevel::Verbose:
    case LogEventLevel::Debug:
    case LogEventLevel::Information:
      return engine::LogType::kLog;
    case LogEventLevel::Warning:
      return engine::LogType::kWarning;
    case LogEventLevel::Error:
    case LogEventLevel::Fatal:
      return engine::LogType::kError;
  }
  // Reached just for a value outside the enumeration, which goes to the error channel.
  return engine::LogType::kError;
}

void EngineConsoleSink::Emit(const LogEvent& event) {
  std::string text;
  // Rendering happens before the lock is taken, so threads wait for each other during the console
  // write only.
  formatter_->Format(event, text);
  const std::lock_guard lock(mutex_);
  console_.Write(Channel(event.level), std::move(text));
}

LoggerConfiguration& EngineConsoleConfigurationExtensions::EngineConsole(
    LoggerConfiguration& sinkConfiguration, engine::Console& console, LogEventLevel restrictedToMinimumLevel,
    std::string outputTemplate, std::shared_ptr<const engine::CultureInfo> formatProvider,
    std::shared_ptr<LoggingLevelSwitch> levelSwitch) {
  std::shared_ptr<ILogSink> sink = std::make_shared<EngineConsoleSink>(
      console, std::make_shared<OutputTemplateTextFormatter>(std::move(outputTemplate), std::move(formatProvider)));
  // A given switch wins and the fixed minimum is then ignored, even if it is stricter.
  if (levelSwitch) {
    sink = std::make_shared<RestrictedLogSink>(std::move(sink), std::move(levelSwitch));
  } else if (restrictedToMinimumLevel > LogEventLevel::Verbose) {
    // No one else holds this new switch, so its level stays fixed. Verbose is the lowest level and
    // needs no filter.
    sink = std::make_shared<RestrictedLogSink>(std::move(sink),
                                               std::make_shared<LoggingLevelSwitch>(restrictedToMinimumLevel));
  }
  return sinkConfiguration.AlsoWriteTo(std::move(sink));
}

}  // namespace core
