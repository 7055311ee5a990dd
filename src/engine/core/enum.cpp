/*
 * Rebuilds an enumeration's names and numbers from its source text, counting as the language does,
 * and looks them up both ways.
 */
#include "engine/core/enum.h"

#include <cstdlib>

#include "engine/core/ranges.h"
#include "engine/core/text.h"

namespace taviq {

EnumTable::EnumTable(std::string_view enumerators) {
  int next = 0;
  for (const std::string& enumerator : Split(enumerators, ',')) {
    const std::vector<std::string> sides = Split(enumerator, '=');
    if (Trim(sides[0]).empty()) continue;
    if (sides.size() > 1) {
      const std::string value = Replace(sides[1], " ", "");
      // An earlier enumerator's name wins over a literal. Base 0 also reads hexadecimal, so 0x10
      // is 16.
      next = ValueOf(value).value_or(static_cast<int>(std::strtol(value.c_str(), nullptr, 0)));
    }
    names.push_back(Trim(sides[0]));
    // "A = 3, B" stores 3, then 4.
    values.push_back(next++);
  }
}

std::string EnumTable::NameOf(int value) const {
  const int index = IndexOf(values, value);
  return index < 0 ? std::to_string(value) : names[index];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const int index = IndexOf(names, name);
  return index < 0 ? std::nullopt : std::optional(values[index]);
}

bool EnumTable::Has(int value) const { return Includes(values, value); }

}  // namespace taviq
