/*
 * Builds a world's device facts once, in the constructor, from uname, sysconf and the thread
 * library, while memory figures are read from the probe at each request. Host queries that fail
 * turn into zeros, empty strings or no figures, not errors. The format tables and enum names are
 * fixed data that do not depend on the host.
 */
#include "platform/engine/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <exception>
#include <thread>
#include <utility>

#include "platform/engine/world.h"

namespace engine {

namespace {

// clang-format off
const std::vector<FormatMember> kTextureFormats = {
    {1, "Alpha8", false}, {3, "RGB24", false}, {4, "RGBA32", false}, {7, "RGB565", false},
    {10, "DXT1", false}, {12, "DXT5", false}, {30, "PVRTC_RGB2", true}, {31, "PVRTC_RGBA2", true},
    {34, "ETC_RGB4", false}, {47, "ETC2_RGBA8", false}, {48, "ASTC_4x4", false},
};
const std::vector<FormatMember> kRenderTextureFormats = {
    {0, "ARGB32", false}, {1, "Depth", false}, {2, "ARGBHalf", false}, {3, "Shadowmap", false},
    {4, "RGB565", false}, {7, "DefaultHDR", false}, {13, "RGHalf", false}, {15, "R8", false}, {16, "RHalf", false},
    {27, "BGR101010_XR", true},
};
// clang-format on

int64_t HostPages(int name) {
  // sysconf gives -1 for a value it cannot tell; mapping that to 0 keeps negative numbers out of
  // the products below.
  const long pages = sysconf(name);
  return pages > 0 ? static_cast<int64_t>(pages) : 0;
}

std::optional<MemoryFigures> HostMemoryFigures() {
  const int64_t page = HostPages(_SC_PAGESIZE);
  const int64_t total = HostPages(_SC_PHYS_PAGES) * page;
  // Zero means that the page size or the page count could not be read, so no figures are given
  // rather than a set of zeros.
  if (total <= 0) return std::nullopt;
  MemoryFigures figures;
  figures.systemTotalMemory = total;
  figures.systemAvailableMemory = HostPages(_SC_AVPHYS_PAGES) * page;
  // Low means less than a twentieth of main memory is available: with 8000 MB in total, anything
  // under 400 MB.
  figures.systemIsLowMemory = figures.systemAvailableMemory < total / 20;
  return figures;
}

}  // namespace

std::string_view GraphicsDeviceTypeName(GraphicsDeviceType type) {
  switch (type) {
    case GraphicsDeviceType::kNull:
      return "Null";
    case GraphicsDeviceType::kOpenGLES3:
      return "OpenGLES3";
    case GraphicsDeviceType::kMetal:
      return "Metal";
    case GraphicsDeviceType::kOpenGLCore:
      return "OpenGLCore";
    case GraphicsDeviceType::kVulkan:
      return "Vulkan";
  }
  // Reached only by a number cast to the enum that matches no enumerator; without a default case,
  // compilers can warn when a new enumerator lacks a name.
  return "";
}

std::string_view BatteryStatusName(BatteryStatus status) {
  switch (status) {
    case BatteryStatus::kUnknown:
      return "Unknown";
    case BatteryStatus::kCharging:
      return "Charging";
    case BatteryStatus::kDischarging:
      return "Discharging";
    case BatteryStatus::kNotCharging:
      return "NotCharging";
    case BatteryStatus::kFull:
      return "Full";
  }
  return "";
}

const std::vector<FormatMember>& TextureFormats() { return kTextureFormats; }
const std::vector<FormatMember>& RenderTextureFormats() { return kRenderTextureFormats; }

SystemInfo& SystemInfo::Of(World& world) { return world.PerWorld<SystemInfo>(); }

SystemInfo::SystemInfo() : probe_(HostMemoryFigures) {
  utsname host{};
  // When uname fails, both strings stay empty.
  if (uname(&host) == 0) {
    facts_.operatingSystem = std::string(host.sysname) + " " + host.release;
    facts_.processorType = host.machine;
  }
  facts_.processorCount = static_cast<int32_t>(std::thread::hardware_concurrency());
  // The product is taken in 64 bits and narrowed only once it is in MB: 4194304 pages of 4096
  // bytes give 16384.
  facts_.systemMemorySize = static_cast<int32_t>(HostPages(_SC_PHYS_PAGES) * HostPages(_SC_PAGESIZE) / (1024 * 1024));
  facts_.deviceModel = "Desktop";
}

std::optional<MemoryFigures> SystemInfo::ReadMemoryFigures() const {
  // SetMemoryProbe accepts an empty function, which reads as no figures.
  if (!probe_) return std::nullopt;
  try {
    return probe_();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace engine
