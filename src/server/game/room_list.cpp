/*
 * Keeps a room's ids and names already encoded and builds a RoomJoined frame by splicing those
 * bytes. Add grows both buffers in step, so a user has the same index in each. Joined cuts one
 * user out of both, appends the extras and fills in the frame's length last.
 */
#include "server/game/room_list.h"

#include <type_traits>

#include "engine/net/wire.h"

namespace taviq::server::game {
namespace {

/// As the wire writes numbers: the most significant byte first.
template <class T>
void Append(std::string& out, T value) {
  // Shifting the unsigned form keeps a negative id's bits: -2 goes out as FF FF FF FE.
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (int shift = 8 * (static_cast<int>(sizeof(T)) - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

uint32_t ReadCount(std::string_view bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<uint8_t>(bytes[i]);
  return value;
}

void AppendText(std::string& out, std::string_view text) {
  Append(out, static_cast<uint32_t>(text.size()));
  out += text;
}

void AppendKey(std::string& out, std::string_view key, net::Kind kind) {
  Append(out, static_cast<uint8_t>(key.size()));
  out += key;
  Append(out, static_cast<uint8_t>(kind));
}

}  // namespace

void RoomList::Add(int32_t id, std::string_view name) {
  Append(ids, id);
  AppendText(names, name);
  ++count;
}

size_t RoomList::NameAt(size_t index) const {
  size_t at = 0;
  // Names vary in length, so this walks them: after "ab" and "c", index 2 begins at 6 + 5 = 11.
  for (size_t i = 0; i < index; ++i) at += 4 + ReadCount(std::string_view(names).substr(at));
  return at;
}

std::string RoomList::Joined(size_t except, const std::vector<std::pair<int32_t, std::string>>& more) const {
  const bool skipping = except < count;
  // Both arrays announce this count, so it must match what is appended: 5 held, one skipped and 2
  // more give 6.
  const size_t listed = count - (skipping ? 1 : 0) + more.size();
  size_t nameFrom = 0, nameBytes = 0;
  if (skipping) {
    nameFrom = NameAt(except);
    nameBytes = 4 + ReadCount(std::string_view(names).substr(nameFrom));
  }
  std::string frame;
  frame.reserve(net::kHeaderBytes + 64 + room.size() + ids.size() + names.size() + 16 * more.size());
  frame.assign(net::kHeaderBytes, '\0');
  // The body holds three entries: the room's name, the ids, the names.
  Append(frame, static_cast<uint8_t>(net::Message::RoomJoined));
  Append(frame, static_cast<uint16_t>(3));
  AppendKey(frame, "room", net::Kind::Text);
  AppendText(frame, room);
  AppendKey(frame, "ids", net::Kind::IntArray);
  Append(frame, static_cast<uint32_t>(listed));
  if (skipping) {
    // Each id takes 4 bytes: with except 1 of 3, bytes 0 to 3 and 8 to 11 stay.
    frame.append(ids, 0, 4 * except);
    frame.append(ids, 4 * (except + 1));
  } else {
    frame += ids;
  }
  for (const auto& [id, name] : more) Append(frame, id);
  AppendKey(frame, "names", net::Kind::TextArray);
  Append(frame, static_cast<uint32_t>(listed));
  if (skipping) {
    frame.append(names, 0, nameFrom);
    frame.append(names, nameFrom + nameBytes);
  } else {
    frame += names;
  }
  for (const auto& [id, name] : more) AppendText(frame, name);
  const auto length = static_cast<uint32_t>(frame.size() - net::kHeaderBytes);
  // Overwrites the zeros reserved at the front, most significant byte first; the length leaves out
  // the header itself.
  for (size_t i = 0; i < net::kHeaderBytes; ++i)
    frame[i] = static_cast<char>((length >> (8 * (net::kHeaderBytes - 1 - i))) & 0xFF);
  return frame;
}

}  // namespace taviq::server::game
