#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace taviq::server::game {

/// A room's users in the order they joined, kept as the RoomJoined frame encodes them, so that a join to a crowded room
/// is answered by copying the list rather than building and encoding it anew: in a storm of joins each answer names
/// thousands.
class RoomList {
 public:
  explicit RoomList(std::string room) : room(std::move(room)) {}

  void Add(int32_t id, std::string_view name);
  size_t Size() const { return count; }

  /// The whole RoomJoined frame: the list without the user at `except` (none when it is past the end), then `more`.
  std::string Joined(size_t except = static_cast<size_t>(-1),
                     const std::vector<std::pair<int32_t, std::string>>& more = {}) const;

 private:
  /// Where the name of the user at `index` begins in `names`.
  size_t NameAt(size_t index) const;

  std::string room;
  std::string ids;    ///< Each id as the wire writes an int.
  std::string names;  ///< Each name as the wire writes a text: its length, then its bytes.
  size_t count = 0;
};

}  // namespace taviq::server::game
