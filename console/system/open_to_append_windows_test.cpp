#include <gtest/gtest.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "open_to_append.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void put(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

class OpenToAppend : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A folder of each test's own: ctest runs the tests in parallel processes.
  const fs::path folder_ =
      fs::temp_directory_path() / (std::string("morvane-append-") +
                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path path_ = folder_ / "MVUSE.log";
};

// Bytes as given (no line end made CR LF), at the end of what was there.
TEST_F(OpenToAppend, AppendsTheBytesAsGivenAtTheEnd) {
  for (const std::string before : {"", "earlier\n"}) {
    SCOPED_TRACE(before);
    fs::remove(path_);
    if (!before.empty()) put(path_, before);
    const append_opening opening = open_to_append(path_, append_target::file);
    ASSERT_GE(opening.descriptor, 0) << opening.os_error;
    EXPECT_EQ(::_write(opening.descriptor, "added\n", 6), 6);
    ::_close(opening.descriptor);
    EXPECT_EQ(contents(path_), before + "added\n");
  }
}

TEST_F(OpenToAppend, RefusesALinkInTheFilesPlace) {
  const fs::path victim = folder_ / "victim";
  put(victim, "victim\n");
  // The C++ library makes no links on Windows; the system may refuse one to a plain user, and
  // Wine says it made one when it did not.
  ::CreateSymbolicLinkW(path_.wstring().c_str(), victim.wstring().c_str(),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  const DWORD found = ::GetFileAttributesW(path_.wstring().c_str());
  if (found == INVALID_FILE_ATTRIBUTES || (found & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    GTEST_SKIP() << "this system makes no links here";
  }
  const append_opening opening = open_to_append(path_, append_target::file);
  EXPECT_LT(opening.descriptor, 0);
  EXPECT_TRUE(opening.link_in_place);
  EXPECT_EQ(contents(victim), "victim\n");
}

TEST_F(OpenToAppend, ADeviceIsNeverCreated) {
  const append_opening opening = open_to_append(folder_ / "missing.prn", append_target::device);
  EXPECT_LT(opening.descriptor, 0);
  EXPECT_EQ(opening.os_error, ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(fs::exists(folder_ / "missing.prn"));
}

}  // namespace
}  // namespace morvane
