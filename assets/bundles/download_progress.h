#pragma once

// The download progress of one remote asset bundle as the asset library
// reports it: IDownloadProgress is a snapshot of bytes received against the
// manifest size, IDownloadProgressListener what asset promises and loader
// views implement to follow one download, AssetBundleDownloadState what
// GetDownloadStats answers. Value types; frame-loop only.

#include <cstdint>
#include <string>

namespace assets {

class IDownloadProgress {
 public:
  virtual ~IDownloadProgress() = default;
  // Received ÷ total in single precision; 0 when the total is 0.
  virtual float GetProgress() const = 0;
  virtual uint64_t GetDownloadedSizeInBytes() const = 0;
  virtual uint64_t GetSizeInBytes() const = 0;
};

class DownloadProgress final : public IDownloadProgress {
 public:
  DownloadProgress(uint64_t downloaded_bytes, uint64_t total_bytes)
      : _downloadedBytes(downloaded_bytes), _totalBytes(total_bytes) {}
  float GetProgress() const override {
    // A total of 0 (a manifest without a size) would give a non-finite fraction.
    if (_totalBytes == 0) return 0.0f;
    return static_cast<float>(_downloadedBytes) / static_cast<float>(_totalBytes);
  }
  uint64_t GetDownloadedSizeInBytes() const override { return _downloadedBytes; }
  uint64_t GetSizeInBytes() const override { return _totalBytes; }

 private:
  uint64_t _downloadedBytes;
  uint64_t _totalBytes;
};

class IDownloadProgressListener {
 public:
  virtual ~IDownloadProgressListener() = default;
  virtual void OnDownloadProgressChanged(const IDownloadProgress& progress) = 0;
  virtual void OnDownloadCompleted() = 0;
  virtual void OnDownloadNotFound() = 0;
};

struct AssetBundleDownloadState {
  std::string BundleName;
  // A web request of the bundle runs and is not done.
  bool IsDownloading = false;
  uint64_t BytesDownloaded = 0;
  // The manifest size, or 0 when no download is known.
  uint64_t SizeInBytes = 0;
};

}  // namespace assets
