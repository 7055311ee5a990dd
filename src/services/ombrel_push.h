#pragma once

#include <set>
#include <string>

#include "engine/scene/component.h"

namespace taviq {

/// Receives push messages and writes them to the log. They come from a file in the data folder, one JSON object a
/// line: {"topic", "from", "notification": {"title", "body"}, "data": {...}}.
class OmbrelPush : public Component {
 public:
  struct Topics {
    static constexpr const char* kCommonPushMessage = "PushTaviq";
  };
  static constexpr const char* kInboxFile = "Push/inbox.jsonl";

  static OmbrelPush* Instance() { return instance; }

  bool IsInitlized() const { return isInitlized; }
  void SubscribeToTopic(const std::string& topic);
  void UnsubscribeToTopic(const std::string& topic);
  /// Takes the messages that have come. It is called every few seconds.
  void ReadInbox();

 private:
  void OnStart() override;

  static inline Ref<OmbrelPush> instance;
  std::set<std::string> topics;
  bool isInitlized = false;
};

}  // namespace taviq
