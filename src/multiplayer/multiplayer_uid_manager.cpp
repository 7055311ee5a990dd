/*
 * Keeps a lookup table of e-mails and ids in memory beside the file that holds them. A new pair is
 * checked against a fresh read and written into the file's lines, and the table is then rebuilt
 * from the file, so memory follows disk.
 */
#include "multiplayer/multiplayer_uid_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "multiplayer/rules/uid_table.h"

namespace taviq {

void MultiplayerUIDManager::OnCreate() {
  Instance = this;
  uniqueIDURL = kFileName;
  FetchUIDInfo();
}

void MultiplayerUIDManager::FetchUIDInfo() {
  const std::optional<std::string> text = files::Read(uniqueIDURL);
  if (!text || text->empty()) return log::Info("Cannot get any data");
  uIDTable.clear();
  // try_emplace keeps the first uid where two entries' e-mails differ only in case.
  for (const UidEntry& entry : ReadUidTable(*text)) uIDTable.try_emplace(ToLower(entry.email), entry.uid);
  names.clear();
  uIDs.clear();
  for (const auto& [email, uid] : uIDTable) {
    names.push_back(email);
    uIDs.push_back(uid);
  }
}

bool MultiplayerUIDManager::IsUniqueEmail(const std::string& email) const { return !uIDTable.contains(ToLower(email)); }

bool MultiplayerUIDManager::IsUniqueID(const std::string& uid) const {
  return std::ranges::find(uIDs, uid) == uIDs.end();
}

void MultiplayerUIDManager::CreateNewUID(const std::string& email, const std::string& uid, const Done& done) {
  FetchUIDInfo();
  if (!IsUniqueEmail(email)) return done(false, "E-Mail is alreay exisists");
  if (!IsUniqueID(uid)) return done(false, "UID is already exsisted");
  SaveUID(email, uid);
  done(true, "Success");
}

// Makes no check for duplicates itself; CreateNewUID does that before calling. A missing or empty
// file counts as no lines.
void MultiplayerUIDManager::SaveUID(const std::string& email, const std::string& uid) {
  const std::string text = files::Read(uniqueIDURL).value_or("");
  std::vector<std::string> lines = text.empty() ? std::vector<std::string>{} : Split(Trim(text), '\n');
  files::Write(uniqueIDURL, Join(AddUidEntry(lines, {email, uid}), "\n"));
  FetchUIDInfo();
}

}  // namespace taviq
