#pragma once

// The calling thread's stack as text, one frame a line ("#<n> <symbol>"),
// for the engine's Assert and Exception records and crash reports. Symbols
// are as the loader knows them (mangled where the binary has no dynamic
// symbol table); the text is empty when the stack cannot be read. Thread-safe;
// not async-signal-safe (it allocates).

#include <string>

namespace engine {

// REQUIRES: skip >= 0; `skip` frames above the caller's are left out.
std::string CurrentStackTrace(int skip = 0);

}  // namespace engine
