#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace taviq {

/// A lenient, read-only view of a JSON document. Members keep their order, whatever is absent reads as empty or 0,
/// and numbers and text convert to each other. A view keeps its document alive and is cheap to copy.
class Json {
 public:
  Json() = default;
  /// An absent value when `text` is not JSON.
  static Json Parse(std::string_view text);

  /// False for what is absent or null.
  explicit operator bool() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsNumber() const;
  bool IsString() const;

  Json operator[](std::string_view key) const;
  /// An array's element or an object's member, by position.
  Json operator[](int index) const;
  bool Has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
  int Size() const;
  /// An array's elements or an object's values.
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  std::string String() const;
  int Int(int fallback = 0) const;
  float Float(float fallback = 0) const;
  bool Bool(bool fallback = false) const;
  /// As compact JSON text.
  std::string Dump() const;

 private:
  Json Child(const nlohmann::ordered_json& child) const;

  std::shared_ptr<const nlohmann::ordered_json> value;
};

}  // namespace taviq
