/*
 * Forks a process for each piece of work and turns the way it ended into a ChildEnd, and makes and
 * removes temporary folders.
 */
#include "soak/child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace taviq {

ChildEnd RunInChild(int cpuSeconds, const std::function<bool()>& work) {
  // Output still buffered here would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Only the soft limit is set, so overrunning it raises SIGXCPU, which is reported below as
    // Hung.
    const rlimit limit{static_cast<rlim_t>(cpuSeconds), RLIM_INFINITY};
    setrlimit(RLIMIT_CPU, &limit);
    // The parent's stack is here too, and nothing may return or unwind into it.
    const bool passed = [&]() noexcept { return work(); }();
    std::fflush(nullptr);
    _exit(passed ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return ChildEnd::Failed;
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? ChildEnd::Passed : ChildEnd::Failed;
  if (WTERMSIG(status) == SIGKILL) return ChildEnd::Killed;
  return WTERMSIG(status) == SIGXCPU ? ChildEnd::Hung : ChildEnd::Crashed;
}

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "taviq-soak-XXXXXX") {
  if (!mkdtemp(path.data())) path.clear();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace taviq
