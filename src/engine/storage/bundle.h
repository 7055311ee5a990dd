#pragma once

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
  /// Null unless `bytes` is a whole zip file of documents, pictures and sounds only.
  static std::shared_ptr<Bundle> FromBytes(std::string_view bytes);

  // The cache in the data folder, whose files are named by a digest of link and version.
  static bool IsCached(std::string_view url, int version);
  static std::shared_ptr<Bundle> FromCache(std::string_view url, int version);
  /// Caches `bytes` if they are a bundle, and returns it.
  static std::shared_ptr<Bundle> Store(std::string_view url, int version, std::string_view bytes);

  std::vector<std::string> Names() const;
  bool Has(std::string_view name) const;
  std::optional<std::string> Text(std::string_view name) const;
  std::shared_ptr<Texture> LoadTexture(std::string_view name) const;
  std::shared_ptr<Sound> LoadSound(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> entries;
};

/// SHA-256 in lower-case hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace taviq
