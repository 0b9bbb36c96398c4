// A file of answers is read and its results written as the bytes they are: a line end inside a
// quoted cell stays CR LF, and no byte, Ctrl-Z among them, ends the file early.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "answers_file.h"
#include "csv_line.h"

namespace morvane::batch {
namespace {

constexpr std::string_view names[] = {"first", "second"};

// What `run` writes on standard output, read back as bytes. The output starts in text mode, as
// a program's standard output does on a system that has one.
std::string standard_output_of(const std::function<void()>& run) {
  const std::string file = testing::TempDir() + "answers_output.csv";
  std::FILE* output = std::fopen(file.c_str(), "w");
  if (output == nullptr) return "cannot open " + file;
  std::fflush(stdout);
  const int saved = ::dup(1);
  ::dup2(::fileno(output), 1);
  run();
  std::fflush(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  std::fclose(output);
  std::ifstream written(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(written), {}};
  written.close();
  std::remove(file.c_str());
  return bytes;
}

// Each row's cells given back as its results.
answers_outcome echoed(std::span<const std::string_view>, std::span<const std::string> cells) {
  return {{cells.begin(), cells.end()}, {}, {}, {}};
}

TEST(AnswersFile, CellsComeThroughByteForByte) {
  const std::vector<std::vector<std::string>> rows{
      {"cr\r\nlf", "ctrl\x1az"},
      {"after", "\x1a"},
  };
  std::string input = "first,second\r\n";
  std::string expected = csv_line(names);
  for (const auto& cells : rows) {
    input += csv_line(cells);
    expected += csv_line(cells);
  }
  const std::string file = testing::TempDir() + "answers_bytes.csv";
  std::ofstream(file, std::ios::binary) << input;
  const answers_program program{"mvtest", names, names, "", echoed};

  int status = -1;
  const std::string output =
      standard_output_of([&] { status = run_answers_file(program, file, 2); });
  std::remove(file.c_str());

  EXPECT_EQ(status, 0);
  EXPECT_EQ(output, expected);
}

}  // namespace
}  // namespace morvane::batch
