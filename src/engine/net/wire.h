#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The game server's wire format, shared by the game's client and the server.
///
/// A frame is a 4-byte big-endian length, then that many bytes: one byte of `Message`, then an `Object`. An object is
/// a 2-byte count of entries; an entry is a 1-byte key length, the key, one byte of `Kind` and the value. Numbers are
/// big-endian, floats by their IEEE bits; a text is a 4-byte length and UTF-8 bytes; an array is a 4-byte count and its
/// elements. Every count is checked against the bytes that are left, so that no frame can ask for more memory than it
/// brings, and objects nest at most `kMostDepth` deep.
namespace taviq::net {

/// Kinds of a typed value, as extension requests carry them. The contest zone's messages use Bool, Byte, Int, Float,
/// Text, BoolArray, IntArray, TextArray, Object and ObjectArray; the others exist on the wire so that a client can be
/// shown to drop them.
enum class Kind : uint8_t {
  Null,
  Bool,
  Byte,
  Short,
  Int,
  Long,
  Float,
  Double,
  Text,
  BoolArray,
  ByteArray,
  IntArray,
  LongArray,
  FloatArray,
  DoubleArray,
  TextArray,
  Object,
  ObjectArray
};

class Value;

/// An ordered map of key -> typed value. Keys keep the order in which they were first put; a second put of a key
/// replaces its value in place. A key is 1 to 255 bytes; a put of any other key is ignored.
class Object {
 public:
  std::vector<std::string> Keys() const;
  /// Every key with its value, in the order of `Keys`.
  const std::vector<std::pair<std::string, Value>>& Entries() const { return entries; }
  size_t Size() const { return entries.size(); }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  std::optional<Kind> KindOf(std::string_view key) const;
  void Remove(std::string_view key);
  /// Null when the key is absent.
  const Value* Find(std::string_view key) const;
  void Put(std::string_view key, Value value);

  void PutNull(std::string_view key);
  void PutBool(std::string_view key, bool value);
  void PutByte(std::string_view key, uint8_t value);
  void PutShort(std::string_view key, int16_t value);
  void PutInt(std::string_view key, int32_t value);
  void PutLong(std::string_view key, int64_t value);
  void PutFloat(std::string_view key, float value);
  void PutDouble(std::string_view key, double value);
  void PutText(std::string_view key, std::string value);
  void PutBoolArray(std::string_view key, std::vector<bool> value);
  void PutByteArray(std::string_view key, std::vector<uint8_t> value);
  void PutIntArray(std::string_view key, std::vector<int32_t> value);
  void PutLongArray(std::string_view key, std::vector<int64_t> value);
  void PutFloatArray(std::string_view key, std::vector<float> value);
  void PutDoubleArray(std::string_view key, std::vector<double> value);
  void PutTextArray(std::string_view key, std::vector<std::string> value);
  void PutObject(std::string_view key, Object value);
  void PutObjectArray(std::string_view key, std::vector<Object> value);

  // Each is std::nullopt for a missing key or a value of another kind.
  std::optional<bool> GetBool(std::string_view key) const;
  std::optional<uint8_t> GetByte(std::string_view key) const;
  std::optional<int16_t> GetShort(std::string_view key) const;
  std::optional<int32_t> GetInt(std::string_view key) const;
  std::optional<int64_t> GetLong(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<double> GetDouble(std::string_view key) const;
  std::optional<std::string> GetText(std::string_view key) const;
  std::optional<std::vector<bool>> GetBoolArray(std::string_view key) const;
  std::optional<std::vector<uint8_t>> GetByteArray(std::string_view key) const;
  std::optional<std::vector<int32_t>> GetIntArray(std::string_view key) const;
  std::optional<std::vector<int64_t>> GetLongArray(std::string_view key) const;
  std::optional<std::vector<float>> GetFloatArray(std::string_view key) const;
  std::optional<std::vector<double>> GetDoubleArray(std::string_view key) const;
  std::optional<std::vector<std::string>> GetTextArray(std::string_view key) const;
  std::optional<Object> GetObject(std::string_view key) const;
  std::optional<std::vector<Object>> GetObjectArray(std::string_view key) const;

  bool operator==(const Object& other) const;

 private:
  friend class WireReader;  ///< Fills a decoded object's entries at once, its keys checked for repeats.

  template <class T>
  std::optional<T> GetAs(std::string_view key) const;

  std::vector<std::pair<std::string, Value>> entries;
};

/// One typed value; the index of `data` is its `Kind`.
class Value {
 public:
  using Data =
      std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string,
                   std::vector<bool>, std::vector<uint8_t>, std::vector<int32_t>, std::vector<int64_t>,
                   std::vector<float>, std::vector<double>, std::vector<std::string>, Object, std::vector<Object>>;

  Value() = default;
  template <Kind kind, class T>
  static Value Of(T&& value) {
    Value made;
    made.data.emplace<static_cast<size_t>(kind)>(std::forward<T>(value));
    return made;
  }

  Kind GetKind() const { return static_cast<Kind>(data.index()); }
  bool operator==(const Value& other) const { return data == other.data; }

  Data data;
};

/// What a frame is about. Requests go from a client to the server, the rest from the server to a client.
enum class Message : uint8_t {
  // Requests.
  Login = 1,           ///< "zone", "user", "password" texts, "params" object
  Logout = 2,          ///< nothing
  JoinRoom = 3,        ///< "room"
  PrivateMessage = 4,  ///< "to" int, "text"
  Extension = 5,       ///< "command" text, "params" object
  // Answers and notices.
  LoginDone = 101,       ///< "zone", "id" int, "name", "params" object
  LoginRefused = 102,    ///< "code" int, "reason"
  LogoutDone = 103,      ///< nothing
  RoomJoined = 104,      ///< "room", "ids" int array, "names" text array: everybody in it, the joiner too
  RoomRefused = 105,     ///< "room", "code" int
  UserEntered = 106,     ///< "room", "id", "name"
  UserLeft = 107,        ///< "room", "id", "name"
  MessageFrom = 108,     ///< "from" int, "name", "text": a private message, with the sender as the server knows it
  ExtensionAnswer = 109  ///< "command", "params" object
};

/// Error codes of `LoginRefused` and `RoomRefused`.
namespace refusal {
inline constexpr int32_t kNoSuchZone = 1;
inline constexpr int32_t kUnknownUser = 2;  ///< a name that the server did not issue, or not to this address
inline constexpr int32_t kAlreadyLoggedIn = 3;
inline constexpr int32_t kNotLoggedIn = 4;
inline constexpr int32_t kNoSuchRoom = 5;
}  // namespace refusal

inline constexpr size_t kHeaderBytes = 4;
inline constexpr int kMostDepth = 16;

/// A whole frame, header included.
std::string EncodeFrame(Message message, const Object& body);
/// The payload's length from a frame's first `kHeaderBytes` bytes.
uint32_t PayloadLength(const char* header);
/// A frame's payload (what follows the header); nothing when it is malformed in any way, trailing bytes included.
std::optional<std::pair<Message, Object>> DecodePayload(std::string_view payload);

}  // namespace taviq::net
