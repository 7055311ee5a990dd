#include "server/contest/served_tasks.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace taviq::server {
namespace {

using Json = nlohmann::json;

/// The game names a task's type by the first of these words that its type text holds, in this order.
constexpr std::string_view kTypeWords[] = {
    "SocialShare",  "Gameplay",      "SocialInvite", "SendGift",       "VideoShare", "Multiplayer", "ChallengeFriend",
    "ChampionMode", "DominatorMode", "StoryMode",    "SuperSixesMode", "TestMatch",  "Trivia",      "ODI",
};

std::string_view TypeWord(std::string_view text) {
  for (const std::string_view word : kTypeWords)
    if (text.find(word) != std::string_view::npos) return word;
  return {};
}

/// A whole number, given as one or as its decimal text.
std::optional<int64_t> WholeNumber(const Json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

std::vector<ServedTask> ReadServedTasks(std::string_view document) {
  const Json list = Json::parse(document, nullptr, false);
  std::vector<ServedTask> tasks;
  if (!list.is_array()) return tasks;
  for (const Json& record : list) {
    if (!record.is_object()) continue;
    // The game reads an id that is missing or no number as 0, as it reads such a reward, which it could not report.
    const int64_t id = WholeNumber(record.value("ID", Json())).value_or(0);
    const int64_t reward = WholeNumber(record.value("Reward", Json())).value_or(0);
    // A negative id would read as the share bonus's.
    if (id < 0 || id > INT32_MAX || reward <= 0 || reward > INT32_MAX) continue;
    if (std::ranges::any_of(tasks, [&](const ServedTask& earlier) { return earlier.id == id; })) continue;
    const Json type = record.value("TaskType", Json());
    const std::string_view word = TypeWord(type.is_string() ? type.get_ref<const std::string&>() : "");
    tasks.push_back({.id = static_cast<int32_t>(id),
                     .reward = static_cast<int32_t>(reward),
                     .earnsShareBonus = word == "Gameplay" || word == "ChampionMode"});
  }
  return tasks;
}

}  // namespace taviq::server
