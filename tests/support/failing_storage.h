#pragma once

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

namespace taviq {

/// Storage that fails as a device's can, for as long as this lives, even in a process that runs as root.
class FailingStorage {
 public:
  enum class Kind {
    ReadOnly,  ///< the folder and the files directly in it
    Full,      ///< no file anywhere can grow
  };

  FailingStorage(Kind kind, const std::filesystem::path& folder) : kind(kind) {
    if (kind == Kind::Full) {
      oldSignal = std::signal(SIGXFSZ, SIG_IGN);
      getrlimit(RLIMIT_FSIZE, &oldLimit);
      const rlimit none{0, oldLimit.rlim_max};
      setrlimit(RLIMIT_FSIZE, &none);
      return;
    }
    namespace fs = std::filesystem;
    permissions[folder] = fs::status(folder).permissions();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) permissions[entry.path()] = entry.status().permissions();
    for (const auto& [path, kept] : permissions)
      fs::permissions(path, fs::is_directory(path) ? fs::perms(0555) : fs::perms(0444));
    // Root writes whatever the permissions say, unless it gives up this capability.
    SetCapability(CAP_DAC_OVERRIDE, false);
  }
  FailingStorage(const FailingStorage&) = delete;
  FailingStorage& operator=(const FailingStorage&) = delete;

  ~FailingStorage() {
    if (kind == Kind::Full) {
      setrlimit(RLIMIT_FSIZE, &oldLimit);
      std::signal(SIGXFSZ, oldSignal);
      return;
    }
    SetCapability(CAP_DAC_OVERRIDE, true);
    for (const auto& [path, kept] : permissions) std::filesystem::permissions(path, kept);
  }

 private:
  /// In the effective set, as far as the permitted one allows.
  static void SetCapability(int capability, bool isOn) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[2]{};
    if (syscall(SYS_capget, &header, sets) != 0) return;
    const unsigned bit = 1u << (capability % 32);
    __user_cap_data_struct& set = sets[capability / 32];
    set.effective = isOn ? set.effective | (set.permitted & bit) : set.effective & ~bit;
    syscall(SYS_capset, &header, sets);
  }

  Kind kind;
  std::map<std::filesystem::path, std::filesystem::perms> permissions;
  rlimit oldLimit{};
  void (*oldSignal)(int) = SIG_DFL;
};

}  // namespace taviq
