#pragma once

// A count of the changes, in any Preferences of the process, that can move or remove a stored value: a key added,
// deleted or every key deleted. While it reads the same, a pointer to a value found in a table's Entries() still
// points at that key's value (the table being alive), so a reader on a hot path may keep the pointer instead of
// looking the key up by name on every read. Thread-safe; the count only grows.

#include <cstdint>

namespace engine {

uint64_t PreferencesLayoutGeneration();

}  // namespace engine
