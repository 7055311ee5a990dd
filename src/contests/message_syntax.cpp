/*
 * Keeps each value in the map of its kind and lets the operations on whole keys treat the ten maps
 * as one. The typed puts and gets each touch a single map, while the functions here that look up,
 * count, list and remove keys name all ten by hand. A new kind has to be added to each of them.
 */
#include "contests/message_syntax.h"

#include "engine/core/log.h"

namespace taviq {

MessageSyntax::MessageSyntax(std::string name) : MessageName(std::move(name)) {}

template <class T>
bool MessageSyntax::Put(Dict<T>& dict, const std::string& key, T value) {
  // Checked first because the assignment below would replace the stored value: after 500 is put
  // under "quantity", putting 7 there as another int returns false and 500 stays.
  if (dict.Contains(key)) {
    log::Warn("[MessageSyntax] {}: an item with the key \"{}\" has already been added", MessageName, key);
    return false;
  }
  dict[key] = std::move(value);
  return true;
}

// The body of `Put` is in this source file, but the header's inline puts call it from others, so
// each kind needs its instantiation here or the program may not link.
template bool MessageSyntax::Put(Dict<bool>&, const std::string&, bool);
template bool MessageSyntax::Put(Dict<std::vector<bool>>&, const std::string&, std::vector<bool>);
template bool MessageSyntax::Put(Dict<uint8_t>&, const std::string&, uint8_t);
template bool MessageSyntax::Put(Dict<int32_t>&, const std::string&, int32_t);
template bool MessageSyntax::Put(Dict<std::vector<int32_t>>&, const std::string&, std::vector<int32_t>);
template bool MessageSyntax::Put(Dict<float>&, const std::string&, float);
template bool MessageSyntax::Put(Dict<std::string>&, const std::string&, std::string);
template bool MessageSyntax::Put(Dict<std::vector<std::string>>&, const std::string&, std::vector<std::string>);
template bool MessageSyntax::Put(Dict<MessageSyntax>&, const std::string&, MessageSyntax);
template bool MessageSyntax::Put(Dict<std::vector<MessageSyntax>>&, const std::string&, std::vector<MessageSyntax>);

// True does not say which kind holds the key, so a typed get may still return nothing.
bool MessageSyntax::HasKey(const std::string& key) const {
  return boolDict.Contains(key) || boolArrayDict.Contains(key) || byteDict.Contains(key) || intDict.Contains(key) ||
         intArrayDict.Contains(key) || floatDict.Contains(key) || stringDict.Contains(key) ||
         stringArrayDict.Contains(key) || messageSyntaxDict.Contains(key) || messageSyntaxArrayDict.Contains(key);
}

int MessageSyntax::GetKeysCount() const {
  return boolDict.Size() + boolArrayDict.Size() + byteDict.Size() + intDict.Size() + intArrayDict.Size() +
         floatDict.Size() + stringDict.Size() + stringArrayDict.Size() + messageSyntaxDict.Size() +
         messageSyntaxArrayDict.Size();
}

std::vector<std::string> MessageSyntax::GetKeys() const {
  std::vector<std::string> keys;
  // The count includes repeats, as the list does, so the space reserved is exact: a key held as an
  // int and as a string takes two places.
  keys.reserve(static_cast<size_t>(GetKeysCount()));
  const auto add = [&keys](const auto& dict) {
    for (const auto& [key, value] : dict) keys.push_back(key);
  };
  add(boolDict);
  add(boolArrayDict);
  add(byteDict);
  add(intDict);
  add(intArrayDict);
  add(floatDict);
  add(stringDict);
  add(stringArrayDict);
  add(messageSyntaxDict);
  add(messageSyntaxArrayDict);
  return keys;
}

void MessageSyntax::RemoveElement(const std::string& key) {
  boolDict.Erase(key);
  boolArrayDict.Erase(key);
  byteDict.Erase(key);
  intDict.Erase(key);
  intArrayDict.Erase(key);
  floatDict.Erase(key);
  stringDict.Erase(key);
  stringArrayDict.Erase(key);
  messageSyntaxDict.Erase(key);
  messageSyntaxArrayDict.Erase(key);
}

}  // namespace taviq
