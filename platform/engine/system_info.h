#pragma once

// SystemInfo is what one world knows of the device it runs on: processor,
// memory and graphics capabilities, the texture formats it can sample and
// render to, the battery, and a probe of the current memory figures. A
// desktop world answers with what the host tells cheaply (processor count,
// main memory, operating system) and a headless graphics device; tests set
// any fact. The memory probe is called afresh at every read and may fail.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

enum class GraphicsDeviceType : int32_t { kNull = 4, kOpenGLES3 = 11, kMetal = 16, kOpenGLCore = 17, kVulkan = 21 };
std::string_view GraphicsDeviceTypeName(GraphicsDeviceType type);

enum class BatteryStatus : int32_t { kUnknown = 0, kCharging = 1, kDischarging = 2, kNotCharging = 3, kFull = 4 };
std::string_view BatteryStatusName(BatteryStatus status);

// One member of a format enumeration: its number, name and whether the engine marks it obsolete.
struct FormatMember {
  int32_t value;
  std::string_view name;
  bool obsolete;
};
// The texture and render-texture formats, ascending by value.
const std::vector<FormatMember>& TextureFormats();
const std::vector<FormatMember>& RenderTextureFormats();

// The figures of the memory probe, bytes unless named otherwise.
struct MemoryFigures {
  int64_t runtimeFreeMemory = 0;
  int64_t runtimeTotalMemory = 0;
  int64_t runtimeMaxMemory = 0;
  int32_t memoryClassMb = 0;
  int32_t largeMemoryClassMb = 0;
  int64_t systemAvailableMemory = 0;
  int64_t systemTotalMemory = 0;
  int64_t systemMemoryThreshold = 0;
  bool systemIsLowMemory = false;
  int64_t nativeFreeMemory = 0;
  int64_t nativeAllocatedMemory = 0;
  int64_t nativeSize = 0;
};

struct SystemFacts {
  std::string operatingSystem;
  int32_t systemMemorySize = 0;  // MB
  int32_t processorCount = 0;
  int32_t processorFrequency = 0;  // MHz
  std::string processorType;
  std::string deviceModel;
  bool supportsInstancing = false;
  bool supportsShadows = false;
  std::string graphicsDeviceName = "Null Device";
  GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::kNull;
  std::string graphicsDeviceVendor;
  std::string graphicsDeviceVersion = "NULL 1.0 [1.0]";
  int32_t graphicsMemorySize = 0;  // MB
  bool graphicsMultiThreaded = false;
  int32_t graphicsShaderLevel = 0;
  int32_t maxTextureSize = 0;
  int32_t maxCubemapSize = 0;
  bool supports2DArrayTextures = false;
  bool supports3DRenderTextures = false;
  bool supports3DTextures = false;
  int32_t supportedRenderTargetCount = 0;
  bool supportsComputeShaders = false;
  bool supportsCubemapArrayTextures = false;
  bool supportsSeparatedRenderTargetsBlend = false;
  bool supportsSetConstantBuffer = false;
  // Values of TextureFormats() / RenderTextureFormats() the device supports.
  std::set<int32_t> supportedTextureFormats;
  std::set<int32_t> supportedRenderTextureFormats;
  float batteryLevel = -1.0f;  // -1 when the device has no battery
  BatteryStatus batteryStatus = BatteryStatus::kUnknown;
};

class SystemInfo {
 public:
  // The current figures, or none when the probe fails.
  using MemoryProbe = std::function<std::optional<MemoryFigures>()>;

  static SystemInfo& Of(World& world);

  // The host's facts; the memory probe reads the host's figures.
  SystemInfo();

  const SystemFacts& Facts() const { return facts_; }
  SystemFacts& MutableFacts() { return facts_; }
  bool SupportsTextureFormat(int32_t value) const { return facts_.supportedTextureFormats.contains(value); }
  bool SupportsRenderTextureFormat(int32_t value) const { return facts_.supportedRenderTextureFormats.contains(value); }

  // Never throws: a throwing probe reads as none.
  std::optional<MemoryFigures> ReadMemoryFigures() const;
  void SetMemoryProbe(MemoryProbe probe) { probe_ = std::move(probe); }

 private:
  SystemFacts facts_;
  MemoryProbe probe_;
};

}  // namespace engine
