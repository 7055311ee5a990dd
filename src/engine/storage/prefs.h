#pragma once

#include <string>
#include <string_view>
#include <variant>

/// The preference store. A key holds one int, float or text; reading it as another type gives the fallback.
/// The writes of one frame reach the disk together, with no call from the game. Unopened, it lives in memory.
namespace taviq::prefs {

using Value = std::variant<int, float, std::string>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// Null when absent.
const Value* Find(std::string_view key);
inline bool Has(std::string_view key) { return Find(key) != nullptr; }

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// False when changes are not saved: the store could not be opened to be written, or the last commit failed.
bool IsSaving();

// For the main loop.
/// Loads the store. A damaged file is moved aside. False, after a report, when changes will not be saved; what was
/// saved is read all the same if the file can be read at all.
bool Open(const std::string& path);
/// Writes what has changed, all or nothing. A failure is reported and tried again later.
bool Commit();
void Close();

}  // namespace taviq::prefs
