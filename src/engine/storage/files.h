#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq {

/// Files in the user's data folder, by relative path. A path that would leave the folder is refused.
namespace files {

std::optional<std::string> Read(std::string_view path);
/// Nothing for a file that holds more than `mostBytes`, which is not read.
std::optional<std::string> Read(std::string_view path, size_t mostBytes);
/// Makes the folders it needs and replaces the file by rename, so that a reader never sees half of it.
bool Write(std::string_view path, std::string_view bytes);
bool Append(std::string_view path, std::string_view bytes);
bool Exists(std::string_view path);
void Remove(std::string_view path);

const std::string& DataFolder();
void SetDataFolder(std::string folder);

/// True for a relative path with no ".." in it.
bool StaysInside(std::string_view path);
/// Any file, by its full path.
std::optional<std::string> ReadAbsolute(const std::string& path);

}  // namespace files

/// What ships with the game: the assets folder, and what the build bakes. Paths have no extension.
namespace resources {

/// A ".json" or ".txt" resource, such as "GameData/TeamProps".
std::optional<std::string> Text(std::string_view path);
/// The full path of the first file there is with one of these extensions; empty when there is none.
std::string Locate(std::string_view path, const std::vector<std::string_view>& extensions);
/// The resource paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);
/// The folders that are searched, in order.
std::vector<std::string> Folders();

}  // namespace resources
}  // namespace taviq
