#pragma once

#include <string>

#include "engine/scene/component.h"

// Aids for developers to drop into a scene. No scene that ships has one.
namespace taviq {

/// Without `enableEngineLog`, only errors are printed.
class EngineLogManager : public Component {
 public:
  bool enableEngineLog = true;

  void OnStart() override;
};

/// Labels the bottom right corner with a build's version.
class InternalVersionStamp : public Component {
 public:
  std::string versionStamp = "16.4.0";

  void OnStart() override;
};

/// Shows the smoothed frame time. It lifts the frame-rate limit, which speeds up whatever moves by the frame.
class FPSDisplay : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  float deltaTime = 0;
};

/// Logs where the first finger lands and lifts.
class TouchInvestigation : public Component {
 public:
  void OnFrame() override;
};

}  // namespace taviq
