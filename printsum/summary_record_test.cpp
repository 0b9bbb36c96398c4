/*
 * Checks that the record's members, the numbered table summary_fields and the written text agree
 * with one another. One test fills a record through the table and examines its raw memory. The
 * other writes a record, checks the layout of mvest.tmp, then reads that same file into a fresh
 * record and compares field by field.
 */
#include "summary_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>

#include "print_fixture.h"

namespace morvane {
namespace {

// Every field a different value, with cents, a loss and an overpayment among them.
summary_record distinct_record() {
  summary_record record;
  for (int number = 1; number <= summary_field_count; ++number) {
    record.*summary_fields[number - 1] = static_cast<amount>(number) * 1000.0f + 0.25f;
  }
  // These assignments have to follow the loop, which would otherwise overwrite them: field 59,
  // goal_tax, would be 59000.25.
  record.business_income = -1500.5f;
  record.care_credit_rate = 0.2f;
  record.goal_tax = -1234.56f;
  return record;
}

TEST(SummaryRecord, EveryMemberHasOnePlaceInTheFileOrder) {
  // Each place written once with its number: every member of the record must hold a different one.
  summary_record numbered;
  for (int number = 1; number <= summary_field_count; ++number) {
    numbered.*summary_fields[number - 1] = static_cast<amount>(number);
  }
  std::array<amount, summary_field_count> members{};
  // The byte copy relies on the record being exactly summary_field_count amounts with no padding.
  // Sorting then removes the declaration order, so a number missing from the result means the
  // table lists some member twice.
  std::memcpy(members.data(), &numbered, sizeof numbered);
  std::sort(members.begin(), members.end());
  for (int number = 1; number <= summary_field_count; ++number) {
    EXPECT_EQ(members[number - 1], static_cast<amount>(number));
  }
  EXPECT_EQ(summary_field_number(&summary_record::filing_status), 1);
  EXPECT_EQ(summary_field_number(&summary_record::wages), 10);
  EXPECT_EQ(summary_field_number(&summary_record::care_credit_rate), 42);
  EXPECT_EQ(summary_field_number(&summary_record::tax_withheld), 53);
  EXPECT_EQ(summary_field_number(&summary_record::exemptions_total), 58);
  EXPECT_EQ(summary_field_number(&summary_record::goal_tax), 59);
}

TEST(SummaryRecord, WrittenInSixLinesAndReadBackFieldForField) {
  testing::print_run run;
  const summary_record written = distinct_record();
  run.write_summary(written);

  std::istringstream file(run.folder.read("mvest.tmp"));
  std::vector<int> values_per_line;
  std::string line;
  while (std::getline(file, line)) {
    // getline removes only the line feed, so the carriage return is still at the end.
    ASSERT_TRUE(line.ends_with('\r')) << line;
    values_per_line.push_back(static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1);
  }
  EXPECT_EQ(values_per_line, (std::vector<int>{9, 10, 10, 10, 10, 10}));
  EXPECT_TRUE(run.folder.read("mvest.tmp").starts_with("1000.25,2000.25,"));
  EXPECT_TRUE(run.folder.read("mvest.tmp").ends_with(",-1234.56\r\n"));

  // Read as MVPRINT reads it: 53 values, then 6.
  files reader(run.folder.path());
  summary_record read;
  reader.open_file(summary_file_name, file_mode::input, 1);
  // The first five lines hold 49 values, so this read stops after the fourth value of the sixth
  // line and the next one must continue within that line.
  reader.read_values(1, summary_targets(read, 1, 53));
  reader.read_values(1, summary_targets(read, 54, 6));
  reader.close_file(1);
  for (int number = 1; number <= summary_field_count; ++number) {
    EXPECT_EQ(read.*summary_fields[number - 1], written.*summary_fields[number - 1])
        << "field " << number;
  }
}

}  // namespace
}  // namespace morvane
