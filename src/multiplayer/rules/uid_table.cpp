/*
 * Reads the JSON table of e-mails and ids through a parser, but extends it by editing its lines,
 * and finds an unused port number.
 */
#include "multiplayer/rules/uid_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace taviq {
namespace {

constexpr int kFirstPort = 1000, kLastPort = 1999;

// dump() adds the quotes and the escapes, so a quotation mark or backslash in the text cannot end
// the JSON string early.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

}  // namespace

std::vector<UidEntry> ReadUidTable(std::string_view text) {
  std::vector<UidEntry> entries;
  for (const Json& element : Json::Parse(text).Items()) {
    if (!element["Email"].IsString() || !element["UID"].IsString()) {
      log::Info("[UIDs] Skipped an entry without its e-mail and id: {}", element.Dump());
      continue;
    }
    entries.push_back({element["Email"].String(), element["UID"].String()});
  }
  return entries;
}

std::string UidEntryLine(const UidEntry& entry) {
  return fmt::format("\t{{ \"Email\" : {}, \"UID\" : {} }}", Quoted(entry.email), Quoted(entry.uid));
}

std::vector<std::string> AddUidEntry(const std::vector<std::string>& lines, const UidEntry& entry) {
  if (lines.size() < 2) return {"[", UidEntryLine(entry), "]"};
  // The last line is taken for the closing bracket and dropped, to be put back after the new
  // entry.
  std::vector<std::string> extended(lines.begin(), lines.end() - 1);
  // Only an earlier entry takes a comma: "[", a, "]" becomes "[", "a,", b, "]", while a bare "[",
  // "]" gets none.
  if (extended.size() > 1) extended.back() += ",";
  extended.push_back(UidEntryLine(entry));
  extended.push_back("]");
  return extended;
}

int FirstFreePort(const std::vector<int>& used) {
  for (int port = kFirstPort; port <= kLastPort; ++port)
    if (std::ranges::find(used, port) == used.end()) return port;
  return 0;
}

}  // namespace taviq
