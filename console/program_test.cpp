/*
 * Runs started_program against a PATH made of folders the test creates under the temporary
 * directory. A path_setting holds that PATH for the inner block only, and the folders go once it
 * has ended.
 */
#include "program.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// PATH as a test sets it, put back when the test ends.
class path_setting {
 public:
  // The old value is copied because setenv may invalidate what getenv returned. With PATH unset,
  // before_ stays empty and the destructor unsets it again.
  explicit path_setting(const std::string& path) {
    if (const char* before = std::getenv("PATH")) before_ = before;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~path_setting() {
    if (before_) {
      ::setenv("PATH", before_->c_str(), 1);
    } else {
      ::unsetenv("PATH");
    }
  }
  // A copy would put PATH back a second time, when it ends itself.
  path_setting(const path_setting&) = delete;
  path_setting& operator=(const path_setting&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(StartedProgram, IsFoundAsTheShellFindsIt) {
  const fs::path folder =
      fs::temp_directory_path() / ("morvane-path-" + std::to_string(::getpid()));
  fs::create_directories(folder / "empty");
  fs::create_directories(folder / "suite");
  fs::create_directories(folder / "other");
  std::ofstream(folder / "suite" / "mvstart") << "#!/bin/sh\n";
  // A file made by ofstream has no execute permission, which the search asks for.
  fs::permissions(folder / "suite" / "mvstart", fs::perms::owner_all);
  // Not executable: the shell passes it over.
  std::ofstream(folder / "other" / "mvstart") << "#!/bin/sh\n";
  {
    // The match stands last, so the search has to get past a folder without the file and one with
    // an unusable file.
    const path_setting path((folder / "empty").string() + ":" + (folder / "other").string() + ":" +
                            (folder / "suite").string());
    EXPECT_EQ(started_program("mvstart"), folder / "suite" / "mvstart");
    EXPECT_EQ(started_program((folder / "other" / "mvstart").c_str()), folder / "other" / "mvstart")
        << "a path is taken as given";
    // A slash rules out the search: the name is joined to the current folder, whether or not the
    // file exists.
    EXPECT_EQ(started_program("suite/mvstart"), fs::current_path() / "suite/mvstart");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace morvane
