/*
 * Checks that the record of amounts and the file that stores it agree on one order of fields. The
 * tests walk summary_fields, a table of pointers to members, so a field's number is its index
 * there plus one. Writing and reading come as lists of steps that a test can look at before it
 * runs them. The steps fill or save a record through a files object on a scratch directory, so
 * folder, files object and record are declared before the steps and outlive them. Steps run in
 * list order, since a read needs the open before it.
 */
#include "summary_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "errors.h"
#include "files.h"
#include "joined.h"
#include "number.h"
#include "screen_fixture.h"

namespace morvane {
namespace {

// Every field a different value, with cents, a loss and an overpayment among them.
summary_record distinct_record() {
  summary_record record;
  for (int number = 1; number <= summary_field_count; ++number) {
    // Field 1 becomes 1000.25 and field 59 becomes 59000.25. A quarter is exact in binary and
    // these amounts need at most seven digits, so the round trip through text can be compared for
    // equality.
    record.*summary_fields[number - 1] = static_cast<amount>(number) * 1000.0f + 0.25f;
  }
  // Set after the loop, which would overwrite them. They stay different from each other and from
  // the loop's values, so two swapped fields cannot compare equal.
  record.business_income = -1500.5f;
  record.care_credit_rate = 0.2f;
  record.goal_tax = -1234.56f;
  return record;
}

// Runs the steps in list order. A step that throws ends the loop, so the steps after it, the close
// among them, are not run.
void run_all(const record_steps& steps) {
  for (const record_step& step : steps) step.run();
}

// Collects what each step is without running it, so the sequence can be checked before the file is
// touched.
std::vector<file_step::kind> kinds_of(const record_steps& steps) {
  std::vector<file_step::kind> kinds;
  for (const record_step& step : steps) kinds.push_back(step.what);
  return kinds;
}

TEST(SummaryRecord, EveryMemberHasOnePlaceInTheFileOrder) {
  // Each place written once with its number: every member of the record must hold a different one.
  summary_record numbered;
  for (int number = 1; number <= summary_field_count; ++number) {
    // If two places named the same member, the later number would overwrite the earlier one, which
    // would then be missing from the sorted values below.
    numbered.*summary_fields[number - 1] = static_cast<amount>(number);
  }
  std::array<amount, summary_field_count> members{};
  // An amount added to the record without a place in summary_fields changes the record's size and
  // stops the compile here. Equal sizes also let the copy below treat the record as a plain array
  // of amounts.
  static_assert(sizeof numbered == sizeof members);
  std::memcpy(members.data(), &numbered, sizeof numbered);
  // The order in which the members are declared may differ from the file order, so the values are
  // sorted before they are compared with 1, 2, 3 and so on.
  std::sort(members.begin(), members.end());
  for (int number = 1; number <= summary_field_count; ++number) {
    EXPECT_EQ(members[number - 1], static_cast<amount>(number));
  }
  // The check above would still pass with two fields swapped, and so would a round trip, so some
  // names are pinned to their numbers. Fields 9 and 10 stand on either side of the first line end,
  // and field 53 closes the first read.
  EXPECT_EQ(summary_field_number(&summary_record::filing_status), 1);
  EXPECT_EQ(summary_field_number(&summary_record::standard_deduction), 9);
  EXPECT_EQ(summary_field_number(&summary_record::wages), 10);
  EXPECT_EQ(summary_field_number(&summary_record::taxable_social_security), 24);
  EXPECT_EQ(summary_field_number(&summary_record::moving_expenses), 39);
  EXPECT_EQ(summary_field_number(&summary_record::care_credit_rate), 42);
  EXPECT_EQ(summary_field_number(&summary_record::tax_withheld), 53);
  EXPECT_EQ(summary_field_number(&summary_record::exemptions_total), 58);
  EXPECT_EQ(summary_field_number(&summary_record::goal_tax), 59);
}

TEST(SummaryRecord, WrittenInSixLinesAndReadBackFieldForField) {
  testing::scratch_directory folder;
  files disk(folder.path(), printer_setting::parse(""));
  const summary_record written = distinct_record();
  const record_steps writing = summary_writing_steps(disk, 2, written);
  using kind = file_step::kind;
  EXPECT_EQ(kinds_of(writing), (std::vector{kind::open, kind::write, kind::write, kind::write,
                                            kind::write, kind::write, kind::write, kind::close}));
  // The close has to run before the file is read as text and opened again below.
  run_all(writing);

  // Lines of 9, 10, 10, 10, 10 and 10 values, each closed by a carriage return and line feed.
  std::string expected;
  // Runs on through all 59 fields while place starts again on each line: the first line holds
  // fields 1 to 9, the second 10 to 19 and the last 50 to 59.
  int next = 0;
  for (const int count : {9, 10, 10, 10, 10, 10}) {
    for (int place = 0; place < count; ++place, ++next) {
      expected += joined(place > 0 ? "," : "", value_text(written.*summary_fields[next]));
    }
    expected += "\r\n";
  }
  const std::string text = folder.read(std::string(summary_file_name));
  EXPECT_EQ(text, expected);
  // The expected text is itself built with value_text, so a mistake in that function would show on
  // both sides. These literals check the first two fields and the last without it.
  EXPECT_TRUE(text.starts_with("1000.25,2000.25,")) << text;
  EXPECT_TRUE(text.ends_with(",-1234.56\r\n")) << text;

  summary_record read;
  const record_steps reading = summary_reading_steps(disk, 1, read);
  // Two reads take what six writes stored, because a read counts values and not lines. The first
  // ends inside the sixth line, after its fourth value, field 53.
  EXPECT_EQ(kinds_of(reading), (std::vector{kind::open, kind::read, kind::read, kind::close}));
  run_all(reading);
  for (int number = 1; number <= summary_field_count; ++number) {
    EXPECT_EQ(read.*summary_fields[number - 1], written.*summary_fields[number - 1])
        << "field " << number;
  }
}

// The reader finds the values by their order, whatever lines they stand on.
TEST(SummaryRecord, ReadInFileOrderWhateverTheLineBreaks) {
  std::string one_line;
  std::string one_a_line;
  for (int number = 1; number <= summary_field_count; ++number) {
    // Gives "1,2,3" and so on with no line end, which is added where the two contents are listed.
    // The other text puts a line end after each value and uses no commas.
    one_line += joined(number > 1 ? "," : "", std::to_string(number));
    one_a_line += std::to_string(number) + "\r\n";
  }
  for (const std::string& content : {one_line + "\r\n", one_a_line}) {
    // A new directory for each content, so the second pass does not find the first one's file.
    testing::scratch_directory folder;
    // Binary mode keeps each carriage return and line feed as given. The stream is a temporary, so
    // it is closed, and its text written out, at the end of this statement, before the file is
    // opened for reading.
    std::ofstream(folder.path() / std::string(summary_file_name), std::ios::binary) << content;
    files disk(folder.path(), printer_setting::parse(""));
    summary_record read;
    run_all(summary_reading_steps(disk, 1, read));
    for (int number = 1; number <= summary_field_count; ++number) {
      EXPECT_EQ(read.*summary_fields[number - 1], static_cast<amount>(number))
          << "field " << number;
    }
  }
}

// Fields 1 to 53 are one read and 54 to 59 the next: a file that ends after field 53 fails at
// the second read only.
TEST(SummaryRecord, TheFirstReadTakesFiftyThreeValues) {
  testing::scratch_directory folder;
  std::string content;
  for (int number = 1; number <= 53; ++number) content += std::to_string(number) + "\r\n";
  std::ofstream(folder.path() / std::string(summary_file_name), std::ios::binary) << content;
  files disk(folder.path(), printer_setting::parse(""));
  summary_record read;
  const record_steps reading = summary_reading_steps(disk, 1, read);
  // Step 0 opens the file, step 1 reads fields 1 to 53 and step 2 reads the rest. They are run one
  // by one so that a failure in the first two cannot pass for the one expected from the third.
  reading[0].run();
  reading[1].run();
  EXPECT_EQ(read.tax_withheld, 53);
  EXPECT_THROW(reading[2].run(), file_failure);
}

}  // namespace
}  // namespace morvane
