#pragma once

#include <algorithm>
#include <cstddef>

namespace taviq::server {

/// How the process's open files are shared out between its two ports, with room kept for its ordinary work: its
/// record files, its Redis connections, the downloads being read and its threads' own. Either port may take what
/// the other leaves, but never the little that is kept for the other, so that idle connections that fill one port
/// keep no request of the other out.
struct FileShares {
  size_t limit = 0;        ///< The process's open files.
  size_t connections = 0;  ///< Of both ports together.
  size_t webFloor = 0;     ///< Kept for the web side, whatever the game port holds.
  size_t gameFloor = 0;    ///< Kept for the game port, whatever the web side holds.

  /// Of the web side, while the game port holds `game`.
  size_t WebCap(size_t game) const { return Less(connections, std::max(game, gameFloor)); }
  /// Of the game port, while the web side holds `web`.
  size_t GameCap(size_t web) const { return Less(connections, std::max(web, webFloor)); }

 private:
  static size_t Less(size_t from, size_t taken) { return from > taken ? from - taken : 0; }
};

/// Shares `limit` open files out.
FileShares ShareOpenFiles(size_t limit);

/// Raises the process's soft limit of open files to its hard one, and shares out what it then has.
FileShares RaiseOpenFiles();

}  // namespace taviq::server
