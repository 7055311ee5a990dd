#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"

namespace taviq {

/// A named message of the contest server: ten maps of typed values, one per kind. A key is unique within one map and
/// may stand in several. The map order, in which keys are listed and converted, is the order of the fields below.
///
///     MessageSyntax request("SendGift");
///     request.PutString("request_type", "sendGift");
///     request.PutInt("quantity", 500);
///
/// A put of a key already in that kind's map fails with the duplicate-key error (logged, map unchanged, false). A get
/// of a key absent from that kind's map is the key-not-found error: it returns nothing, and the caller says what it
/// could not read.
class MessageSyntax {
 public:
  /// Who inside the game a message is for; only `MessageSystem` reads it.
  TAVIQ_MEMBER_ENUM(MessageIntender, ApplicationState, UIManager, NetworkManager);
  TAVIQ_MEMBER_ENUM(MessageType, Sending, Requesting);

  template <class T>
  using Dict = OrderedMap<std::string, T>;

  explicit MessageSyntax(std::string name = {});

#define TAVIQ_MESSAGE_KIND(Kind, Type, dict)                   \
  bool Put##Kind(const std::string& key, Type value);          \
  std::optional<Type> Get##Kind(const std::string& key) const; \
  const Dict<Type>& Get##Kind##_Dict() const { return dict; }
#define TAVIQ_MESSAGE_KINDS                                                  \
  TAVIQ_MESSAGE_KIND(Bool, bool, boolDict)                                   \
  TAVIQ_MESSAGE_KIND(BoolArray, std::vector<bool>, boolArrayDict)            \
  TAVIQ_MESSAGE_KIND(Byte, uint8_t, byteDict)                                \
  TAVIQ_MESSAGE_KIND(Int, int32_t, intDict)                                  \
  TAVIQ_MESSAGE_KIND(IntArray, std::vector<int32_t>, intArrayDict)           \
  TAVIQ_MESSAGE_KIND(Float, float, floatDict)                                \
  TAVIQ_MESSAGE_KIND(String, std::string, stringDict)                        \
  TAVIQ_MESSAGE_KIND(StringArray, std::vector<std::string>, stringArrayDict) \
  TAVIQ_MESSAGE_KIND(MessageSyntax, MessageSyntax, messageSyntaxDict)        \
  TAVIQ_MESSAGE_KIND(MessageSyntaxArray, std::vector<MessageSyntax>, messageSyntaxArrayDict)

  TAVIQ_MESSAGE_KINDS

  /// In any of the ten maps.
  bool HasKey(const std::string& key) const;
  /// The sum of the sizes of the ten maps.
  int GetKeysCount() const;
  /// Every map's keys in the map order; a key that stands in two maps is listed twice.
  std::vector<std::string> GetKeys() const;
  std::vector<std::string> GetKeys_List() const { return GetKeys(); }
  /// From every map that holds it.
  void RemoveElement(const std::string& key);

  std::string MessageName;
  MessageIntender MessageTo = MessageIntender::ApplicationState;
  MessageType Message_Type = MessageType::Sending;

 private:
  template <class T>
  bool Put(Dict<T>& dict, const std::string& key, T value);
  template <class T>
  static std::optional<T> Get(const Dict<T>& dict, const std::string& key);

  Dict<bool> boolDict;
  Dict<std::vector<bool>> boolArrayDict;
  Dict<uint8_t> byteDict;
  Dict<int32_t> intDict;
  Dict<std::vector<int32_t>> intArrayDict;
  Dict<float> floatDict;
  Dict<std::string> stringDict;
  Dict<std::vector<std::string>> stringArrayDict;
  Dict<MessageSyntax> messageSyntaxDict;
  Dict<std::vector<MessageSyntax>> messageSyntaxArrayDict;
};

#undef TAVIQ_MESSAGE_KIND
#define TAVIQ_MESSAGE_KIND(Kind, Type, dict)                                 \
  inline bool MessageSyntax::Put##Kind(const std::string& key, Type value) { \
    return Put(dict, key, std::move(value));                                 \
  }                                                                          \
  inline std::optional<Type> MessageSyntax::Get##Kind(const std::string& key) const { return Get(dict, key); }
TAVIQ_MESSAGE_KINDS
#undef TAVIQ_MESSAGE_KIND
#undef TAVIQ_MESSAGE_KINDS

template <class T>
std::optional<T> MessageSyntax::Get(const Dict<T>& dict, const std::string& key) {
  if (const T* found = dict.Find(key)) return *found;
  return std::nullopt;
}

}  // namespace taviq
