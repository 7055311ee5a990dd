#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace taviq::server {

/// One task of the week's list, as the content server serves it to the game and the game reads it.
struct ServedTask {
  int32_t id = 0;
  int32_t reward = 0;  ///< Contest points, which the game sends when the task is done.
  /// The game offers a share after the task's match, and a successful one earns the task's reward once more.
  bool earnsShareBonus = false;
};

/// The tasks of a task list document (a JSON array of records with "ID", "TaskType" and "Reward", numbers or numbers
/// as text), in its order. A record without a positive reward, or with an id that is negative or that an earlier record
/// took, is left out: the game leaves it out or could never report it. A text that is no such list gives none.
std::vector<ServedTask> ReadServedTasks(std::string_view document);

}  // namespace taviq::server
