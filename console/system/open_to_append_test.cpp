/*
 * Checks which paths open_to_append opens and which it refuses, on real files and links in scratch
 * folders. Each case gives a folder mode and owner, a function that plants something at the path,
 * and the outcome expected. One routine runs them all: it plants, sets the folder's rights, opens,
 * then compares the path and the link's target with what they held before.
 */
#include "open_to_append.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr uid_t another_user = 65534;  // nobody

enum class outcome { opened, link_refused, foreign_refused };

struct opening_case {
  const char* what;
  mode_t folder_mode;
  bool folder_of_another_user;
  // Puts what the case needs at `path` in the folder, beside the file "victim".
  std::function<void(const fs::path& path, const fs::path& victim)> plant;
  outcome expected;
};

void put(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A missing file, or a link to nothing, reads as an empty string, so a path not yet there can be
// compared like the others.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

const auto nothing = [](const fs::path&, const fs::path&) {};
const auto own_file = [](const fs::path& path, const fs::path&) { put(path, "earlier\n"); };
const auto link_to_victim = [](const fs::path& path, const fs::path& victim) {
  put(victim, "victim\n");
  fs::create_symlink(victim, path);
};
// The target is left unmade: an open that followed this link would create it, which the check that
// the victim exists no more than before would catch.
const auto link_to_nowhere = [](const fs::path& path, const fs::path& victim) {
  fs::create_symlink(victim, path);
};
const auto foreign_file = [](const fs::path& path, const fs::path&) {
  put(path, "earlier\n");
  ASSERT_EQ(::chown(path.c_str(), another_user, another_user), 0);
};

// Opens each case's path in a scratch folder of its own, and checks what was written where.
void expect_openings(const std::vector<opening_case>& cases) {
  for (const opening_case& test : cases) {
    SCOPED_TRACE(test.what);
    // mkdtemp writes the name it chose over the X's, so the pattern has to be a string that can be
    // changed.
    std::string pattern = (fs::temp_directory_path() / "morvane-append-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path path = folder / "MVUSE.log";
    const fs::path victim = folder / "victim";
    test.plant(path, victim);
    const bool victim_existed = fs::exists(victim);
    const std::string before = contents(path);
    // Set by chmod, the mode is exact; given at creation, it would lose the bits in the umask,
    // such as the write bits that make a folder shared.
    ASSERT_EQ(::chmod(folder.c_str(), test.folder_mode), 0);
    if (test.folder_of_another_user) {
      ASSERT_EQ(::chown(folder.c_str(), another_user, 0), 0);
    }

    const append_opening opening = open_to_append(path, append_target::file);
    EXPECT_EQ(opening.descriptor >= 0, test.expected == outcome::opened);
    // A refusal has to give its own reason: the link cases must not pass as foreign files, nor the
    // reverse.
    EXPECT_EQ(opening.link_in_place, test.expected == outcome::link_refused);
    EXPECT_EQ(opening.foreign_file, test.expected == outcome::foreign_refused);
    if (opening.descriptor >= 0) {
      EXPECT_EQ(::write(opening.descriptor, "added\n", 6), 6);
      ::close(opening.descriptor);
      EXPECT_EQ(contents(path), before + "added\n");
    } else {
      EXPECT_EQ(contents(path), before);
      EXPECT_EQ(fs::exists(victim), victim_existed);
    }
    if (victim_existed) {
      // Where the link was followed, the added line must have landed in the victim; where it was
      // refused, the victim must be untouched.
      EXPECT_EQ(contents(victim),
                test.expected == outcome::opened ? "victim\nadded\n" : "victim\n");
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    fs::remove_all(folder);
  }
}

TEST(OpenToAppend, FollowsALinkOnlyInAFolderNoOtherUserMayWriteIn) {
  // Only the folder that directly holds the path is judged, so a 0700 scratch folder counts as
  // private even under a temporary folder open to all.
  expect_openings({
      {"a new file in a private folder", 0700, false, nothing, outcome::opened},
      {"a link followed in a private folder", 0700, false, link_to_victim, outcome::opened},
      {"a new file in a sticky folder for all", 01777, false, nothing, outcome::opened},
      {"the user's own file in a folder for all", 0777, false, own_file, outcome::opened},
      {"a link to a file in a sticky folder", 01777, false, link_to_victim, outcome::link_refused},
      {"a link to nothing in a group's folder", 0770, false, link_to_nowhere,
       outcome::link_refused},
  });
}

TEST(OpenToAppend, RefusesAnotherUsersFileInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  // Mode 0755 gives no write right to group or others, so in the last two cases the folder is
  // shared by its owner alone. In the private folder the file's owner is not looked at, and the
  // foreign file opens.
  expect_openings({
      {"another user's file in a sticky folder", 01777, false, foreign_file,
       outcome::foreign_refused},
      {"another user's file in a private folder", 0700, false, foreign_file, outcome::opened},
      {"a link in another user's folder", 0755, true, link_to_victim, outcome::link_refused},
      {"the user's own file in another user's folder", 0755, true, own_file, outcome::opened},
  });
}

}  // namespace
}  // namespace morvane
