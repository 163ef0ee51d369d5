// The file cache across queries: what a query sees after a file changed on disk, and how
// many files it looks at on disk to know.
#include "session/file_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/temp_dir.h"

namespace velimora {
namespace {

namespace fs = std::filesystem;

// Runs changes such as "w sub/f.pro new text; mv sub moved" in the folder: w(rite in place),
// mv, ln (a hard link), sym TARGET LINK, rm, cut PATH SIZE, later PATH (its time 1 s on), read.
void run(const testing::TempDir& dir, const std::string& changes) {
  std::istringstream all(changes);
  for (std::string change; std::getline(all, change, ';');) {
    std::istringstream in(change);
    std::string verb, a, b;
    in >> verb >> a >> std::ws;
    std::getline(in, b);
    const std::string pa = dir.path() + "/" + a, pb = dir.path() + "/" + b;
    if (verb == "w") dir.write(a, b + "\n");
    if (verb == "mv") fs::rename(pa, pb);
    if (verb == "ln") fs::create_hard_link(pa, pb);
    if (verb == "sym") fs::create_symlink(a, pb);
    if (verb == "rm") fs::remove(pa);
    if (verb == "cut") fs::resize_file(pa, std::stoul(b));
    if (verb == "later") fs::last_write_time(pa, fs::last_write_time(pa) + std::chrono::seconds(1));
    if (verb == "read") std::ifstream(pa).get();
  }
}

// The first line of the file as the cache gives it in a query of its own; the same when
// the file is asked for by a number instead of its name, as the list searches do.
std::string in_a_query(FileCache& cache, const std::string& name) {
  const FileCache::QueryScope query(cache);
  const std::uint64_t number = std::hash<std::string>{}(name);
  std::shared_ptr<const CachedFile> keyed = cache.get("", number, [&] { return name; });
  std::shared_ptr<const CachedFile> file = cache.get(name);
  const std::string text = file == nullptr ? "(none)" : std::string(file->line(1));
  return keyed == file ? text : text + " (asked by number: another file)";
}

TEST(FileCacheAcrossQueries, TheQueryAfterAChangeGivesTheFileAsItIsNow) {
  static const struct {
    const char* name;
    const char* before;  // after sub/f.pro is written, before the first query
    const char* first;
    const char* change;  // between the second query and the third
    const char* now;
    const char* file = "sub\\f.pro";  // the program's name of the file under the folder
  } kCases[] = {
      {"rewritten in place, same size", "", "old text", "w sub/f.pro new text; later sub/f.pro",
       "new text"},
      {"truncated", "", "old text", "cut sub/f.pro 3", "old"},
      {"replaced by rename", "", "old text", "w sub/n.tmp renamed; mv sub/n.tmp sub/f.pro",
       "renamed"},
      {"deleted", "", "old text", "rm sub/f.pro", "(none)"},
      {"created again", "rm sub/f.pro", "(none)", "w sub/f.pro back again", "back again"},
      {"folder renamed away, another put at its path", "", "old text",
       "mv sub moved; w sub/f.pro other folder", "other folder"},
      {"changed through its other hard link", "ln sub/f.pro o.pro", "old text", "w o.pro via link",
       "via link"},
      {"linked elsewhere once known, changed there", "", "old text",
       "ln sub/f.pro o.pro; w o.pro via link", "via link"},
      {"a symbolic link whose target's folder is replaced",
       "w t/f.pro old text; rm sub/f.pro; sym ../t/f.pro sub/f.pro", "old text",
       "mv t t.old; w t/f.pro new target", "new target"},
      {"a folder above the file's folder renamed away, another put at its path",
       "w top/sub/f.pro old text", "old text", "mv top top.old; w top/sub/f.pro other top",
       "other top", "top\\sub\\f.pro"},
      {"a path through a link whose target's folder above is replaced",
       "w x/real/sub/f.pro old text; sym x/real p", "old text",
       "mv x x.old; w x/real/sub/f.pro new target", "new target", "p\\sub\\f.pro"},
  };
  for (const auto& c : kCases) {
    testing::TempDir dir;
    dir.write("sub/f.pro", "old text\n");
    run(dir, c.before);
    FileCache cache;
    const std::string name = dir.prefix() + c.file;
    EXPECT_EQ(in_a_query(cache, name), c.first) << c.name;
    EXPECT_EQ(in_a_query(cache, name), c.first) << c.name;  // known now, nothing changed
    run(dir, c.change);
    EXPECT_EQ(in_a_query(cache, name), c.now) << c.name;
  }
}

// A change made while a query runs, after it looked at the file, shows in the next query.
TEST(FileCacheAcrossQueries, AChangeWhileAQueryRunsShowsInTheNext) {
  testing::TempDir dir;
  run(dir, "w sub/f.pro old; w sub/g.pro g");
  FileCache cache;
  in_a_query(cache, dir.prefix() + "sub/g.pro");  // the folder is known
  {
    const FileCache::QueryScope query(cache);
    cache.get(dir.prefix() + "sub/f.pro");
    run(dir, "w sub/f.pro new text");
    cache.get(dir.prefix() + "sub/g.pro");
  }
  EXPECT_EQ(in_a_query(cache, dir.prefix() + "sub/f.pro"), "new text");
}

// Once its files are known and watched (from the second query on), a query looks at none of
// them on disk, however often it reads them, until something changes in their folder; then
// it looks at that folder's files. The folders' paths are looked at likewise: not at all
// once watched, until something happens along one of them.
TEST(FileCacheAcrossQueries, AQueryLooksAtFilesOnlyInAFolderWhereSomethingChanged) {
  testing::TempDir dir;
  run(dir, "w a/1.pro x; w a/2.pro x; w a/3.pro x; w b/1.pro x; w b/2.pro x; w b/3.pro x");
  FileCache cache;
  static const struct {
    const char* change;
    std::uint64_t looks;
    std::uint64_t path_looks;
  } kSteps[] = {{"", 7, 2},
                {"", 7, 4},  // each path looked at again once it is watched
                {"", 0, 0},
                {"w a/2.pro y", 4, 0},
                {"", 0, 0},
                {"w b/4.pro z", 3, 0},
                {"read b/1.pro", 0, 0},
                {"w c/1.pro x", 0, 0},
                {"mv b c/b", 3, 1},  // b's path names no folder now: nothing to watch, so
                {"", 3, 1}};         // it and its files are looked at in every query
  for (const auto& step : kSteps) {
    run(dir, step.change);
    const std::uint64_t before = cache.stamp_checks();
    const std::uint64_t paths_before = cache.path_checks();
    {
      const FileCache::QueryScope query(cache);
      for (int pass = 0; pass < 3; ++pass) {
        for (const char* file :
             {"a/1.pro", "a/2.pro", "a/3.pro", "a/none.pro", "b/1.pro", "b/2.pro", "b/3.pro"})
          cache.get(dir.prefix() + file);
      }
    }
    EXPECT_EQ(cache.stamp_checks() - before, step.looks) << step.change;
    EXPECT_EQ(cache.path_checks() - paths_before, step.path_looks) << step.change;
  }
}

}  // namespace
}  // namespace velimora
