/*
 * Writes the records of one ball as numbers joined by '_' and reads them back by position, so the
 * order in each ToText must match the indices in its Read. The bowling and batting records are
 * updated in place: a wrong field count leaves the whole record alone, while a bad field is
 * skipped on its own. A run call is built anew instead, with fallbacks for bad fields. The
 * ReadInto overloads choose the parsing by the type of the member.
 */
#include "multiplayer/rules/ball_records.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/core/text.h"

namespace taviq {
namespace {

constexpr size_t kBowlingFields = 7;
// ToText writes 23 fields; the last is optional when reading, so a text of 22 is accepted too.
constexpr size_t kLeastBattingFields = 22;

/// No ground is larger; a position or speed beyond it is garbage.
constexpr float kMostMetres = 1000;
constexpr int kLastPreset = 11;
constexpr int kLastShotTiming = 6;
constexpr int kLastSwipe = 8;
constexpr int kLastSubDivision = 3;
constexpr int kFirstBallLength = -2, kLastBallLength = 2;
constexpr int kLastBallDirection = 3;
constexpr int kLastVariant = 1;  // whether the stroke plays its variant

/// A field that reads, as a number within [low, high].
std::optional<float> ReadField(const std::string& text, float low, float high) {
  const std::optional<float> value = ParseFloat(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// The default range also bounds velocities, the angle and the bat's speed, not only positions.
void ReadInto(float& field, const std::string& text, float low = -kMostMetres, float high = kMostMetres) {
  if (const std::optional<float> value = ReadField(text, low, high)) field = *value;
}

/// Integers take the whole part of what was written.
void ReadInto(int& field, const std::string& text, int low, int high) {
  // The upper limit is widened by 0.999 so that a fraction on the highest value still counts. With
  // high = 11, "11.7" is read as 11 and "12" is refused. The lower limit is not widened: with low
  // = -1, "-1.5" is refused.
  const std::optional<float> value = ReadField(text, static_cast<float>(low), static_cast<float>(high) + 0.999f);
  if (value) field = static_cast<int>(std::trunc(*value));
}

void ReadInto(bool& field, const std::string& text) {
  // Any number other than exactly 1 reads as false; text that is no number leaves the flag as it
  // was.
  if (const std::optional<float> value = ParseFloat(text)) field = *value == 1;
}

}  // namespace

std::string TwoDecimals(float value) { return FormatNumber(value, "0.00"); }

std::string BowlingAttributes::ToText() const {
  return fmt::format("{}_{}_{}_{}_{}_{}_{}", TwoDecimals(markerPos.x), TwoDecimals(markerPos.y),
                     TwoDecimals(markerPos.z), TwoDecimals(swing), TwoDecimals(speed), isLeft, preset);
}

void BowlingAttributes::Read(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '_');
  if (fields.size() != kBowlingFields) return;
  ReadInto(markerPos.x, fields[0]);
  ReadInto(markerPos.y, fields[1]);
  ReadInto(markerPos.z, fields[2]);
  // The lower limit is -1, not 0, so that the "not chosen yet" value can be read back as well.
  ReadInto(swing, fields[3], -1, 1);
  ReadInto(speed, fields[4], -1, 1);
  ReadInto(isLeft, fields[5], -1, 1);
  ReadInto(preset, fields[6], -1, kLastPreset);
}

std::string BattingAttributes::ToText() const {
  const auto flag = [](bool on) { return on ? 1 : 0; };
  return fmt::format("{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}", flag(isReady), timing,
                     swipe, flag(connectionWithBat), subPart, ballLengthType, ballDirection, randomFactor, flag(isloft),
                     TwoDecimals(position.x), TwoDecimals(position.y), TwoDecimals(position.z), TwoDecimals(velocity.x),
                     TwoDecimals(velocity.y), TwoDecimals(velocity.z), TwoDecimals(angle), TwoDecimals(batSpeed),
                     startBowling, TwoDecimals(ballPosition.x), TwoDecimals(ballPosition.y),
                     TwoDecimals(ballPosition.z), isBallReleased, FormatFloat(batsmanPosition));
}

void BattingAttributes::Read(std::string_view text) {
  const std::vector<std::string> f = Split(text, '_');
  // Checked before any index is used; f[21] is the highest one read without a further check.
  if (f.size() < kLeastBattingFields) return;
  ReadInto(isReady, f[0]);
  ReadInto(timing, f[1], -1, kLastShotTiming);
  ReadInto(swipe, f[2], -1, kLastSwipe);
  ReadInto(connectionWithBat, f[3]);
  ReadInto(subPart, f[4], -1, kLastSubDivision);
  // The only range here that starts at -2, so -1 is an ordinary value inside it as well as the
  // field's initial value.
  ReadInto(ballLengthType, f[5], kFirstBallLength, kLastBallLength);
  ReadInto(ballDirection, f[6], -1, kLastBallDirection);
  ReadInto(randomFactor, f[7], -1, kLastVariant);
  ReadInto(isloft, f[8]);
  ReadInto(position.x, f[9]);
  ReadInto(position.y, f[10]);
  ReadInto(position.z, f[11]);
  ReadInto(velocity.x, f[12]);
  ReadInto(velocity.y, f[13]);
  ReadInto(velocity.z, f[14]);
  ReadInto(angle, f[15]);
  ReadInto(batSpeed, f[16]);
  ReadInto(startBowling, f[17], -1, 1);
  ReadInto(ballPosition.x, f[18]);
  ReadInto(ballPosition.y, f[19]);
  ReadInto(ballPosition.z, f[20]);
  ReadInto(isBallReleased, f[21], -1, 1);
  // The limit has to include kUnmoved itself, or a batsman who has not moved could not be told to
  // the other side.
  if (f.size() > kLeastBattingFields) ReadInto(batsmanPosition, f[22], -kUnmoved, kUnmoved);
}

std::string RunParams::ToText() const { return fmt::format("{}_{}", isRun ? 1 : 0, TwoDecimals(timer)); }

std::optional<RunParams> RunParams::Read(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '_');
  if (fields.size() != 2) return std::nullopt;
  const std::optional<float> timer = ReadField(fields[1], 0, kMostMetres);
  // A first field that does not parse compares unequal to 1 and so becomes a cancel. "1_0.53"
  // gives a run at 0.53 s, while "1_2000" is out of range and gives a run at 0.
  return RunParams{.isRun = ParseInt(fields[0]) == 1, .timer = timer.value_or(0)};
}

}  // namespace taviq
