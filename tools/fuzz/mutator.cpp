#include "fuzz/mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/ranges.h"

namespace taviq {
namespace {

constexpr size_t kMostBytes = 1 << 18;
constexpr std::array kNumbers = {"0",     "1",    "2",     "3",          "5",           "9",         "10",
                                 "11",    "12",   "50",    "99",         "1000",        "32767",     "999999",
                                 "-1",    "-2",   "-1000", "2147483647", "-2147483648", "400000000", "4294967296",
                                 "0.001", "1e38", "-1e38", "1e300"};
constexpr std::array kPieces = {"",    "None", "Custom",  "null",    "true", "[]", "{}",   "{0}",
                                "{",   "<b>",  "<color=", "%s",      "../",  "/",  "\r\n", "\"",
                                "nan", "\xE0", "क्रि",     "\\u0000", " ",    "_"};

struct Span {
  size_t at = 0;
  size_t size = 0;
};

bool IsDigit(unsigned char c) { return std::isdigit(c); }
bool IsWordLetter(unsigned char c) { return std::isalnum(c) || c > 127; }

class Mutator {
 public:
  Mutator(std::string& text, const std::string& other, RandomSource& chance)
      : text(text), other(other), chance(chance) {}

  void ChangeValue() {
    switch (chance.Int(0, 8)) {
      case 0:
        return Put(RunIn(text, IsWordLetter), Of(other, RunIn(other, IsWordLetter)));
      case 1:
        return Put(RunIn(text, IsWordLetter), Any(kPieces));
      case 2:
        return Put(RunIn(text, IsDigit), Of(other, RunIn(other, IsDigit)));
      case 3:
        return Put(FieldsIn(text), "");
      case 4: {
        const Span fields = FieldsIn(text);
        return Put({fields.at, 0}, Of(text, fields));
      }
      default:
        return Put(RunIn(text, IsDigit), Any(kNumbers));
    }
  }

  void ChangeBytes() {
    const size_t at = Below(text.size());
    switch (chance.Int(0, 6)) {
      case 0:
        return Put({at, 1}, std::string(1, static_cast<char>(chance.Int(0, 256))));
      case 1:
        return Put({at, 4}, std::string(4, Any(std::array{'\0', '\x7F', '\xFF'})));
      case 2:
        return Put({at, Below(text.size())}, "");
      case 3:
        return Put({at, 0}, other.substr(Below(other.size()), Below(64)));
      case 4:
        return Put({at, 0}, std::string(size_t{1} << Below(14), text[at]));
      default:
        return Put({at, 0}, Any(kPieces));
    }
  }

 private:
  size_t Below(size_t count) { return chance.Int(0, static_cast<int>(count)); }
  template <class Items>
  typename Items::value_type Any(const Items& items) {
    return items[Below(items.size())];
  }
  static std::string Of(const std::string& source, Span span) { return source.substr(span.at, span.size); }
  void Put(Span span, const std::string& with) { text.replace(span.at, span.size, with); }

  /// A whole run of such characters, from somewhere on.
  Span RunIn(const std::string& source, bool (*belongs)(unsigned char)) {
    size_t first = Below(source.size());
    while (first < source.size() && !belongs(source[first])) ++first;
    size_t end = first;
    while (end < source.size() && belongs(source[end])) ++end;
    while (first > 0 && belongs(source[first - 1])) --first;
    return {first, end - first};
  }

  /// From one separator up to a later one of the same kind.
  Span FieldsIn(const std::string& source) {
    const size_t first = std::min(source.find_first_of("_#$@,*-{\n", Below(source.size())), source.size());
    size_t end = first;
    for (int left = 1 << Below(4); left > 0 && end < source.size(); --left) end = source.find(source[first], end + 1);
    return {first, std::min(end, source.size()) - first};
  }

  std::string& text;
  const std::string& other;
  RandomSource& chance;
};

}  // namespace

std::string Mutate(std::string input, const std::string& other, bool keepsShape, RandomSource& chance) {
  Mutator mutator(input, other, chance);
  for (int left = 1 << chance.Int(0, 4); left > 0; --left)
    keepsShape || chance.Int(0, 4) > 0 ? mutator.ChangeValue() : mutator.ChangeBytes();
  input.resize(std::min(input.size(), kMostBytes));
  return input;
}

}  // namespace taviq
