#pragma once

// The process's last words on a fatal signal (segmentation fault, abort, bus
// error, floating-point trap): a handler that writes a minimal crash report
// and then lets the signal end the process as it would have. The handler is
// async-signal-safe: it only reads buffers prepared beforehand and calls
// open, write, fsync, close, rename, getpid and raise. It runs on its own
// stack, so a stack overflow still gets its report.
//
// The report is one JSON object, written under a temporary name and renamed
// into the reports folder as "signal-<pid>.json":
//   {"type":"Signal","message":"<SIGSEGV|SIGABRT|SIGBUS|SIGFPE>","stackTrace":"","snapshot":<snapshot>}
// where <snapshot> is the last text given to SetFatalSignalSnapshot (a JSON
// value; null before the first).
//
// Signals belong to the process, so this is process-wide: the last folder
// installed receives the reports. Install and the snapshot setter are
// thread-safe with respect to the handler; call them from one thread.

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace native {

// Why 32 KiB: keys, a user id and the last breadcrumbs of a report; one page-aligned static buffer each.
inline constexpr size_t kMaxFatalSnapshotBytes = 32 * 1024;
// Why 1 KiB: a reports folder path and the file's name.
inline constexpr size_t kMaxFatalReportPathBytes = 1024;

// Installs the handlers (once per process) and points them at `reports_folder` (created). False when
// the folder's path is too long or the folder cannot be made; the handlers then write nothing.
bool InstallFatalSignalReport(const std::filesystem::path& reports_folder);
// Replaces the snapshot the next report carries. A text beyond kMaxFatalSnapshotBytes is refused (false)
// and the previous one stays.
bool SetFatalSignalSnapshot(std::string_view json);
// A full report of this failure was written already: the signal that follows (an abort) writes none.
void MarkFatalReportWritten();

}  // namespace native
