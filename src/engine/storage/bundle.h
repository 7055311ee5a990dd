#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq {

class Sound;
class Texture;

/// Downloadable content: a zip file of data, read in memory and never unpacked to disk. An entry is named by its
/// path without the extension.
class Bundle {
 public:
  /// The most that the entries of all the bundles in memory may hold together, unpacked: several times what the
  /// game's own hold.
  static constexpr uint64_t kMostUnpackedBytes = uint64_t{32} << 20;

  /// Null unless `bytes` is a whole zip file of documents, pictures and sounds only, whose entries fit in the room that
  /// the bundles in memory leave.
  static std::shared_ptr<Bundle> FromBytes(std::string_view bytes);
  /// What the entries of the bundles in memory hold, unpacked.
  static uint64_t HeldBytes();

  // The cache in the data folder, whose files are named by a digest of link and version.
  static bool IsCached(std::string_view url, int version);
  /// A cached copy that is not a bundle is removed; one that only lacks room stays.
  static std::shared_ptr<Bundle> FromCache(std::string_view url, int version);
  /// Removes the cached copy, if there is one.
  static void Forget(std::string_view url, int version);
  /// Caches `bytes` if they are a bundle, and returns it.
  static std::shared_ptr<Bundle> Store(std::string_view url, int version, std::string_view bytes);

  Bundle() = default;
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  std::vector<std::string> Names() const;
  bool Has(std::string_view name) const;
  std::optional<std::string> Text(std::string_view name) const;
  std::shared_ptr<Texture> LoadTexture(std::string_view name) const;
  std::shared_ptr<Sound> LoadSound(std::string_view name) const;

 private:
  enum class Refusal { None, NotABundle, NoRoom };
  static std::shared_ptr<Bundle> Read(std::string_view bytes, Refusal& refusal);

  std::map<std::string, std::string, std::less<>> entries;
  uint64_t heldBytes = 0;
};

/// SHA-256 in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace taviq
