#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <string>
#include <type_traits>

// A game keeps state for the life of its process and may crash or be killed, so each one under trial gets its own.
namespace taviq {

enum class ChildEnd { Passed, Failed, Killed, Hung, Crashed };

/// Runs `work` in a copy of this process, which must have no other threads. `Killed` means by SIGKILL, and `Hung`
/// that it used more processor time than it was given.
ChildEnd RunInChild(int cpuSeconds, const std::function<bool()>& work);

/// A value that children share with their parent, and that outlives them.
template <class T>
class Shared {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  Shared() : value(new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T{}) {}
  Shared(const Shared&) = delete;
  ~Shared() { munmap(value, sizeof(T)); }

  T& operator*() const { return *value; }
  T* operator->() const { return value; }

 private:
  T* value;
};

/// An empty folder that goes with this object, whatever becomes of the children that use it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::string path;
};

}  // namespace taviq
