/*
 * Polls an inbox file, keeps the messages whose topic is subscribed to and logs them. The topic
 * set is consulted when a message is read, so subscribing later does not bring back one already
 * passed over.
 */
#include "services/ombrel_push.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "services/first_instance.h"

namespace taviq {
namespace {

constexpr float kPollSeconds = 10;

void LogMessage(const Json& message) {
  // A message that carries only data skips this line; its sender and data are still logged.
  if (const Json notification = message["notification"])
    log::Info("Push message: {}: {}", notification["title"].String(), notification["body"].String());
  log::Info("Push message from {}", message["from"].String());
  for (const auto& [key, value] : message["data"].Members()) log::Info("  {}: {}", key, value.String());
}

}  // namespace

void OmbrelPush::OnStart() {
  if (!KeepFirstInstance(instance, *this)) return;
  // The data folder is all that it depends on.
  if (!files::Exists(".")) return log::Warn("OmbrelPush - Could not resolve all push dependencies: no data folder");
  isInitlized = true;
  // Ahead of the polling, so that the first read already accepts the common topic.
  SubscribeToTopic(Topics::kCommonPushMessage);
  InvokeRepeating(&OmbrelPush::ReadInbox, 0, kPollSeconds);
}

void OmbrelPush::SubscribeToTopic(const std::string& topic) {
  topics.insert(topic);
  log::Info("Subscribed to {}", topic);
}

void OmbrelPush::UnsubscribeToTopic(const std::string& topic) {
  topics.erase(topic);
  log::Info("Unsubscribed from {}", topic);
}

void OmbrelPush::ReadInbox() {
  const std::optional<std::string> inbox = files::Read(kInboxFile);
  if (!inbox) return;
  // Removed before the lines are handled, so that the next poll does not deliver them again.
  files::Remove(kInboxFile);
  for (const std::string& line : SplitNonEmpty(*inbox, '\n')) {
    const Json message = Json::Parse(line);
    // A message without a topic is for everyone.
    if (message.IsObject() && (!message.Has("topic") || topics.contains(message["topic"].String())))
      LogMessage(message);
  }
}

}  // namespace taviq
