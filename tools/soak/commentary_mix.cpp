#include "soak/commentary_mix.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "drive/autoplay.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "framework/audio/audio_manager.h"
#include "match/commentary/comment_type.h"
#include "match/in_game_manager.h"
#include "soak/errands.h"

namespace taviq {
namespace {

/// A line that still had this long to go when another began, in seconds, was cut short.
constexpr float kCutSeconds = 0.1f;
/// A line heard for less than this, as the match ended, is not measured.
constexpr float kShortestMeasuredSeconds = 0.5f;
/// Lines this little above the rest of the mix are listed with what drowned them, and nine lines in ten must be
/// louder than that.
constexpr double kQuietLineDecibels = 10;
/// Below this, a line that gave way had faded out before the next began.
constexpr float kFadedVolume = 0.1f;

/// The kind of line without its variant's number: "FOUR", "CATCH", "Ing".
std::string FamilyOf(CommentType type) {
  std::string name = EnumName(type);
  if (const size_t end = name.find_last_not_of("0123456789"); end + 1 < name.size() && name[end] == '_')
    name.erase(end);
  return name;
}

struct Line {
  CommentType type;
  double speech = 0, rest = 0;  ///< Energy, over the line's frames.
  std::map<std::string, double> groups;
  std::string state;
  float seconds = 0;
};

struct Ears {
  std::vector<Line> lines;
  std::map<CommentType, int> timesPlayed;
  float leftBefore = 0, volumeBefore = 1;
  int begunOverAnother = 0, cutWithoutFading = 0, stoppedAlone = 0, wicketLinesSinceBall = 0;

