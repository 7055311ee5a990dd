/*
 * Turns an Object, a list of keyed and typed values, into a length-prefixed frame and back.
 * EncodeFrame lets a Writer append the message byte and the body behind a blank header, then fills
 * the header in. On the other side PayloadLength reads the header, and DecodePayload runs a
 * WireReader over the bytes after it. Numbers travel most significant byte first, and each value
 * is led by a kind byte, which the reader uses as an index into the Value::Data variant. Writer
 * and WireReader mirror each other, so a change of format has to be made in both.
 */
#include "engine/net/wire.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_set>

namespace taviq::net {
namespace {

// The most that the format's one-byte key length and two-byte entry count can carry. Put keeps to
// both limits, so that the casts in Writer::Write lose nothing.
constexpr size_t kMostKeyBytes = 255;
constexpr size_t kMostEntries = std::numeric_limits<uint16_t>::max();

// Writing.

class Writer {
 public:
  explicit Writer(std::string& out) : out(out) {}

  template <class T>
  void Number(T value) {
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    // The bit cast sends floats and signed integers through the same unsigned shifts. The int16_t
    // 258, for instance, goes out as the bytes 01 02.
    const Bits bits = std::bit_cast<Bits>(value);
    for (int shift = 8 * (static_cast<int>(sizeof(T)) - 1); shift >= 0; shift -= 8)
      out.push_back(static_cast<char>((bits >> shift) & 0xFF));
  }
  void Count(size_t count) { Number(static_cast<uint32_t>(count)); }
  void Text(const std::string& text) {
    Count(text.size());
    out += text;
  }
  // This overload and the next two win over the template below, which is left with the plain
  // number types.
  void Element(bool value) { Number(static_cast<uint8_t>(value)); }
  void Element(const std::string& text) { Text(text); }
  void Element(const Object& object) { Write(object); }
  template <class T>
  void Element(T value) {
    Number(value);
  }

  void Write(const Object& object) {
    Number(static_cast<uint16_t>(object.Size()));
    for (const auto& [key, value] : object.Entries()) {
      Number(static_cast<uint8_t>(key.size()));
      out += key;
      Write(value);
    }
  }

  void Write(const Value& value) {
    Number(static_cast<uint8_t>(value.GetKind()));
    std::visit(
        [this](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          // A null is its kind byte alone. The list that follows has to name every array type, for
          // one missing from it would be taken as a single element.
          if constexpr (std::is_same_v<T, std::monostate>) {
          } else if constexpr (std::is_same_v<T, std::vector<bool>> || std::is_same_v<T, std::vector<uint8_t>> ||
                               std::is_same_v<T, std::vector<int32_t>> || std::is_same_v<T, std::vector<int64_t>> ||
                               std::is_same_v<T, std::vector<float>> || std::is_same_v<T, std::vector<double>> ||
                               std::is_same_v<T, std::vector<std::string>> || std::is_same_v<T, std::vector<Object>>) {
            Count(held.size());
            for (const auto& element : held) Element(element);
          } else {
            Element(held);
          }
        },
        value.data);
  }

 private:
  std::string& out;
};

}  // namespace

// Reading.

class WireReader {
 public:
  // Holds a view, so the payload must outlive the reader. After a false from a read, the position
  // and the output may have moved on part of the way, and the whole payload is to be given up.
  explicit WireReader(std::string_view in) : in(in) {}

  bool AtEnd() const { return at == in.size(); }

  template <class T>
  bool Number(T& value) {
    // `at` never passes in.size(), because each advance is checked first, so this subtraction
    // cannot wrap around.
    if (in.size() - at < sizeof(T)) return false;
    using Bits = std::conditional_t<
        sizeof(T) == 1, uint8_t,
        std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
    Bits bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<Bits>((bits << 8) | static_cast<uint8_t>(in[at++]));
    value = std::bit_cast<T>(bits);
    return true;
  }
  /// A count of elements that take at least `leastBytes` each, which the bytes left must be able to hold.
  bool Count(size_t& count, size_t leastBytes) {
    uint32_t read = 0;
    if (!Number(read)) return false;
    count = read;
    // Keeps a forged or damaged count from reserving huge memory: with 100 bytes left and 4 bytes
    // an element, 25 passes and 26 fails. Dividing avoids the overflow that count * leastBytes
    // could bring.
    return count <= (in.size() - at) / std::max<size_t>(leastBytes, 1);
  }
  bool Text(std::string& text) {
    size_t length = 0;
    if (!Count(length, 1)) return false;
    text.assign(in.substr(at, length));
    at += length;
    return true;
  }

