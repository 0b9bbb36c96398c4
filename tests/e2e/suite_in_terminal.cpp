/*
 * Makes a temporary directory for each test, starts programs in it as pseudo-terminal sessions,
 * and polls for, reads and splits the files they write. SetUp has to succeed before a session
 * starts, since scratch_ becomes its working directory.
 */
#include "suite_in_terminal.h"

#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "clock.h"

namespace morvane::e2e {

namespace fs = std::filesystem;

void wait_for_file(const fs::path& path) {
  const auto give_up = std::chrono::steady_clock::now() + failure_guard;
  while (!fs::exists(path)) {
    if (std::chrono::steady_clock::now() > give_up) {
      throw std::runtime_error(path.string() + " did not appear within the guard time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

fs::path suite_without_a_guide(const fs::path& scratch) {
  const fs::path suite = scratch / "suite";
  fs::create_directory(suite);
  for (const char* program : {"mvstart", "mvmenu"}) {
    // Throws if the copy already exists, so call this once per scratch directory.
    fs::copy_file(built_programs / program, suite / program);
  }
  return suite;
}

std::string file_contents(const fs::path& path) {
  // A file that cannot be opened reads as an empty string, just like an empty one.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> printed_lines(const std::string& page) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\r\nb\r\n\f" gives "a", "b" and "\f"; an empty page still gives one empty line.
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(page.substr(start, end - start));
  }
  lines.push_back(page.substr(start));
  return lines;
}

std::string date_today() {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  ::gmtime_r(&now, &today);
  return date_text(today);
}

void SuiteInTerminal::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "morvane-e2e-XXXXXX").string();
  // mkdtemp fills in the X's in place; on failure scratch_ stays empty and TearDown removes
  // nothing.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  scratch_ = pattern;
}

void SuiteInTerminal::TearDown() {
  std::error_code ignored;
  fs::remove_all(scratch_, ignored);
}

std::unique_ptr<pty_session> SuiteInTerminal::start(session_options options) {
  if (options.program.empty()) options.program = built_programs / "mvstart";
  // Replaces any directory the caller set.
  options.directory = scratch_;
  return std::make_unique<pty_session>(options);
}

std::unique_ptr<pty_session> SuiteInTerminal::start_at_main_menu(session_options options) {
  auto session = start(std::move(options));
  session->wait_for_key_wait();
  session->send("\r");
  // Returns once the menu reads keys, so the caller can send immediately.
  session->wait_for_key_wait();
  return session;
}

}  // namespace morvane::e2e
