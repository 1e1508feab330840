// Files the app reads back from the device, the first byte picking the
// reader: the engine's preferences file with the tuning store's typed reads
// of every key over it, and the protected store's file. A damaged file reads
// as empty with a load error, never as a crash.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "match/tuning/cheats_preferences.h"
#include "platform/engine/preferences.h"
#include "platform/engine/temp_folder.h"
#include "platform/native/protected_store.h"

namespace {

std::filesystem::path File(const char* name) {
  static const std::filesystem::path folder = [] {
    auto path = engine::TempFolder() / ("dp-fuzz-stored-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder / name;
}

void TuningPreferences(const std::string& bytes) {
  const auto file = File("preferences");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  engine::Preferences preferences(file);
  tuning::CheatsPreferences tuning(preferences);
  for (const auto& key : tuning::CheatsPreferences::Keys()) {
    const std::string name(key.name);
    switch (key.type) {
      case tuning::ValueType::kBool:
        (void)tuning.GetBool(name);
        break;
      case tuning::ValueType::kInt:
      case tuning::ValueType::kEnum:
        (void)tuning.GetInt(name);
        break;
      case tuning::ValueType::kFloat:
        (void)tuning.GetFloat(name);
        break;
      case tuning::ValueType::kString:
        (void)tuning.GetString(name);
        break;
      case tuning::ValueType::kVector2:
        (void)tuning.GetVector2(name);
        break;
      case tuning::ValueType::kVector3:
        (void)tuning.GetVector3(name);
        break;
    }
    (void)tuning.GetLong(name);
    (void)tuning.GetULong(name);
  }
  for (const auto& [name, value] : preferences.Entries()) {
    (void)preferences.GetString(name);
    (void)preferences.GetInt(name);
    (void)preferences.GetFloat(name);
  }
}

void ProtectedStore(const std::string& bytes) {
  const auto file = File("protected");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  native::FileProtectedStore store(file);
  (void)store.GetString("access_token");
  store.SetString("k", "v");
  if (!store.Flush()) return;
  native::FileProtectedStore again(file);  // what it wrote reads back
  if (again.GetString("k") != std::optional<std::string>("v")) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 2) {
    case 0:
      TuningPreferences(bytes);
      break;
    case 1:
      ProtectedStore(bytes);
      break;
  }
  return 0;
}
