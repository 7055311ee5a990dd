#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// For development: a table of e-mail addresses and user ids in the file "UIDs.json" of the data folder. E-mails
/// are compared ignoring case, ids exactly. Nothing in the game places one.
class MultiplayerUIDManager : public Component {
 public:
  using Done = std::function<void(bool ok, const std::string& message)>;

  static constexpr const char* kFileName = "UIDs.json";

  /// Reads the table again from the file.
  void FetchUIDInfo();
  bool IsUniqueEmail(const std::string& email) const;
  bool IsUniqueID(const std::string& uid) const;
  /// Adds the pair when neither is taken, and tells `done` how it went.
  void CreateNewUID(const std::string& email, const std::string& uid, const Done& done);
  void SaveUID(const std::string& email, const std::string& uid);

  static inline Ref<MultiplayerUIDManager> Instance;
  std::string uniqueIDURL;
  std::map<std::string, std::string> uIDTable;  ///< By the e-mail in lower case.
  std::vector<std::string> names;
  std::vector<std::string> uIDs;

 private:
  void OnCreate() override;
};

}  // namespace taviq
