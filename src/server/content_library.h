#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq::server {

struct Document {
  /// Shared with every other request for the same archive while it stands, so that many slow downloads of it cost
  /// one copy.
  std::shared_ptr<const std::string> body;
  std::string mediaType;
};

/// What the content server answers, apart from how it listens. The path "/a/name" is, in this order:
///  - the file a/name;
///  - the file a/name.tmpl with its dates filled in (see FillTemplate);
///  - for "/a/name.zip", the folder a/name/ as an archive.
/// Where several content folders hold the same file the first one wins. Nothing outside them is ever read, not even
/// through a symbolic link, and neither are hidden files.
class ContentLibrary {
 public:
  explicit ContentLibrary(const std::vector<std::string>& contentFolders);

  std::optional<Document> Fetch(std::string_view path, std::time_t now) const;
  /// How many folder archives have been written: a folder is archived again only when one of its files changed.
  size_t ArchivesWritten() const;

 private:
  std::shared_ptr<const std::string> Body(const std::string& name, std::time_t now) const;
  std::optional<std::string> ReadFile(const std::string& name) const;
  std::shared_ptr<const std::string> ZipFolder(const std::string& name) const;

  std::vector<std::string> roots;  ///< canonical, each ending in '/'

  struct Archive {
    std::string files;  ///< Each file's name, size and time of change: what the archive was written from.
    std::shared_ptr<const std::string> zip;
  };
  mutable std::mutex archivesMutex;
  mutable std::map<std::string, Archive> archives;  ///< by folder name
  mutable size_t archivesWritten = 0;
};

}  // namespace taviq::server
