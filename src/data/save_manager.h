#pragma once

#include <string>

namespace taviq {

/// Typed access to the preference store, where everything but downloaded files is kept between runs. The writes
/// of a frame reach the device together at its end.
class SaveManager {
 public:
  static void SetInt(const std::string& key, int val);
  static int GetInt(const std::string& key, int defaultVal = 0);
  static void SetFloat(const std::string& key, float val);
  static float GetFloat(const std::string& key);
  static void SetString(const std::string& key, const std::string& val);
  static std::string GetString(const std::string& key, const std::string& defaultVal = {});

  /// A flag is stored as the integer 0 or 1; any other integer reads as true.
  static void SetBool(const std::string& key, bool val);
  static bool GetBool(const std::string& key, int defaultVal = 0);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void ClearSaveData();
  /// False while changes are not saved, because the device's storage is full or cannot be written.
  static bool IsSaving();
};

}  // namespace taviq
