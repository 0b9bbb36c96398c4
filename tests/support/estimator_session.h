// Test helper: MVWITHLD on the in-memory console, over the frame the startup program draws, with
// its files in a scratch folder and its printer the standard printer file there.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "files.h"
#include "frame.h"
#include "income_source.h"
#include "memory_console.h"
#include "program_run.h"
#include "screen_fixture.h"
#include "withholding_script.h"
#include "withholding_start.h"

namespace morvane::testing {

struct estimator_session : program_run {
  scratch_directory folder;
  files disk{folder.path(), printer_setting::parse("")};

  estimator_session() { draw_frame(screen); }

  void write_goal_file(std::string_view text) {
    std::ofstream(folder.path() / std::string(goal_file_name), std::ios::binary) << text;
  }
  void answer(std::initializer_list<std::string_view> lines) { answers(lines); }
  // Runs the estimator, or some of its steps; none of them stops with the error report.
  void run(const std::function<void()>& steps) {
    const program_end end = run_steps(steps);
    EXPECT_NE(end.way, program_end::how::stopped) << end_text(end);
  }
  void run() {
    run([this] { withhold::run_withholding_estimator(screen, disk); });
  }
  std::string printed() const { return folder.read(std::string(standard_printer_file)); }
  // The text from a column to column 78.
  std::string rest_of_row(int row, int column) const {
    return screen.text_at(row, column, 79 - column);
  }
};

// One source as its answers would describe it, its choices numbered as answered.
inline withhold::income_source source_values(int pay_period, int marital_choice, amount exemptions,
                                             amount total_pay, amount extra_tax = 0,
                                             amount period_count = 1) {
  return {.name = "ACME TOOL",
          .criteria = {.period = static_cast<rules::pay_period>(pay_period),
                       .marital = static_cast<rules::marital_choice>(marital_choice),
                       .exemptions = exemptions,
                       .total_pay = total_pay,
                       .extra_requested = extra_tax,
                       .period_count = period_count}};
}

}  // namespace morvane::testing
