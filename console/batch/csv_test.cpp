// The comma-separated records read back as written, and every bad record an error that names its
// fault and leaves the records after it whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "csv_line.h"
#include "csv_reader.h"
#include "header_columns.h"

namespace morvane::batch {
namespace {

// The text handed over `step` bytes at a time, so that records cross the reads.
byte_source text_source(std::string text, std::size_t step) {
  // The position lives in the mutable lambda, so each call goes on where the last one stopped.
  return [text = std::move(text), step, at = std::size_t{0}](char* into, std::size_t room) mutable {
    // Once the text is used up the count is 0, which the reader takes as the end of the input.
    const std::size_t count = std::min({room, step, text.size() - at});
    std::memcpy(into, text.data() + at, count);
    at += count;
    return static_cast<std::ptrdiff_t>(count);
  };
}

std::vector<csv_record> records_of(const std::string& text, std::size_t step = 7,
                                   std::size_t longest = longest_record) {
  csv_reader reader(text_source(text, step), longest);
  std::vector<csv_record> records;
  while (std::optional<csv_record> record = reader.next()) records.push_back(std::move(*record));
  return records;
}

TEST(CsvReader, ReadsBackWhatIsWrittenWithQuotesAndEitherLineEnd) {
  // The cells cover quotes, a comma, both line ends inside a cell, characters of two bytes and a
  // row of empty cells.
  const std::vector<std::vector<std::string>> table{
      {"name", "say \"hi\"", "a,b", ""},
      {"line\nbreak", "cr\r\nlf", "", "\xC3\xA9t\xC3\xA9"},
      {"", "", "", ""},
  };
  std::string text;
  for (const auto& cells : table) text += csv_line(cells);
  for (const bool crlf : {false, true}) {
    std::string input = text;
    // Only the record ends become CR LF; the line ends inside quoted cells stay as written.
    if (crlf) {
      // Only the first record's end is changed: csv_line ends it with a line feed, which is taken
      // off and replaced by CR LF. The other two keep theirs, so one input mixes both kinds.
      input = csv_line(table[0]);
      input.pop_back();
      input.append("\r\n").append(csv_line(table[1])).append(csv_line(table[2]));
    }
    // One byte at a time puts doubled quotes and CR LF pairs across two reads; 4096 hands over the
    // whole text at once.
    for (const std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
      const std::vector<csv_record> records = records_of(input, step);
      ASSERT_EQ(records.size(), table.size()) << crlf << step;
      for (std::size_t row = 0; row < table.size(); ++row) {
        EXPECT_EQ(records[row].error, "") << row;
        EXPECT_EQ(records[row].cells, table[row]) << row;
        EXPECT_EQ(records[row].number, row);
      }
      // The offset counts the input's bytes, quotes and line ends included, not those of the
      // parsed cells.
      EXPECT_EQ(records.back().end_offset, input.size());
    }
  }
}

TEST(CsvReader, TakesALastLineWithoutItsEndAndABomBeforeTheHeader) {
  const std::vector<csv_record> records = records_of(
      "\xEF\xBB\xBF"
      "a,b\r\n1,\"2\"");
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].cells, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(records[1].cells, (std::vector<std::string>{"1", "2"}));
  // An empty input gives no record at all, unlike an empty line, which gives one with an empty
  // cell.
  EXPECT_TRUE(records_of("").empty());
}

struct bad_record {
  std::string text;
  std::string error;
};

// Each bad text stands between a good header and a good row, so a reader that stops too early or
// too late changes the record count or spoils the last row.
TEST(CsvReader, ABadRecordIsAnErrorAndTheNextRecordIsReadWhole) {
  // E0 80 AF spells 0x2F in three bytes where one is enough, and ED A0 80 spells the surrogate
  // 0xD800. The twenty commas stay under 32 bytes, so the cell limit refuses them. In the last two
  // rows byte 33 is a quote: first one that closes the cell, then the first of a doubled pair,
  // after which the cell runs on over "fake".
  const std::vector<bad_record> table{
      {"a\"b,c\n", "a quote stands inside a cell that does not start with one"},
      {"\"a\"b,c\n", "text follows a closing quote"},
      {"a\rb\n", "a carriage return is not followed by a line feed"},
      {"ok,\xFF\n", "cell 2 is not UTF-8: a stray byte at byte 1"},
      {"\xC3\n", "cell 1 is not UTF-8: a character cut short at byte 1"},
      {"\xE0\x80\xAF\n", "cell 1 is not UTF-8: a character written wrongly at byte 1"},
      {"\xED\xA0\x80\n", "cell 1 is not UTF-8: a character written wrongly at byte 1"},
      {std::string(40, 'x') + "\n", "the row is over 32 bytes"},
      {std::string(20, ',') + "\n", "the row is over 16 cells"},
      // Over the limit inside quotes: the line feeds and doubled quotes there are the cell's.
      {std::string("\"").append(40, 'x').append("\nfake,row\n\"\"\n\",x\n"),
       "the row is over 32 bytes"},
      {std::string("a,\"").append(29, 'x').append("\"\n"), "the row is over 32 bytes"},
      {std::string("\"").append(31, 'x').append("\"\"\nfake\n\"\n"), "the row is over 32 bytes"},
  };
  for (const bad_record& bad : table) {
    // A longest record of 32 bytes also sets the cell limit: 32 / 64 is 0, so the floor of 16
    // holds.
    const std::vector<csv_record> records = records_of("h\n" + bad.text + "next,row\n", 5, 32);
    ASSERT_EQ(records.size(), 3U) << bad.text;
    EXPECT_EQ(records[1].error, bad.error) << bad.text;
    EXPECT_EQ(records[2].error, "") << bad.text;
    EXPECT_EQ(records[2].cells, (std::vector<std::string>{"next", "row"})) << bad.text;
  }
  // The open quote takes in the line feeds and the line "1" up to the end of the input, so two
  // records come out, not three.
  const std::vector<csv_record> unclosed = records_of("h\n\"never closed,\n1\n");
  ASSERT_EQ(unclosed.size(), 2U);
  EXPECT_EQ(unclosed[1].error, "a quote is not closed");
}

// The first call gives "a", a line feed and "b"; the second fails in the middle of the second
// record.
TEST(CsvReader, AFailedReadEndsWithAnErrorRecord) {
  int calls = 0;
  csv_reader reader([&calls](char* into, std::size_t) -> std::ptrdiff_t {
    if (calls++ > 0) {
      errno = EIO;
      return -1;
    }
    std::memcpy(into, "a\nb", 3);
    return 3;
  });
  // Three bytes are enough for the byte order mark check, so the header is read whole before the
  // failing call is made.
  EXPECT_EQ(reader.next()->error, "");
  const std::optional<csv_record> cut = reader.next();
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->error, std::string("the input cannot be read: ") + std::strerror(EIO));
  // The failure was handed out with the record before, so now the input is simply over.
  EXPECT_FALSE(reader.next());
}

