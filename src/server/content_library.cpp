/*
 * Turns a request path into a body and a media type, read from a list of content folders. Fetch
 * checks the spelling of the path, then Body tries a plain file, a filled template and a zipped
 * folder in turn; ReadFile and ZipFolder both go through Resolve, which checks where links really
 * lead. Archives are kept with a signature of their files and shared between threads under
 * archivesMutex, while the roots stay as the constructor left them and need no lock.
 */
#include "server/content_library.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "server/document_template.h"
#include "server/zip_writer.h"

namespace taviq::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kZipSuffix = ".zip";
constexpr const char* kTemplateSuffix = ".tmpl";

/// Refuses ".." and hidden names alike, since both begin with a dot.
bool IsPlainPath(std::string_view path) {
  return path.starts_with('/') && path.find("/.") == std::string_view::npos &&
         path.find('\0') == std::string_view::npos;
}

/// The real place of `name` below `root`; none when it is missing or a link leads out of the root.
std::optional<fs::path> Resolve(const std::string& root, const std::string& name) {
  std::error_code error;
  fs::path real = fs::canonical(root + name, error);
  // Each root ends in '/', so with the root /srv/content/ a link to /srv/content-old/a fails this
  // test. The root itself fails it too, since its canonical form has no trailing slash.
  if (error || !real.native().starts_with(root)) return std::nullopt;
  return real;
}

const char* MediaType(std::string_view path) {
  if (path.ends_with(".json")) return "application/json";
  if (path.ends_with(".txt")) return "text/plain; charset=utf-8";
  if (path.ends_with(".png")) return "image/png";
  if (path.ends_with(".svg")) return "image/svg+xml";
  if (path.ends_with(kZipSuffix)) return "application/zip";
  return "application/octet-stream";
}

}  // namespace

ContentLibrary::ContentLibrary(const std::vector<std::string>& contentFolders) {
  for (const std::string& folder : contentFolders) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    // Joining an empty name adds the trailing slash that Resolve relies on. A folder that cannot
    // be resolved is left out without an error.
    if (!error) roots.push_back((root / "").native());
  }
}

std::optional<Document> ContentLibrary::Fetch(std::string_view path, std::time_t now) const {
  if (!IsPlainPath(path)) return std::nullopt;
  std::shared_ptr<const std::string> body = Body(std::string(path.substr(1)), now);
  if (!body) return std::nullopt;
  // The type comes from the path asked for, not the file found: /news.json filled from
  // news.json.tmpl is still application/json.
  return Document{std::move(body), MediaType(path)};
}

std::shared_ptr<const std::string> ContentLibrary::Body(const std::string& name, std::time_t now) const {
  if (auto file = ReadFile(name)) return std::make_shared<const std::string>(std::move(*file));
  if (const auto text = ReadFile(name + kTemplateSuffix))
    return std::make_shared<const std::string>(FillTemplate(*text, now));
  if (name.ends_with(kZipSuffix)) return ZipFolder(name.substr(0, name.size() - kZipSuffix.size()));
  return nullptr;
}

std::optional<std::string> ContentLibrary::ReadFile(const std::string& name) const {
  for (const std::string& root : roots) {
    std::error_code error;
    const std::optional<fs::path> path = Resolve(root, name);
    if (!path || !fs::is_regular_file(*path, error)) continue;
    const std::ifstream file(*path, std::ios::binary);
    if (!file) continue;
    std::ostringstream content;
    // An empty file sets failbit on `content` here, but str() still gives an empty string, so it
    // counts as found.
    content << file.rdbuf();
    return std::move(content).str();
  }
  return std::nullopt;
}

std::shared_ptr<const std::string> ContentLibrary::ZipFolder(const std::string& name) const {
  // The folder's files as they stand, by name, size and time of change: cheap beside reading and compressing them.
  std::map<std::string, fs::path> paths;
  for (const std::string& root : roots) {
    const std::optional<fs::path> folder = Resolve(root, name);
    if (!folder) continue;
    std::error_code error;
    for (fs::recursive_directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
      const std::string entry = it->path().lexically_relative(*folder).generic_string();
      // An entry already taken from an earlier root wins. The added slash lets IsPlainPath catch a
      // hidden name at the top of the folder as well as deeper down.
      if (paths.contains(entry) || !IsPlainPath("/" + entry)) continue;
      if (std::optional<fs::path> path = Resolve(root, name + "/" + entry); path && fs::is_regular_file(*path, error))
        paths.emplace(entry, std::move(*path));
    }
  }
  std::string signature;
  for (const auto& [entry, path] : paths) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const auto changed = fs::last_write_time(path, error).time_since_epoch().count();
    // The separators keep fields apart: without them "a1" of 2 bytes and "a" of 12 would both
    // begin "a12". The map's sorted order keeps the signature independent of the order in which
    // the disk lists files.
    signature += entry + '\0' + std::to_string(size) + '\0' + std::to_string(changed) + '\n';
  }
  {
    const std::lock_guard lock(archivesMutex);
    if (const auto cached = archives.find(name); cached != archives.end() && cached->second.files == signature)
      return cached->second.zip;
  }
  std::map<std::string, std::string> files;
  // Read after the signature was taken and outside the lock, so slow work holds up no other
  // archive. A file that changes in between leaves an outdated signature, and the next request
  // writes the archive again.
  for (const auto& [entry, path] : paths)
    if (auto content = ReadFile(name + "/" + entry)) files.emplace(entry, std::move(*content));
  if (files.empty()) return nullptr;
  std::optional<std::string> written = WriteZip(files);
  if (!written) return nullptr;
  auto zip = std::make_shared<const std::string>(std::move(*written));
  const std::lock_guard lock(archivesMutex);
  // Downloads of the replaced archive go on, for they hold its body by their own shared pointers.
  archives[name] = {std::move(signature), zip};
  ++archivesWritten;
  return zip;
}

size_t ContentLibrary::ArchivesWritten() const {
  const std::lock_guard lock(archivesMutex);
  return archivesWritten;
}

}  // namespace taviq::server
