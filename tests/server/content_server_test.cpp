/*
 * Checks that the content server and its library serve files from an ordered list of folders, fill
 * templates, zip folders on request and refuse paths that lead elsewhere. The fixture builds a
 * small tree on disk before each test and removes it afterwards. Some tests go through HTTP on
 * loopback, others call the library directly to count archives or pass raw paths. A fixed time
 * makes the template results repeatable.
 */
#include "server/content_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "server/document_template.h"

namespace taviq {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr std::time_t kNewYearsEve = 1798758245;  // 31 December 2026, 23:04:05 UTC

class ContentServerTest : public testing::Test {
 protected:
  ContentServerTest() {
    Write("content/a.json", "first");
    Write("baked/a.json", "second");
    Write("baked/b.txt", "baked");
    Write("content/time.txt.tmpl", "{{now %Y}}");
    Write("content/.hidden", "secret");
    Write("content-private/key", "secret");
    Write("content/pack/one.svg", "1");
    Write("baked/pack/one.svg", "shadowed");
    Write("baked/pack/deep/two.wav", "2");
    // Both links lead to a file that exists, so a followed link would show up as an extra entry in
    // pack.zip or as a successful fetch.
    fs::create_symlink(root / "content-private/key", root / "content/pack/link");
    fs::create_directory_symlink(root / "content-private", root / "content/out");
  }
  ~ContentServerTest() override { fs::remove_all(root); }

  // Replaces a file's whole text; the temporary stream closes at the end of the statement, so the
  // next fetch finds the text on disk.
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  }
  // Order matters: a.json is in both content and baked, and content's "first" must win. The folder
  // "missing" is never created and must do no harm.
  std::vector<std::string> Folders() const { return {root / "content", root / "missing", root / "baked"}; }

  // The process id keeps test processes running at once out of each other's trees.
  const fs::path root = fs::temp_directory_path() / ("taviq-server-test-" + std::to_string(getpid()));
};

std::map<std::string, std::string> Unzip(const std::string& bytes) {
  std::map<std::string, std::string> files;
  zip_t* archive = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), 0, nullptr);
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    // One read takes at most 16 bytes, so longer test texts would be cut.
    char content[16];
    zip_file_t* file = zip_fopen_index(archive, i, 0);
    files[zip_get_name(archive, i, 0)].assign(content, zip_fread(file, content, sizeof content));
    zip_fclose(file);
  }
  zip_discard(archive);
  return files;
}

TEST_F(ContentServerTest, ServesFilesTemplatesAndZippedFolders) {
  ContentServer server(Folders(), [] { return kNewYearsEve; });
  ASSERT_TRUE(server.Start("127.0.0.1"));
  httplib::Client client("127.0.0.1", server.Port());

  EXPECT_EQ(client.Get("/a.json")->status, 200);
  EXPECT_EQ(client.Get("/a.json")->body, "first");
  EXPECT_EQ(client.Get("/b.txt")->body, "baked");
  EXPECT_EQ(client.Get("/time.txt")->body, "2026");
  EXPECT_EQ(Unzip(client.Get("/pack.zip")->body),
            (std::map<std::string, std::string>{{"deep/two.wav", "2"}, {"one.svg", "1"}}));
  EXPECT_EQ(client.Get("/none.zip")->status, 404);
  EXPECT_EQ(client.Get("/%2e%2e/content-private/key")->status, 404);
}

// The count goes 1, 1, 2, 3: a shadowed file's change adds none, two changes before one fetch add
// one, and a removal adds another.
TEST_F(ContentServerTest, ArchivesAFolderAgainOnlyWhenOneOfItsFilesChanged) {
  const server::ContentLibrary library(Folders());
  const std::string first = *library.Fetch("/pack.zip", kNewYearsEve)->body;
  EXPECT_EQ(*library.Fetch("/pack.zip", kNewYearsEve)->body, first);
  EXPECT_EQ(library.ArchivesWritten(), 1U);
  Write("baked/pack/one.svg", "still shadowed");
  EXPECT_EQ(*library.Fetch("/pack.zip", kNewYearsEve)->body, first);
  EXPECT_EQ(library.ArchivesWritten(), 1U);

  Write("baked/pack/deep/two.wav", "two");
  Write("content/pack/three.txt", "3");
  EXPECT_EQ(Unzip(*library.Fetch("/pack.zip", kNewYearsEve)->body),
            (std::map<std::string, std::string>{{"deep/two.wav", "two"}, {"one.svg", "1"}, {"three.txt", "3"}}));
  fs::remove(root / "content/pack/three.txt");
  EXPECT_EQ(Unzip(*library.Fetch("/pack.zip", kNewYearsEve)->body),
            (std::map<std::string, std::string>{{"deep/two.wav", "two"}, {"one.svg", "1"}}));
  EXPECT_EQ(library.ArchivesWritten(), 3U);
}

TEST_F(ContentServerTest, ServesNothingOutsideItsFolders) {
  const server::ContentLibrary library(Folders());
  // The s suffix keeps the embedded null; a plain literal would end at "/a.json", which is served.
  for (const std::string& path :
       {"/../content-private/key"s, "/pack/../../content-private/key"s, "/" + (root / "content-private/key").string(),
        "/pack/link"s, "/out/key"s, "/out.zip"s, "/.hidden"s, "/.zip"s, "/pack"s, "/"s, ""s, "/a.json\0.png"s}) {
    EXPECT_FALSE(library.Fetch(path, 0)) << path;
  }
}

TEST_F(ContentServerTest, RefusesAPortThatIsTaken) {
  ContentServer first(Folders());
  ASSERT_TRUE(first.Start("127.0.0.1"));
  EXPECT_FALSE(ContentServer(Folders()).Start("127.0.0.1", first.Port()));
}

TEST(DocumentTemplateTest, FillsDatesAndLeavesOtherTextAlone) {
  // now+1 steps a day, to 01 2027, while league steps two days: from 31 to 29 or 02. Unknown
  // names, a missing format and an unclosed brace stay as written.
  const std::pair<const char*, const char*> cases[] = {
      {"{{now %d/%m/%Y==%H:%M:%S}}", "31/12/2026==23:04:05"},
      {R"({"a":{"b":"{{now+1 %d %Y}}","c":"{{now-30 %d}}"}})", R"({"a":{"b":"01 2027","c":"01"}})"},
      {"{{nowhere %d}} {{now}} {{now %d", "{{nowhere %d}} {{now}} {{now %d"},
      // 09:34:05 on 1 January on the league's clock: its window began at the start of 31 December.
      {"{{league %Y/%m/%d/%H/%M/%S}} {{league-1 %d}} {{league+1 %d %H}} {{now %d}} {{leagues %d}}",
       "2026/12/31/00/00/00 29 02 00 31 {{leagues %d}}"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(server::FillTemplate(text, kNewYearsEve), filled);
}

}  // namespace
}  // namespace taviq
