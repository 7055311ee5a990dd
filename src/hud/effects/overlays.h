#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Cracks that spread over the screen when their object is shown.
class GlassBreak : public Component {
 public:
  void Restart() { seconds = 0; }

 private:
  void OnFrame() override;

  float seconds = 0;
};

/// Hides its object a while after it was shown.
class PassingCaption : public Component {
 public:
  float seconds = 2;

 private:
  void OnEnable() override { Invoke(&PassingCaption::Hide, seconds); }
  void OnDisable() override { CancelAllInvokes(); }
  void Hide() { SetObjectActive(false); }
};

/// Hides the plate behind a label while the label is empty.
class HideTimingBg : public Component {
 private:
  void OnFrame() override;
};

/// A highlight that is seen once in an installation.
class HighlightUI : public Component {
 private:
  void OnEnable() override;
};

}  // namespace taviq
