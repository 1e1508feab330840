#pragma once

// The folder for temporary files, taken as the C library's tools take it: TMPDIR when it is set and not empty, /tmp
// otherwise. Unlike std::filesystem::temp_directory_path, TempFolder never throws: a program asks UnusableTempFolder
// once at its start, before it makes, starts or joins anything, and ends with its line and kExitUnusableTempFolder.
// Reads the environment: thread-safe while nothing sets it.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// sysexits' EX_CONFIG: the environment names a temporary folder the program cannot use.
inline constexpr int kExitUnusableTempFolder = 78;

// TMPDIR when set and not empty, else "/tmp"; whether it is usable is UnusableTempFolder's to say.
std::filesystem::path TempFolder();

// Why TempFolder() cannot hold temporary files, naming it as the environment gives it ("TMPDIR=/nonexistent is not
// a folder", "TMPDIR=/proc cannot be written"; "/tmp ..." when TMPDIR is unset or empty); none when it can. Whether
// it can be written is tried with a file made and removed there: rights say too little (a read-only mount, root).
std::optional<std::string> UnusableTempFolder();

}  // namespace engine