  bool Element(bool& value) {
    uint8_t byte = 0;
    // Only 0 and 1 are taken, the two bytes that Writer produces for a bool.
    if (!Number(byte) || byte > 1) return false;
    value = byte != 0;
    return true;
  }
  bool Element(std::string& text) { return Text(text); }
  bool Element(Object& object) { return Read(object); }
  template <class T>
  bool Element(T& value) {
    return Number(value);
  }

  template <class T>
  static constexpr size_t LeastBytes() {
    // These are sizes on the wire, not in memory: an empty text is still its four-byte length, and
    // an empty object its two-byte entry count. With sizeof for these two, Count would refuse
    // valid arrays of short elements.
    if constexpr (std::is_same_v<T, std::string>) return 4;
    if constexpr (std::is_same_v<T, Object>) return 2;
    return sizeof(T);
  }

  template <class T>
  bool Array(std::vector<T>& values) {
    size_t count = 0;
    if (!Count(count, LeastBytes<T>())) return false;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      T element{};
      if (!Element(element)) return false;
      values.push_back(std::move(element));
    }
    return true;
  }
  bool Array(std::vector<bool>& values) {
    size_t count = 0;
    if (!Count(count, 1)) return false;
    values.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      bool element = false;
      if (!Element(element)) return false;
      values.push_back(element);
    }
    return true;
  }

  bool Read(Object& object) {
    // Bounds the recursion that nested objects and object arrays cause, which the sender of the
    // bytes controls. The outermost object is level 1.
    if (++depth > kMostDepth) return false;
    uint16_t count = 0;
    if (!Number(count)) return false;
    // Each key is looked up once in a set of views into the frame, so that a frame of thousands of keys costs no
    // more than its bytes: a search of the entries read so far would cost the square of their count.
    // An entry takes a key's length, a key and a kind at least: room only for what the bytes left can hold.
    constexpr size_t kLeastEntryBytes = 3;
    // A count of 65535 with 30 bytes left makes room for 10 entries; the loop still fails once the
    // bytes run out.
    const size_t room = std::min<size_t>(count, (in.size() - at) / kLeastEntryBytes);
    std::unordered_set<std::string_view> keys;
    keys.reserve(room);
    object.entries.reserve(room);
    for (uint16_t i = 0; i < count; ++i) {
      uint8_t keyLength = 0;
      if (!Number(keyLength) || keyLength == 0 || in.size() - at < keyLength) return false;
      const std::string_view key = in.substr(at, keyLength);
      at += keyLength;
      Value value;
      if (!keys.insert(key).second || !Read(value)) return false;
      // Appended directly, since Put would search all earlier entries each time. Put's rules are
      // met here instead: the single length byte and the zero check give keys of 1 to 255 bytes,
      // the two-byte count limits the entries, and a repeated key has already failed the read.
      object.entries.emplace_back(std::string(key), std::move(value));
    }
    // Siblings therefore share a level: an array of 1000 flat objects goes one level deeper, not
    // 1000. The failing returns skip this, as reading ends with them.
    --depth;
    return true;
  }

  bool Read(Value& value) {
    uint8_t kind = 0;
    // ObjectArray has to stay the last kind, and the kinds have to be numbered in the order of the
    // variant's alternatives.
    if (!Number(kind) || kind > static_cast<uint8_t>(Kind::ObjectArray)) return false;
    return ReadAs(value, kind, std::make_index_sequence<std::variant_size_v<Value::Data>>());
  }

 private:
  template <size_t... indices>
  bool ReadAs(Value& value, uint8_t kind, std::index_sequence<indices...>) {
    // The fold below turns the run-time kind into a compile-time index. For kind 3 the indices 0,
    // 1 and 2 yield false, then ReadAlternative<3> runs and the comma yields true, which stops the
    // fold even if the read failed; `ok` carries the actual result.
    bool ok = false;
    ((kind == indices ? (ok = ReadAlternative<indices>(value), true) : false) || ...);
    return ok;
  }

  template <size_t index>
  bool ReadAlternative(Value& value) {
    using T = std::variant_alternative_t<index, Value::Data>;
    // Chosen by index, so that the variant holds exactly the alternative that the kind byte named,
    // default-constructed and ready to be filled.
    T& held = value.data.emplace<index>();
    if constexpr (std::is_same_v<T, std::monostate>) {
      return true;
    } else if constexpr (requires { held.push_back(held.front()); } && !std::is_same_v<T, std::string>) {
      // Anything with push_back counts as an array, except std::string, which has it too but is
      // read as a text.
      return Array(held);
    } else {
      return Element(held);
    }
  }

  std::string_view in;
  size_t at = 0;
  int depth = 0;
};

