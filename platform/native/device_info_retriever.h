#pragma once

// IDeviceInfoRetriever is the native bridge's source of device facts: model,
// OS version, API level, region, language, time zone and the boot instant.
// DesktopDeviceInfoRetriever reads them from the operating system;
// ScriptedDeviceInfoRetriever answers what a test sets and can fail on
// request. Calls are made from the frame loop; the desktop reader is
// stateless and may be called from any thread.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
class World;
}

namespace native {

class IDeviceInfoRetriever {
 public:
  virtual ~IDeviceInfoRetriever() = default;
  virtual std::string GetDeviceModel() = 0;
  virtual std::string GetSystemVersion() = 0;
  // The platform's API level; 0 where the platform has none.
  virtual int32_t GetSystemSdkInt() = 0;
  // Region code of the device's locale (e.g. "US"); may throw a bridge error.
  virtual std::string GetRegionCode() = 0;
  // Language code of the device's locale (e.g. "en"); may throw a bridge error.
  virtual std::string GetLanguageCode() = 0;
  // Time-zone identifier (e.g. "Europe/Paris"); may throw a bridge error.
  virtual std::string GetRegionTimezone() = 0;
  // The instant the device booted, in Unix milliseconds: wall clock minus time since boot. It moves
  // when the wall clock is changed or the device reboots.
  virtual int64_t GetSystemBootTime() = 0;
};

// Facts of the machine the program runs on. Locale facts come from LC_ALL, LC_MESSAGES or LANG
// ("en_US.UTF-8"), "en" and "US" when unset or "C"/"POSIX"; the time zone from TZ, /etc/timezone or
// the /etc/localtime link, "UTC" when none names one; the API level is 0.
class DesktopDeviceInfoRetriever final : public IDeviceInfoRetriever {
 public:
  std::string GetDeviceModel() override;
  std::string GetSystemVersion() override;
  int32_t GetSystemSdkInt() override { return 0; }
  std::string GetRegionCode() override;
  std::string GetLanguageCode() override;
  std::string GetRegionTimezone() override;
  int64_t GetSystemBootTime() override;
};

// Answers its fields; with `fail_region_calls` set, the three locale calls throw a bridge error.
class ScriptedDeviceInfoRetriever final : public IDeviceInfoRetriever {
 public:
  std::string model = "TestModel";
  std::string system_version = "TestOS 1.0";
  int32_t sdk_int = 0;
  std::string region_code = "US";
  std::string language_code = "en";
  std::string time_zone = "UTC";
  int64_t boot_time_ms = 0;
  bool fail_region_calls = false;
  int calls = 0;

  std::string GetDeviceModel() override { return ++calls, model; }
  std::string GetSystemVersion() override { return ++calls, system_version; }
  int32_t GetSystemSdkInt() override { return ++calls, sdk_int; }
  std::string GetRegionCode() override { return Region(region_code); }
  std::string GetLanguageCode() override { return Region(language_code); }
  std::string GetRegionTimezone() override { return Region(time_zone); }
  int64_t GetSystemBootTime() override { return ++calls, boot_time_ms; }

 private:
  std::string Region(const std::string& value) {
    ++calls;
    if (fail_region_calls) throw std::runtime_error("device info bridge failed");
    return value;
  }
};

// The world's retriever: the desktop one unless another was installed.
IDeviceInfoRetriever& DeviceInfoRetrieverOf(engine::World& world);
// REQUIRES: retriever is not null.
void InstallDeviceInfoRetriever(engine::World& world, std::shared_ptr<IDeviceInfoRetriever> retriever);

}  // namespace native
