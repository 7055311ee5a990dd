/*
 * Gives read-only views into one parsed document. Each view shares ownership of the whole
 * document, so a child stays valid after the view it came from is gone. A missing key, a wrong
 * type or an index out of range gives an empty view, which can be indexed again, so lookups chain
 * without checks.
 */
#include "engine/core/json.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace taviq {
namespace {

using Document = nlohmann::ordered_json;

// Booleans count as 1 or 0, and strings are parsed as numbers.
std::optional<double> NumberOf(const Document* value) {
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  if (value->is_boolean()) return value->get<bool>();
  return value->is_string() ? ParseDouble(value->get_ref<const std::string&>()) : std::nullopt;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  // Copying and printing recurse, so a hostile depth would overflow the stack.
  constexpr int kDeepest = 64;
  bool tooDeep = false;
  // Returning false drops the value. The flag stays set, so once one value lies too deep
  // everything after it is dropped too.
  const auto keep = [&](int depth, Document::parse_event_t, Document&) { return !(tooDeep |= depth > kDeepest); };
  // The last argument turns exceptions off; malformed text gives a discarded document, and so an
  // empty view.
  Document document = Document::parse(text, keep, false);
  Json view;
  if (!document.is_discarded() && !tooDeep) view.value = std::make_shared<const Document>(std::move(document));
  return view;
}

Json Json::Child(const Document& child) const {
  Json view;
  // Counts references on the whole document while pointing at `child`.
  view.value = std::shared_ptr<const Document>(value, &child);
  return view;
}

Json::operator bool() const { return value && !value->is_null(); }
bool Json::IsObject() const { return value && value->is_object(); }
bool Json::IsArray() const { return value && value->is_array(); }
bool Json::IsNumber() const { return value && value->is_number(); }
bool Json::IsString() const { return value && value->is_string(); }
int Json::Size() const { return IsObject() || IsArray() ? static_cast<int>(value->size()) : 0; }

Json Json::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  for (const auto& [name, member] : value->get_ref<const Document::object_t&>())
    if (name == key) return Child(member);
  return {};
}

Json Json::operator[](int index) const {
  if (index < 0 || index >= Size()) return {};
  // The ordered object keeps its members in a vector, so an index follows their order in the text.
  return Child(IsArray() ? (*value)[index] : (value->get_ref<const Document::object_t&>().begin() + index)->second);
}

std::vector<Json> Json::Items() const {
  std::vector<Json> items(Size());
  for (int i = 0; i < Size(); ++i) items[i] = (*this)[i];
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  std::vector<std::pair<std::string, Json>> members;
  if (!IsObject()) return members;
  for (const auto& [name, member] : value->get_ref<const Document::object_t&>())
    members.emplace_back(name, Child(member));
  return members;
}

std::string Json::String() const {
  if (IsString()) return value->get<std::string>();
  // Numbers and booleans give their JSON text; null, objects and arrays give "".
  return *this && value->is_primitive() ? value->dump() : "";
}

int Json::Int(int fallback) const {
  const std::optional<double> number = NumberOf(value.get());
  // The range is checked first because casting a double that does not fit an int is undefined: 2.9
  // gives 2, 3000000000 the fallback.
  return number && *number >= INT_MIN && *number <= INT_MAX ? static_cast<int>(*number) : fallback;
}

float Json::Float(float fallback) const {
  const std::optional<double> number = NumberOf(value.get());
  return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

bool Json::Bool(bool fallback) const {
  // Numbers are tried first, so 0 is false and 2 is true; other text goes to `ParseBool`.
  if (const std::optional<double> number = NumberOf(value.get())) return *number != 0;
  return ParseBool(String()).value_or(fallback);
}

std::string Json::Dump() const { return value ? value->dump() : ""; }

}  // namespace taviq