// Object.

std::vector<std::string> Object::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries.size());
  for (const auto& [key, value] : entries) keys.push_back(key);
  return keys;
}

// A linear search. The pointer leads into `entries`, so it is good only until the object is next
// changed.
const Value* Object::Find(std::string_view key) const {
  for (const auto& [name, value] : entries)
    if (name == key) return &value;
  return nullptr;
}

std::optional<Kind> Object::KindOf(std::string_view key) const {
  const Value* value = Find(key);
  return value ? std::optional(value->GetKind()) : std::nullopt;
}

void Object::Remove(std::string_view key) {
  std::erase_if(entries, [key](const auto& entry) { return entry.first == key; });
}

// A key already present keeps its place and takes the new value, even one of another kind. An
// empty key, a key over 255 bytes, or a new key in a full object leaves the object as it was.
void Object::Put(std::string_view key, Value value) {
  if (key.empty() || key.size() > kMostKeyBytes) return;
  for (auto& [name, held] : entries) {
    if (name != key) continue;
    held = std::move(value);
    return;
  }
  if (entries.size() < kMostEntries) entries.emplace_back(std::string(key), std::move(value));
}

// Order counts: the same pairs put in a different order compare unequal.
bool Object::operator==(const Object& other) const { return entries == other.entries; }

template <class T>
std::optional<T> Object::GetAs(std::string_view key) const {
  // The type must match exactly, for nothing is converted: after PutInt("n", 5), GetLong("n")
  // gives none, just as a missing key does. KindOf tells the two cases apart.
  const Value* value = Find(key);
  if (!value) return std::nullopt;
  const T* held = std::get_if<T>(&value->data);
  return held ? std::optional<T>(*held) : std::nullopt;
}

// Unlike Remove, this leaves the key in the object, where Keys and KindOf still find it.
void Object::PutNull(std::string_view key) { Put(key, Value()); }
void Object::PutBool(std::string_view key, bool value) { Put(key, Value::Of<Kind::Bool>(value)); }
void Object::PutByte(std::string_view key, uint8_t value) { Put(key, Value::Of<Kind::Byte>(value)); }
void Object::PutShort(std::string_view key, int16_t value) { Put(key, Value::Of<Kind::Short>(value)); }
void Object::PutInt(std::string_view key, int32_t value) { Put(key, Value::Of<Kind::Int>(value)); }
void Object::PutLong(std::string_view key, int64_t value) { Put(key, Value::Of<Kind::Long>(value)); }
void Object::PutFloat(std::string_view key, float value) { Put(key, Value::Of<Kind::Float>(value)); }
void Object::PutDouble(std::string_view key, double value) { Put(key, Value::Of<Kind::Double>(value)); }
void Object::PutText(std::string_view key, std::string value) { Put(key, Value::Of<Kind::Text>(std::move(value))); }
void Object::PutBoolArray(std::string_view key, std::vector<bool> value) {
  Put(key, Value::Of<Kind::BoolArray>(std::move(value)));
}
void Object::PutByteArray(std::string_view key, std::vector<uint8_t> value) {
  Put(key, Value::Of<Kind::ByteArray>(std::move(value)));
}
void Object::PutIntArray(std::string_view key, std::vector<int32_t> value) {
  Put(key, Value::Of<Kind::IntArray>(std::move(value)));
}
void Object::PutLongArray(std::string_view key, std::vector<int64_t> value) {
  Put(key, Value::Of<Kind::LongArray>(std::move(value)));
}
void Object::PutFloatArray(std::string_view key, std::vector<float> value) {
  Put(key, Value::Of<Kind::FloatArray>(std::move(value)));
}
void Object::PutDoubleArray(std::string_view key, std::vector<double> value) {
  Put(key, Value::Of<Kind::DoubleArray>(std::move(value)));
}
void Object::PutTextArray(std::string_view key, std::vector<std::string> value) {
  Put(key, Value::Of<Kind::TextArray>(std::move(value)));
}
void Object::PutObject(std::string_view key, Object value) { Put(key, Value::Of<Kind::Object>(std::move(value))); }
void Object::PutObjectArray(std::string_view key, std::vector<Object> value) {
  Put(key, Value::Of<Kind::ObjectArray>(std::move(value)));
}

