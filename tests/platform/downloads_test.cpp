/*
 * Tests platform::downloads::free_destination through saved_name, which fills a fresh temporary
 * folder with the taken files and returns the chosen file name. A clash adds " (n)" before the
 * extension with the lowest free n, and a name without an extension or with only a leading dot
 * gets the suffix at the end. Slashes become underscores, and ".." or an empty name becomes
 * "download".
 */
#include "platform/downloads.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.hpp"

namespace {

using platform::downloads::free_destination;

// The name a download gets in a folder that already holds `taken`.
std::string saved_name(std::initializer_list<const char*> taken, const std::string& suggested) {
  test_support::TempFolder folder;
  // Each taken name becomes a real file so free_destination finds it on disk.
  for (const char* name : taken) std::ofstream(folder.path() / name) << "kept";
  const auto path = free_destination(folder.path(), suggested);
  // Every chosen path must sit directly in the folder, which the rows with slashes and ".." rely
  // on.
  EXPECT_EQ(path.parent_path(), folder.path()) << path;
  return path.filename().string();
}

TEST(DownloadDestination, KeepsThePagesNameAndNeverTakesAnExistingFileOrLeavesTheFolder) {
  struct Case {
    std::initializer_list<const char*> taken;
    std::string suggested;
    std::string saved;
  };
  const Case cases[] = {
      {{}, "Les Marées - Tome II.pdf", "Les Marées - Tome II.pdf"},
      {{"Les Marées.pdf"}, "Les Marées.pdf", "Les Marées (1).pdf"},
      {{"Les Marées.pdf", "Les Marées (1).pdf"}, "Les Marées.pdf", "Les Marées (2).pdf"},
      {{"Carnet"}, "Carnet", "Carnet (1)"},
      {{".epub"}, ".epub", ".epub (1)"},
      {{}, "../../etc/passwd", ".._.._etc_passwd"},
      {{}, "..", "download"},
      {{}, "", "download"},
  };
  for (const auto& c : cases) EXPECT_EQ(saved_name(c.taken, c.suggested), c.saved) << c.suggested;
}

}  // namespace
