/*
 * Checks what the engine keeps on disk: preferences, files in the data folder, cached bundles and
 * the device's id. The tests reopen stores to see what really reached the disk, and damage files
 * or make the storage fail to see what is still readable. Archives are made with libzip in the
 * data folder and handed over as bytes. Preferences, the data folder and the room for bundles are
 * shared by the whole process, so the order of closing, reopening and releasing matters.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zip.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "support/failing_storage.h"

namespace taviq {
namespace {

class StorageTest : public testing::Test {
 protected:
  std::string Path(const char* name) const { return files::DataFolder() + "/" + name; }

  std::string Zip(const char* entry, std::string_view bytes) const {
    // `ZIP_TRUNCATE` drops the archive left by an earlier call, so each one holds a single entry.
    zip_t* archive = zip_open(Path("made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, entry, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // libzip reads the buffer and writes the file only now, so `bytes` has to stay alive up to
    // here.
    zip_close(archive);
    return files::Read("made.zip").value_or("");
  }

  Engine engine;
};

TEST_F(StorageTest, AFramesWritesAreSavedTogetherWhateverTheyHold) {
  // The length of 23 keeps the zero byte and the one behind it; without it the string would end
  // after 21. The quote and the SQL show that keys and values are stored as plain data.
  const std::string awkward("a'; DROP TABLE prefs;\0\xff", 23);
  prefs::SetString(awkward, awkward);
  prefs::SetString("digits", "12");
  prefs::SetFloat("float", 2);
  prefs::SetInt("gone", 1);
  engine.Step();
  prefs::Delete("gone");
  engine.Step();
  // No step follows, so this is not yet committed when the store is opened again below.
  prefs::SetInt("unfinished frame", 1);

  ASSERT_TRUE(prefs::Open(Path("preferences.db")));
  EXPECT_EQ(prefs::GetString(awkward), awkward);
  EXPECT_EQ(prefs::GetString("digits"), "12");
  // A stored text is not converted to a number, so the fallback is returned.
  EXPECT_EQ(prefs::GetInt("digits", -1), -1);
  EXPECT_EQ(prefs::GetFloat("float"), 2);
  EXPECT_FALSE(prefs::Has("gone") || prefs::Has("unfinished frame"));
}

TEST_F(StorageTest, ADamagedStoreIsMovedAsideAndAnUnwritableOneReported) {
  // Two rounds, because the second finds the name "preferences.db.damaged" taken and must keep
  // both copies.
  for (const char* garbage : {"the first heap of rubbish", "the second heap of rubbish"}) {
    prefs::Close();
    files::Write("preferences.db", garbage);
    EXPECT_TRUE(prefs::Open(Path("preferences.db")));
  }
  EXPECT_EQ(files::Read("preferences.db.damaged"), "the first heap of rubbish");
  EXPECT_EQ(files::Read("preferences.db.damaged2"), "the second heap of rubbish");

  const int errors = log::Count(log::Level::Error);
  EXPECT_FALSE(prefs::Open(Path("no such folder/preferences.db")));
  EXPECT_EQ(log::Count(log::Level::Error), errors + 1);
  // Without a file the preferences still work in memory.
  prefs::SetInt("coins", 5);
  EXPECT_EQ(prefs::GetInt("coins"), 5);
}

TEST_F(StorageTest, AStoreThatCannotBeWrittenIsReadAllTheSameAndSaysItIsNotSaving) {
  using Kind = FailingStorage::Kind;
  const std::string path = Path("preferences.db");
  for (const Kind kind : {Kind::ReadOnly, Kind::Full}) {
    for (const bool wasKilled : {false, true}) {
      prefs::Close();
      // The log and its index go too, since SQLite could otherwise apply an old log to the new
      // database.
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
      ASSERT_TRUE(prefs::Open(path));
      prefs::SetInt("coins", 5);
      prefs::Close();
      if (wasKilled) {
        // The last commit is still only in the log, as a game that was killed leaves it.
        if (fork() == 0) {
          prefs::Open(path);
          prefs::SetInt("coins", 7);
          prefs::Commit();
          // `_exit` runs no destructors or exit handlers, so the child does not close the store,
          // which would fold the log into the database.
          _exit(0);
        }
        // The child must have committed and ended before its log is looked for.
        wait(nullptr);
        ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
      }
      // The committed 7 can only come from the log, so reading 5 would mean that the log was
      // ignored.
      const int saved = wasKilled ? 7 : 5;
      const std::string trial = fmt::format("{} {}", kind == Kind::Full ? "full" : "read-only", wasKilled);
      {
        const FailingStorage failing(kind, files::DataFolder());
        EXPECT_FALSE(prefs::Open(path)) << trial;
        EXPECT_EQ(prefs::GetInt("coins"), saved) << trial;
        EXPECT_FALSE(prefs::IsSaving()) << trial;
        // Must not reach the file: once the storage works again, the value is still the 7 or 5
        // from before.
        prefs::SetInt("coins", 9);
        EXPECT_FALSE(prefs::Commit()) << trial;
        prefs::Close();
      }
      EXPECT_TRUE(prefs::Open(path)) << trial;
      EXPECT_EQ(prefs::GetInt("coins"), saved) << trial;
      EXPECT_TRUE(prefs::IsSaving()) << trial;
      // Storage that refuses writes must not be taken for a damaged store and moved aside.
      EXPECT_FALSE(files::Exists("preferences.db.damaged")) << trial;
    }
  }

  // The disk fills while the game is played, and is cleared.
  {
    const FailingStorage failing(Kind::Full, files::DataFolder());
    // These 65,536 characters need more room in the file, which the full disk does not give.
    prefs::SetString("coins", std::string(1 << 16, 'x'));
    EXPECT_FALSE(prefs::Commit());
    EXPECT_FALSE(prefs::IsSaving());
  }
  // Nothing is set again, so the change that failed to save must have been kept for this commit.
  EXPECT_TRUE(prefs::Commit());
  EXPECT_TRUE(prefs::IsSaving());
}

TEST_F(StorageTest, NoPathLeavesTheDataFolder) {
  // The second path goes down one folder and up two, so it leaves the folder although it does not
  // start with dots.
  for (const char* path : {"../escaped", "a/../../escaped", "/tmp/escaped", ""})
    EXPECT_FALSE(files::Write(path, "x")) << path;
  EXPECT_TRUE(files::Write("a/b.json", "x"));
}

TEST_F(StorageTest, BundlesHoldDataOnlyAndAreCachedByLinkAndVersion) {
  const std::string good = Zip("lists/a.json", "[1]");
  for (const std::string& bad :
       {Zip("../a.json", "[1]"), Zip("a.so", "code"), good.substr(0, good.size() - 9), std::string()})
    EXPECT_EQ(Bundle::Store("http://host/b", 1, bad), nullptr);
  EXPECT_FALSE(Bundle::IsCached("http://host/b", 1));

  // The dots in the link must not lead the cached copy to some other place.
  ASSERT_NE(Bundle::Store("http://host/../../b", 1, good), nullptr);
  EXPECT_EQ(Bundle::FromCache("http://host/../../b", 1)->Text("lists/a"), "[1]");
  EXPECT_EQ(Bundle::FromCache("http://host/../../b", 2), nullptr);
}

TEST_F(StorageTest, EachDataFolderIsADeviceOfItsOwnThatKeepsItsId) {
  const std::string first = application::DeviceId();
  EXPECT_EQ(first.size(), 32);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  // Forgets the id held in memory, so the next call has to take it from the data folder.
  application::Reset();
  EXPECT_EQ(application::DeviceId(), first);

  const std::string home = files::DataFolder();
  const std::string other = home + "/second";
  std::filesystem::create_directories(other);
  files::SetDataFolder(other);
  application::Reset();
  EXPECT_NE(application::DeviceId(), first);
  // A file that holds no valid id is replaced by a new one instead of being used.
  files::Write("device_id", "not an id");
  application::Reset();
  EXPECT_EQ(application::DeviceId().size(), 32);
  files::SetDataFolder(home);
}

TEST_F(StorageTest, AllBundlesInMemoryShareOneRoomForWhatTheyUnpack) {
  // Each archive is small, and its entry a third of the room.
  const std::string third = Zip("big.json", std::string(Bundle::kMostUnpackedBytes / 3, ' '));
  const std::string whole = Zip("big.json", std::string(Bundle::kMostUnpackedBytes + 1, ' '));
  ASSERT_LT(third.size(), 1u << 20);
  EXPECT_EQ(Bundle::Store("http://host/whole", 1, whole), nullptr);

  std::vector<std::shared_ptr<Bundle>> held;
  for (int version = 1; version <= 3; ++version) held.push_back(Bundle::Store("http://host/third", version, third));
  EXPECT_NE(held[2], nullptr);
  EXPECT_EQ(Bundle::Store("http://host/third", 4, third), nullptr) << "three thirds are all the room";
  EXPECT_FALSE(Bundle::IsCached("http://host/third", 4));

  // A sound copy in the cache that finds no room stays there for a later launch.
  held.back().reset();
  // Version 3 had to be released before this line: an assignment builds the new bundle first,
  // while the old one would still hold its third.
  held.back() = Bundle::FromBytes(third);
  ASSERT_NE(held.back(), nullptr);
  EXPECT_EQ(Bundle::FromCache("http://host/third", 3), nullptr);
  EXPECT_TRUE(Bundle::IsCached("http://host/third", 3));
  held.clear();
  // Room is given back when the last pointer to a bundle goes, after which version 3 loads from
  // the cache.
  EXPECT_EQ(Bundle::HeldBytes(), 0u);
  EXPECT_EQ(Bundle::FromCache("http://host/third", 3)->Text("big")->size(), Bundle::kMostUnpackedBytes / 3);
}

}  // namespace
}  // namespace taviq