  /// Once a frame, after it.
  void Listen() {
    const audio::MixEnergy energy = audio::TakeEnergy();
    const AudioSource& voice = *AudioManager::Instance()->commentaryAudio;
    bool hasBegun = false;
    for (const CommentType type : EnumValues<CommentType>()) {
      const int played = audio::TimesPlayed("commentary/" + EnumName(type));
      if (std::exchange(timesPlayed[type], played) == played || type == CommentType::bowler_CrowdNoice) continue;
      hasBegun = true;
      lines.push_back({type});
      lines.back().state = InGameManager::Instance() ? EnumName(InGameManager::Instance()->CurrentState()) : "";
      wicketLinesSinceBall += CallsAWicket(type);
    }
    const float left = voice.SecondsLeft(), frame = time::RealDelta();
    if (hasBegun && leftBefore > frame + kCutSeconds) {
      ++begunOverAnother;
      cutWithoutFading += volumeBefore > kFadedVolume;
      fmt::print("  {} began with {:.2f} s of {} to go, at volume {:.2f}\n", EnumName(lines.back().type), leftBefore,
                 lines.size() > 1 ? EnumName(lines[lines.size() - 2].type) : "", volumeBefore);
    } else if (!hasBegun && left == 0 && leftBefore > frame + kCutSeconds) {
      ++stoppedAlone;
      fmt::print("  {} stopped with {:.2f} s to go, at {:.1f} s, state {}\n",
                 lines.empty() ? "" : EnumName(lines.back().type), leftBefore, time::RealNow(),
                 InGameManager::Instance() ? EnumName(InGameManager::Instance()->CurrentState()) : "none");
    }
    leftBefore = left;
    volumeBefore = voice.volume;
    if (lines.empty() || (left == 0 && !hasBegun)) return;
    double rest = 0;
    for (const auto& [group, sum] : energy.groups) {
      if (group != AudioManager::kCommentaryGroup) rest += sum;
      lines.back().groups[group] += sum;
    }
    const auto speech = energy.groups.find(AudioManager::kCommentaryGroup);
    lines.back().speech += speech == energy.groups.end() ? 0 : speech->second;
    lines.back().rest += rest;
    lines.back().seconds += time::RealDelta();
  }
};

double Decibels(double ratio) { return 10 * std::log10(std::max(ratio, 1e-12)); }

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return NAN;
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace

bool ListenToCommentary(Driver& game, int matches) {
  Ears ears;
  audio::SetMetering(true);
  int wickets = 0, uncalled = 0;
  std::map<WicketType, int> byKind;
  for (int match = 0; match < matches; ++match) {
    if (!errands::StartQuickMatch(game)) return false;
    Autoplay player(game, match % 2 == 0 ? Skill::expert : Skill::novice, time::Frame());
    ears.timesPlayed.clear();
    for (const CommentType type : EnumValues<CommentType>())
      ears.timesPlayed[type] = audio::TimesPlayed("commentary/" + EnumName(type));
    ears.wicketLinesSinceBall = 0;
    ears.leftBefore = 0;  // the last match's last line ended with its scene
    player.onDelivery = [&](const DeliveryReport& report) {
      const bool isOut = report.ball.wicketInfo && report.ball.wicketInfo->wicketType != WicketType::None;
      if (isOut) {
        ++wickets;
        ++byKind[report.ball.wicketInfo->wicketType];
        if (ears.wicketLinesSinceBall == 0) {
          ++uncalled;
          fmt::print("  uncalled: {}\n", EnumName(report.ball.wicketInfo->wicketType));
        }
      }
      ears.wicketLinesSinceBall = 0;
    };
    game.afterFrame = [&] {
      if (AudioManager::Instance()) ears.Listen();
    };
    const bool played = player.Play();
    game.afterFrame = {};
    if (!played) return false;
    const std::string result = Autoplay::Result();
    if (!errands::ClaimAndLeave(game)) return false;
    fmt::print("{} {} after {} deliveries; {} lines so far\n", match % 2 == 0 ? "expert" : "novice", result,
               player.deliveries.size(), ears.lines.size());
  }
  audio::SetMetering(false);

  std::map<std::string, std::vector<double>> byFamily;
  std::vector<double> all;
  int unmeasured = 0;
  for (const Line& line : ears.lines) {
    if (line.speech <= 0 || line.seconds < kShortestMeasuredSeconds) {
      ++unmeasured;
      continue;
    }
    const double level = Decibels(line.speech / std::max(line.rest, 1e-12));
    byFamily[FamilyOf(line.type)].push_back(level);
    if (level < kQuietLineDecibels) {
      fmt::print("  {} at {:.1f} dB, {:.2f} s from {}:", EnumName(line.type), level, line.seconds, line.state);
      for (const auto& [group, sum] : line.groups) fmt::print(" '{}' {:.1f}", group, Decibels(sum / line.speech));
      fmt::print("\n");
    }
    all.push_back(level);
  }
  fmt::print("{} lines; {} begun while another had time left ({} of those not faded out first); {} stopped alone\n",
             ears.lines.size(), ears.begunOverAnother, ears.cutWithoutFading, ears.stoppedAlone);
  fmt::print("{} wickets, {} without a line that calls them:", wickets, uncalled);
  for (const auto& [kind, count] : byKind) fmt::print(" {} {}", EnumName(kind), count);
  fmt::print("\n");
  fmt::print("{} lines too short to measure, as the match ended with them\n", unmeasured);
  fmt::print("speech over the rest of the mix, dB: all lines median {:.1f}, tenth percentile {:.1f}, least {:.1f}\n",
             Percentile(all, 0.5), Percentile(all, 0.1), Percentile(all, 0));
  for (const auto& [family, levels] : byFamily) {
    fmt::print("  {:<18} {:>4} lines, median {:5.1f}, least {:5.1f}\n", family, levels.size(), Percentile(levels, 0.5),
               Percentile(levels, 0));
  }
  if (Percentile(all, 0.1) < kQuietLineDecibels) return game.Fail("the commentary is hard to hear");
  return (uncalled == 0 && ears.cutWithoutFading == 0 && ears.stoppedAlone == 0) ||
         game.Fail("the commentary talked over itself, cut a line or left a wicket uncalled");
}

}  // namespace taviq
