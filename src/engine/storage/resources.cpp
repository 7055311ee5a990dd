/*
 * Finds asset files by a path without extension, and lists what a folder holds. Lookups go through
 * the same two roots in order, the source tree's assets before those beside the program, so a file
 * in the first hides its namesake in the second.
 */
#include <filesystem>
#include <set>

#include "engine/storage/files.h"

namespace taviq::resources {

namespace fs = std::filesystem;

std::vector<std::string> Folders() {
  // Found from the program, so that the checkout can be moved or run from anywhere.
  static const std::vector<std::string> folders = [] {
    std::error_code ignored;
    const fs::path build = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return std::vector<std::string>{(build / TAVIQ_SOURCE_FROM_BUILD / "assets").lexically_normal(), build / "assets"};
  }();
  return folders;
}

std::string Locate(std::string_view path, const std::vector<std::string_view>& extensions) {
  if (!files::StaysInside(path)) return {};
  std::error_code ignored;
  // Folder order outranks extension order: a .txt in the first root wins over a .json in the
  // second.
  for (const std::string& folder : Folders())
    for (const std::string_view extension : extensions)
      if (const fs::path file = (fs::path(folder) / path) += extension; fs::is_regular_file(file, ignored)) return file;
  return {};
}

std::optional<std::string> Text(std::string_view path) { return files::ReadAbsolute(Locate(path, {".json", ".txt"})); }

std::vector<std::string> List(std::string_view folder) {
  // The set merges a name found in both roots or under two extensions, and sorts the result.
  std::set<std::string> paths;
  std::error_code ignored;
  for (const std::string& root : Folders())
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(root) / folder, ignored))
      if (entry.is_regular_file(ignored)) paths.insert(fs::path(folder) / entry.path().stem());
  return {paths.begin(), paths.end()};
}

}  // namespace taviq::resources
