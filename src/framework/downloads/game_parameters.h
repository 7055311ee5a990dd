#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "framework/downloads/content_links.h"
#include "framework/enums.h"

namespace taviq {

/// The timing numbers of the two difficulty levels: the stored table, else the built-in one, and then the server's.
class GameParameters : public Component {
 public:
  TAVIQ_MEMBER_ENUM(Type, AIGood, AIPerfect, AILate, TimingGood, TimingPerfect);

  /// Null in a scene without one.
  static GameParameters* Instance();

  /// `defaultVal` without a table; 0 for a number that the table lacks.
  float GetParamterValue(GameDiffulty level, Type type, float defaultVal) const;

  std::string link = ContentLink("Kestova/gamediff.json");
  bool isLoaded = false;
  int currentVersion = 0;

  void OnCreate() override;

 private:
  /// Takes and stores a table that has both levels; any other text changes nothing.
  bool Read(std::string_view text);
  Routine Refresh();

  Json table;
};

}  // namespace taviq
