/*
 * Builds ordered key and value lists that describe the device. The plain provider reads the
 * world's system facts, and the Android provider decorates it: it takes the inner settings, then
 * overrides or appends entries through Set. Nothing is cached between calls, so each result
 * reflects the world at that moment.
 */
#include "telemetry/device_analytics_info.h"

#include <utility>

#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"

namespace telemetry {

namespace {

int32_t QualityLevel(engine::World& world) { return engine::QualitySettings::Of(world).GetQualityLevel(); }

// Sets `key` in place when present, else appends it.
void Set(AnalyticsObjectParameters& parameters, const std::string& key, AnalyticsValue value) {
  // A linear search that keeps keys unique and order stable: setting "quality" again changes the
  // 25th of the 27 settings where it stands, while a new key such as "deviceModel" goes to the
  // end.
  for (auto& [name, existing] : parameters) {
    if (name == key) {
      existing = std::move(value);
      return;
    }
  }
  parameters.emplace_back(key, std::move(value));
}

}  // namespace

AnalyticsObjectParameters DeviceAnalyticsInfo::GetDeviceSettings() const {
  const engine::SystemInfo& system = engine::SystemInfo::Of(world_);
  // A reference into the world's facts, not a copy; the values are copied into the list below.
  const engine::SystemFacts& f = system.Facts();
  // Held in a local because the enum entry needs it twice, once as the number and once as the
  // name.
  const engine::GraphicsDeviceType api = f.graphicsDeviceType;
  return {
      {"operatingSystem", f.operatingSystem},
      {"systemMemorySize", f.systemMemorySize},
      {"processorCount", f.processorCount},
      {"processorFrequency", f.processorFrequency},
      {"processorType", f.processorType},
      {"supportsInstancing", f.supportsInstancing},
      {"supportsShadows", f.supportsShadows},
      {"graphicsDeviceName", f.graphicsDeviceName},
      {"graphicsDeviceType",
       AnalyticsEnum{static_cast<int64_t>(api), std::string(engine::GraphicsDeviceTypeName(api))}},
      {"graphicsDeviceVendor", f.graphicsDeviceVendor},
      {"graphicsDeviceVersion", f.graphicsDeviceVersion},
      {"graphicsMemorySize", f.graphicsMemorySize},
      {"graphicsMultiThreaded", f.graphicsMultiThreaded},
      {"graphicsShaderLevel", f.graphicsShaderLevel},
      {"maxTextureSize", f.maxTextureSize},
      {"maxCubemapSize", f.maxCubemapSize},
      {"supports2DArrayTextures", f.supports2DArrayTextures},
      {"supports3DRenderTextures", f.supports3DRenderTextures},
      {"supports3DTextures", f.supports3DTextures},
      {"supportedRenderTargetCount", f.supportedRenderTargetCount},
      {"supportsComputeShaders", f.supportsComputeShaders},
      {"supportsCubemapArrayTextures", f.supportsCubemapArrayTextures},
      {"supportsSeparatedRenderTargetsBlend", f.supportsSeparatedRenderTargetsBlend},
      {"supportsSetConstantBuffer", f.supportsSetConstantBuffer},
      {"quality", QualityLevel(world_)},
      {"supportedTextureFormat",
       FormatListText(engine::TextureFormats(), [&](int32_t v) { return system.SupportsTextureFormat(v); })},
      {"supportedRenderTextureFormat",
       FormatListText(engine::RenderTextureFormats(),
                      [&](int32_t v) { return system.SupportsRenderTextureFormat(v); })},
  };
}

AnalyticsObjectParameters AndroidDeviceAnalyticsInfo::GetDeviceSettings() const {
  AnalyticsObjectParameters settings = inner_->GetDeviceSettings();
  // Appended as the 28th entry over the plain provider; an inner provider that already gave the
  // key would have its value replaced.
  Set(settings, "deviceModel", engine::SystemInfo::Of(world_).Facts().deviceModel);
  return settings;
}

AnalyticsObjectParameters AndroidDeviceAnalyticsInfo::GetMemoryInfo() const {
  // Starts from the inner settings, not from the inner memory information, which is empty for the
  // plain provider. It also bypasses this class's own GetDeviceSettings, so "deviceModel" is not
  // part of the result.
  AnalyticsObjectParameters info = inner_->GetDeviceSettings();
  // Over the plain provider this rewrites the value in place; with an inner provider that gives no
  // "quality" it guarantees the key.
  Set(info, "quality", QualityLevel(world_));
  // Read at every call: figures kept from start-up would go stale ("SystemIsLowMemory" above all).
  const std::optional<engine::MemoryFigures> figures = engine::SystemInfo::Of(world_).ReadMemoryFigures();
  // Without figures the caller still gets the settings, and the memory keys are missing altogether
  // instead of reading as zero.
  if (!figures) return info;
  // The order of these calls is the order of the keys in the result. Over the plain provider that
  // makes 27 settings followed by 12 figures, 39 entries. The two memory class figures are in
  // megabytes, as their member names say.
  Set(info, "DalvikFreeMemory", figures->runtimeFreeMemory);
  Set(info, "DalvikTotalMemory", figures->runtimeTotalMemory);
  Set(info, "DalvikMaxMemory", figures->runtimeMaxMemory);
  Set(info, "MemoryClass", figures->memoryClassMb);
  Set(info, "LargeMemoryClass", figures->largeMemoryClassMb);
  Set(info, "SystemAvailableMemory", figures->systemAvailableMemory);
  Set(info, "SystemTotalMemory", figures->systemTotalMemory);
  Set(info, "SystemMemoryThreshold", figures->systemMemoryThreshold);
  Set(info, "SystemIsLowMemory", figures->systemIsLowMemory);
  Set(info, "NativeFreeMemory", figures->nativeFreeMemory);
  Set(info, "NativeAllocatedMemory", figures->nativeAllocatedMemory);
  Set(info, "NativeMemorySize", figures->nativeSize);
  return info;
}

std::unique_ptr<IDeviceAnalyticsInfo> DeviceAnalyticsFactory::CreateDeviceAnalyticsInfo(engine::World& world) {
  // Both layers hold a reference to the same world, so it must outlive the returned provider.
  return std::make_unique<AndroidDeviceAnalyticsInfo>(world, std::make_unique<DeviceAnalyticsInfo>(world));
}

}  // namespace telemetry