struct header_case {
  std::vector<std::string> header;
  std::string error;
};

TEST(HeaderColumns, EachColumnIsAKnownNameOnceAndAnUnknownOneGetsTheNearest) {
  static constexpr std::string_view known[] = {"filing_status", "wages", "spouse_wages"};
  // In the message for the very long name, the escape byte becomes four printable characters. With
  // "[2J", 54 letters and the three dots, the name shown is 64 characters long.
  const std::vector<header_case> table{
      {{"wages", "filing_status"}, ""},
      {{"wages", "wagez"}, "column 2 'wagez' is not an answer's name; the nearest is 'wages'"},
      {{"spouse_wage"},
       "column 1 'spouse_wage' is not an answer's name; the nearest is "
       "'spouse_wages'"},
      {{"wages", "filing_status", "wages"},
       "column 3 'wages' names an answer already given a column"},
      // Far longer than any known name: no nearest, and shown printable and cut.
      {{"wages", "\x1b[2J" + std::string(1 << 20, 'w')},
       "column 2 '\\x1b[2J" + std::string(54, 'w') + "...' is not an answer's name"},
      {{"wages\x01"}, "column 1 'wages\\x01' is not an answer's name; the nearest is 'wages'"},
  };
  for (const header_case& given : table) {
    const header_columns columns = columns_of_header(given.header, known);
    EXPECT_EQ(columns.error, given.error);
    if (given.error.empty()) {
      // The names come in the header's order, not in that of the known list, where filing_status
      // stands first.
      EXPECT_EQ(columns.names, (std::vector<std::string_view>{"wages", "filing_status"}));
    }
  }
}

}  // namespace
}  // namespace morvane::batch
