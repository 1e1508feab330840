#include "match/simulation/netcode/utils.h"

#include <string>

#include "core/logging/logger.h"

namespace netcode {

void CoreLog::Write(LogLevel level, std::string_view text) {
  // Braces doubled: the text is literal, never a template with holes.
  std::string literal;
  literal.reserve(text.size());
  for (char c : text) {
    literal += c;
    if (c == '{' || c == '}') literal += c;
  }
  switch (level) {
    case LogLevel::kInfo:
      core::Logger::LogInfo(literal);
      break;
    case LogLevel::kWarning:
      core::Logger::LogWarning(literal);
      break;
    case LogLevel::kError:
      core::Logger::LogError(literal);
      break;
  }
}

}  // namespace netcode
