#include "platform/engine/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>

namespace engine {

std::string CurrentStackTrace(int skip) {
  // Why 64: deep enough for any frame-loop call, cheap enough for every record.
  constexpr int kMaxFrames = 64;
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  char** symbols = backtrace_symbols(frames, count);
  if (symbols == nullptr) return {};
  std::string text;
  // Frame 0 is this function.
  for (int i = 1 + skip, n = 0; i < count; ++i, ++n) {
    if (!text.empty()) text += '\n';
    text += "#" + std::to_string(n) + " " + symbols[i];
  }
  std::free(symbols);
  return text;
}

}  // namespace engine
