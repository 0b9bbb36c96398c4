// Running one section of an estimate on the in-memory console with scripted answers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "estimate_values.h"
#include "picture.h"
#include "program_run.h"
#include "summary_panel.h"

namespace morvane::testing {

struct section_run : program_run {
  income::estimate_values estimate;

  // Runs a section, or several, on the estimate; none of them hands over or stops.
  template <typename Section>
  void run(Section section) {
    const program_end end = run_steps([&] { section(screen, estimate); });
    EXPECT_TRUE(ended || waiting) << "the section " << end_text(end);
  }
};

// An amount as the summary panel shows it.
inline std::string panel_amount(amount value) {
  return format_picture(income::amount_picture, {value});
}

}  // namespace morvane::testing
