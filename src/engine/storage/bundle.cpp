/*
 * Turns zip bytes into named entries held in memory, and keeps the zip files themselves in a
 * cache. `FromBytes`, `FromCache` and `Store` all go through `Read`, which refuses the whole
 * bundle over one bad entry. What the living bundles hold is counted in `heldByAll`: `Read` adds
 * each entry as it goes, and the destructor gives back the bundle's own sum, also when a half-read
 * bundle is dropped.
 */
#include "engine/storage/bundle.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zip.h>

#include <array>
#include <atomic>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace taviq {
namespace {

constexpr std::array<std::string_view, 8> kDataExtensions{".json", ".txt", ".png", ".jpg",
                                                          ".jpeg", ".svg", ".ogg", ".wav"};
/// Of all the bundles alive. Bundles may be let go on any thread.
std::atomic<uint64_t> heldByAll = 0;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive reads straight from `bytes`, which must outlive it.
Archive OpenArchive(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr, zip_discard);
  // The archive owns the source only once it has opened.
  if (!archive) zip_source_free(source);
  return archive;
}

std::optional<std::string> Unpack(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
  if (!file) return std::nullopt;
  // Allocates what the entry claims to hold, so `Read` first checks that claim against the room
  // left.
  std::string bytes(entry.size, '\0');
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
  // The checksum is tested on reading past the end.
  char beyond = 0;
  return zip_fread(file.get(), &beyond, 1) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string CachePath(std::string_view url, int version) {
  // The line break keeps the pairs apart: link "a1" with version 2 and link "a" with version 12
  // would otherwise both give "a12". The digest turns any link into a file name of fixed length
  // without slashes.
  return fmt::format("Bundles/{}.zip", Digest(fmt::format("{}\n{}", url, version)));
}

// Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
std::string Leaf(std::string_view name) { return std::string(name.substr(name.rfind('/') + 1)); }

}  // namespace

std::shared_ptr<Bundle> Bundle::FromBytes(std::string_view bytes) {
  Refusal ignored = Refusal::None;
  return Read(bytes, ignored);
}

std::shared_ptr<Bundle> Bundle::Read(std::string_view bytes, Refusal& refusal) {
  // Stands for every early return but the one for lack of room, which sets its own reason.
  refusal = Refusal::NotABundle;
  const Archive archive = bytes.empty() ? Archive(nullptr, zip_discard) : OpenArchive(bytes);
  if (!archive) return nullptr;
  auto bundle = std::make_shared<Bundle>();
  const uint64_t held = heldByAll.load();
  // Compared first, because the unsigned difference would wrap. With 30 MiB held, 2 MiB remain,
  // and an entry of 3 MiB is refused.
  uint64_t room = held < kMostUnpackedBytes ? kMostUnpackedBytes - held : 0;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), i, 0, &entry) != 0) return nullptr;
    const std::string_view path = entry.name;
    if (path.ends_with('/')) continue;
    // Without a dot this is the end of the path, so the extension is empty and the entry is
    // refused.
    const size_t dot = std::min(path.rfind('.'), path.size());
    const bool isData = files::StaysInside(path) && Includes(kDataExtensions, ToLower(path.substr(dot)));
    // The size is the archive's claim, which Unpack holds it to.
    if (isData && entry.size > room) {
      log::Warn("Refused a bundle for its entry '{}' of {} bytes: the bundles in memory hold {} of at most {}", path,
                entry.size, heldByAll.load(), kMostUnpackedBytes);
      refusal = Refusal::NoRoom;
      return nullptr;
    }
    std::optional<std::string> content = isData ? Unpack(archive.get(), entry) : std::nullopt;
    if (!content) {
      log::Warn("Refused a bundle for its entry '{}'", path);
      return nullptr;
    }
    room -= entry.size;
    bundle->heldBytes += entry.size;
    heldByAll += entry.size;
    // Names lose their extension, so of "a.png" and "a.json" only the first is kept.
    bundle->entries.emplace(path.substr(0, dot), std::move(*content));
  }
  refusal = Refusal::None;
  return bundle;
}

Bundle::~Bundle() { heldByAll -= heldBytes; }

uint64_t Bundle::HeldBytes() { return heldByAll.load(); }

bool Bundle::IsCached(std::string_view url, int version) { return files::Exists(CachePath(url, version)); }

std::shared_ptr<Bundle> Bundle::FromCache(std::string_view url, int version) {
  const std::optional<std::string> bytes = files::Read(CachePath(url, version));
  if (!bytes) return nullptr;
  Refusal refusal = Refusal::None;
  std::shared_ptr<Bundle> bundle = Read(*bytes, refusal);
  // A damaged copy would otherwise stand in the way of a new download.
  if (refusal == Refusal::NotABundle) files::Remove(CachePath(url, version));
  return bundle;
}

void Bundle::Forget(std::string_view url, int version) { files::Remove(CachePath(url, version)); }

std::shared_ptr<Bundle> Bundle::Store(std::string_view url, int version, std::string_view bytes) {
  std::shared_ptr<Bundle> bundle = FromBytes(bytes);
  // A failed write does not change the result: the caller gets the bundle either way.
  if (bundle) files::Write(CachePath(url, version), bytes);
  return bundle;
}

std::vector<std::string> Bundle::Names() const {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& [name, bytes] : entries) names.push_back(name);
  return names;
}

bool Bundle::Has(std::string_view name) const { return entries.contains(name); }

std::optional<std::string> Bundle::Text(std::string_view name) const {
  const auto found = entries.find(name);
  // A copy, so it may outlive the bundle.
  return found == entries.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<Texture> Bundle::LoadTexture(std::string_view name) const {
  std::optional<std::string> bytes = Text(name);
  return bytes ? Texture::FromBytes(std::move(*bytes), Leaf(name)) : nullptr;
}

std::shared_ptr<Sound> Bundle::LoadSound(std::string_view name) const {
  std::optional<std::string> bytes = Text(name);
  return bytes ? Sound::FromBytes(std::string(name), std::move(*bytes)) : nullptr;
}

std::string Digest(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  // Two digits for each byte, so 10 becomes "0a" and the 32 bytes always make 64 characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace taviq
