/*
 * Reads and writes files under one data folder. Calls that take a relative path go through
 * `Resolve`, which gives nothing until `SetDataFolder` has named a folder, or when `StaysInside`
 * rejects the path; the call then fails or finds no file. `Write` goes through a draft and a
 * rename, while `Append` writes in place.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace taviq::files {
namespace {

namespace fs = std::filesystem;

std::string dataFolder;

std::optional<fs::path> Resolve(std::string_view path) {
  if (dataFolder.empty()) return std::nullopt;
  if (StaysInside(path)) return fs::path(dataFolder) / path;
  log::Warn("Refused the path '{}', which is not inside the data folder", path);
  return std::nullopt;
}

bool Put(const fs::path& file, std::string_view bytes, std::ios::openmode mode) {
  std::error_code ignored;
  // An error here shows up below, when the file cannot be opened.
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary | mode);
  stream << bytes;
  // Closed before the test, since buffered bytes may fail to reach the file only now.
  stream.close();
  if (!stream) log::Error("Could not write {}", file.string());
  return stream.good();
}

void FlushToDisk(const fs::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

bool StaysInside(std::string_view path) {
  const fs::path relative(path);
  // An absolute path would replace the data folder when joined to it. Whole pieces are compared,
  // so "a..b" passes and "a/../b" does not.
  return !path.empty() && path.find('\0') == std::string_view::npos && relative.is_relative() &&
         std::ranges::none_of(relative, [](const fs::path& piece) { return piece == ".."; });
}

std::optional<std::string> ReadAbsolute(const std::string& path) {
  std::error_code ignored;
  // Keeps out folders, which a stream may open without failing.
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  // An empty file gives an empty string, not nothing.
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::optional<std::string> Read(std::string_view path) {
  const std::optional<fs::path> file = Resolve(path);
  return file ? ReadAbsolute(*file) : std::nullopt;
}

std::optional<std::string> Read(std::string_view path, size_t mostBytes) {
  const std::optional<fs::path> file = Resolve(path);
  std::error_code failure;
  const uintmax_t size = file ? fs::file_size(*file, failure) : 0;
  if (!file || failure) return std::nullopt;
  // A file of exactly `mostBytes` is still read.
  if (size > mostBytes) {
    log::Warn("Did not read {}, which holds {} bytes of at most {}", file->string(), size, mostBytes);
    return std::nullopt;
  }
  return ReadAbsolute(*file);
}

bool Write(std::string_view path, std::string_view bytes) {
  const std::optional<fs::path> file = Resolve(path);
  if (!file) return false;
  // Beside the target, so that the rename stays within one file system.
  const fs::path draft = file->string() + ".draft";
  if (!Put(draft, bytes, std::ios::trunc)) return false;
  // The bytes go to disk before the rename; otherwise a power cut could leave the final name on an
  // incomplete file.
  FlushToDisk(draft);
  std::error_code failure;
  fs::rename(draft, *file, failure);
  if (failure) log::Error("Could not replace {}: {}", file->string(), failure.message());
  return !failure;
}

bool Append(std::string_view path, std::string_view bytes) {
  const std::optional<fs::path> file = Resolve(path);
  return file && Put(*file, bytes, std::ios::app);
}

bool Exists(std::string_view path) {
  const std::optional<fs::path> file = Resolve(path);
  std::error_code ignored;
  // True for a folder as well.
  return file && fs::exists(*file, ignored);
}

void Remove(std::string_view path) {
  std::error_code ignored;
  if (const std::optional<fs::path> file = Resolve(path)) fs::remove(*file, ignored);
}

const std::string& DataFolder() { return dataFolder; }
void SetDataFolder(std::string folder) { dataFolder = std::move(folder); }

}  // namespace taviq::files
