#include "match/simulation/netcode/utils.h"

#include <cstdio>

namespace netcode {

void StderrLog::Write(LogLevel level, std::string_view text) {
  static constexpr const char* kLevelNames[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[netcode] %s: %.*s\n", kLevelNames[static_cast<int>(level)], static_cast<int>(text.size()),
               text.data());
}

}  // namespace netcode
