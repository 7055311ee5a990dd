/*
 * Splits a record's text into fields and joins fields back into text, noting a bad field in a flag
 * so that reading can go on.
 */
#include "match/records/fields.h"

#include "engine/core/text.h"

namespace taviq {

FieldReader::FieldReader(std::string_view text, char separator) : fields(Split(text, separator)) {}

std::string FieldReader::Text() {
  if (!AtEnd()) return fields[next++];
  good = false;
  return {};
}

// Failure returns `min`, so the result stays in range: "9" read with Int(0, 5) gives 0 and spoils
// the reader.
int FieldReader::Int(int min, int max) {
  const std::optional<int> number = ParseInt(Text());
  if (number && *number >= min && *number <= max) return *number;
  good = false;
  return min;
}

FieldWriter& FieldWriter::Add(std::string field) {
  fields.push_back(std::move(field));
  return *this;
}

std::string FieldWriter::Text() const { return Join(fields, std::string(1, separator)); }

}  // namespace taviq
