/*
 * Builds a zip archive in memory with libzip: entries are queued on an archive over a buffer
 * source, closing it writes them, and the buffer is then read back. A failure at any step gives
 * nullopt.
 */
#include "server/zip_writer.h"

#include <zip.h>

#include <memory>

namespace taviq::server {
namespace {

bool AddEntry(zip_t* archive, const std::string& name, const std::string& content) {
  // The 0 leaves the bytes with the caller. libzip reads them only at `zip_close`, so `content`
  // must live until then.
  zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // The archive takes over the source only when the add succeeds.
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
}

std::optional<std::string> ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) return std::nullopt;
  std::string bytes(stat.size, '\0');
  const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  // Catches a short read as well as the -1 of a failed one.
  if (read != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<std::string> WriteZip(const std::map<std::string, std::string>& files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  zip_t* archive = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr) : nullptr;
  if (!archive) return std::nullopt;
  // Without this second reference `ReadAll` would use a freed source, and the unique_ptr would
  // free it again.
  zip_source_keep(buffer.get());  // closing the archive releases its own reference

  bool complete = true;
  for (const auto& [name, content] : files) complete = complete && AddEntry(archive, name, content);
  if (!complete || zip_close(archive) != 0) {
    // A failed `zip_close` leaves the archive open, so both cases need the discard.
    zip_discard(archive);
    return std::nullopt;
  }
  return ReadAll(buffer.get());
}

}  // namespace taviq::server