std::optional<bool> Object::GetBool(std::string_view key) const { return GetAs<bool>(key); }
std::optional<uint8_t> Object::GetByte(std::string_view key) const { return GetAs<uint8_t>(key); }
std::optional<int16_t> Object::GetShort(std::string_view key) const { return GetAs<int16_t>(key); }
std::optional<int32_t> Object::GetInt(std::string_view key) const { return GetAs<int32_t>(key); }
std::optional<int64_t> Object::GetLong(std::string_view key) const { return GetAs<int64_t>(key); }
std::optional<float> Object::GetFloat(std::string_view key) const { return GetAs<float>(key); }
std::optional<double> Object::GetDouble(std::string_view key) const { return GetAs<double>(key); }
std::optional<std::string> Object::GetText(std::string_view key) const { return GetAs<std::string>(key); }
std::optional<std::vector<bool>> Object::GetBoolArray(std::string_view key) const {
  return GetAs<std::vector<bool>>(key);
}
std::optional<std::vector<uint8_t>> Object::GetByteArray(std::string_view key) const {
  return GetAs<std::vector<uint8_t>>(key);
}
std::optional<std::vector<int32_t>> Object::GetIntArray(std::string_view key) const {
  return GetAs<std::vector<int32_t>>(key);
}
std::optional<std::vector<int64_t>> Object::GetLongArray(std::string_view key) const {
  return GetAs<std::vector<int64_t>>(key);
}
std::optional<std::vector<float>> Object::GetFloatArray(std::string_view key) const {
  return GetAs<std::vector<float>>(key);
}
std::optional<std::vector<double>> Object::GetDoubleArray(std::string_view key) const {
  return GetAs<std::vector<double>>(key);
}
std::optional<std::vector<std::string>> Object::GetTextArray(std::string_view key) const {
  return GetAs<std::vector<std::string>>(key);
}
// Gives a copy, so changes to it reach this object only when it is put back with PutObject.
std::optional<Object> Object::GetObject(std::string_view key) const { return GetAs<Object>(key); }
std::optional<std::vector<Object>> Object::GetObjectArray(std::string_view key) const {
  return GetAs<std::vector<Object>>(key);
}

// Frames.

std::string EncodeFrame(Message message, const Object& body) {
  // Room for a match's frame at once, so that one relayed grows its text once at most.
  constexpr size_t kLikelyFrameBytes = 256;
  std::string frame;
  frame.reserve(kLikelyFrameBytes);
  // Holds the header's place until the length is known; the Writer appends behind it.
  frame.assign(kHeaderBytes, '\0');
  Writer writer(frame);
  writer.Number(static_cast<uint8_t>(message));
  writer.Write(body);
  // Counts the message byte and the body but not the header. An empty body makes 1 + 2 = 3,
  // written as zeros and a last header byte of 3.
  const auto length = static_cast<uint32_t>(frame.size() - kHeaderBytes);
  for (size_t i = 0; i < kHeaderBytes; ++i)
    frame[i] = static_cast<char>((length >> (8 * (kHeaderBytes - 1 - i))) & 0xFF);
  return frame;
}

uint32_t PayloadLength(const char* header) {
  uint32_t length = 0;
  // Without the cast to uint8_t, a byte of 0x80 or more could be sign-extended and spoil the
  // higher bits. The caller must supply kHeaderBytes readable bytes, and any limit on the length
  // is the caller's to apply.
  for (size_t i = 0; i < kHeaderBytes; ++i) length = (length << 8) | static_cast<uint8_t>(header[i]);
  return length;
}

std::optional<std::pair<Message, Object>> DecodePayload(std::string_view payload) {
  WireReader reader(payload);
  uint8_t message = 0;
  Object body;
  // The checks run in the order of the bytes, and bytes left over after the body make the payload
  // invalid.
  if (!reader.Number(message) || !reader.Read(body) || !reader.AtEnd()) return std::nullopt;
  // The message byte is not compared with the known messages, so the caller may receive a value
  // that has no enumerator.
  return std::pair(static_cast<Message>(message), std::move(body));
}

}  // namespace taviq::net
