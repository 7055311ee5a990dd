#pragma once

#include <string>
#include <string_view>
#include <vector>

// The development table of e-mail addresses and user ids, kept as a JSON array one entry a line.
namespace taviq {

struct UidEntry {
  std::string email;
  std::string uid;

  bool operator==(const UidEntry&) const = default;
};

/// The entries of the file in order; an element without both texts is skipped with a log line.
std::vector<UidEntry> ReadUidTable(std::string_view text);
/// A tab and `{ "Email" : "...", "UID" : "..." }`, the values escaped as JSON strings.
std::string UidEntryLine(const UidEntry& entry);
/// The file's lines with the entry appended as the array's last. A file of fewer than two lines, which has no line
/// before its last to extend, becomes a new array of the one entry.
std::vector<std::string> AddUidEntry(const std::vector<std::string>& lines, const UidEntry& entry);

/// The first port from 1000 to 1999 that is not in `used`; 0 when every one is.
int FirstFreePort(const std::vector<int>& used);

}  // namespace taviq
