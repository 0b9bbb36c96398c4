#include "filing_section.h"

#include <string>

#include "filing_questions.h"
#include "joined.h"
#include "layout.h"
#include "number.h"
#include "summary_panel.h"

namespace morvane::income {

namespace {

constexpr amount exemption_amount = 1900;

bool is_joint(const filing_values& filing) {
  return filing.filing_status == 2;
}

amount ask_filing_status(console& screen) {
  return amount_answer(question_step(screen, filing_status_question));
}

bool counts_as_yes(yes_rule rule, const std::string& answer) {
  return rule == yes_rule::spelled_yes ? is_yes_answer(answer) : !is_no_answer(answer);
}

void ask_allowances(console& screen, filing_values& filing) {
  if (is_joint(filing)) {
    for (const allowance_question& each : joint_allowance_questions) {
      if (counts_as_yes(each.counts_as_yes, question_step(screen, each.asked)))
        filing.*each.allowance = 600;
    }
    return;
  }
  const bool married_rate = filing.filing_status == 5 || filing.filing_status == 4;
  const amount allowance = married_rate ? 600.0f : 750.0f;
  for (const allowance_question& each : other_allowance_questions) {
    if (counts_as_yes(each.counts_as_yes, question_step(screen, each.asked))) {
      filing.*each.allowance = allowance;
    }
  }
}

amount ask_dependents(console& screen, const filing_values& filing) {
  return amount_answer(question_step(
      screen, is_joint(filing) ? joint_dependents_question : other_dependents_question));
}

// The status word, and the column where the exemptions text follows it.
struct status_text {
  std::string_view word;
  int exemptions_column;
};

status_text status_text_of(amount filing_status) {
  if (filing_status == 1) return {"Single", 56};
  if (filing_status == 2) return {"Married", 57};
  if (filing_status == 3) return {"Head Household", 64};
  if (filing_status == 4) return {"Separate", 58};
  if (filing_status == 5) return {"Widow(er)", 59};
  return {"", 59};
}

void draw_filing_panel(console& screen, const filing_values& filing) {
  clear_span(screen, {6, 10, 60});
  draw_summary_panel(screen);
  screen.show_at(panel_row::pension_plan, panel_text_column,
                 filing.pension_covered == 1 ? "Company Pension Plan" : "No Company Pension Plan");
  const status_text status = status_text_of(filing.filing_status);
  screen.show_at(panel_row::filing_status, panel_text_column, status.word);
  const std::string exemptions = joined(',', number_text(filing.dependents),
                                        filing.dependents == 1 ? "exemption" : "exemptions");
  // A long count after a long status word would run onto the frame: it stops inside it.
  const auto room = static_cast<std::size_t>(last_inner_column - status.exemptions_column + 1);
  screen.show_at(panel_row::filing_status, status.exemptions_column,
                 std::string_view(exemptions).substr(0, room));
  show_panel_criterion(screen, panel_row::each_exemption, exemption_amount);
}

void work_out_standard_deduction(filing_values& filing) {
  const amount status = filing.filing_status;
  if (status == 2 || status == 5) {
    filing.standard_base = 3760;
  } else if (status == 4) {
    filing.standard_base = 1880;
  } else {
    filing.standard_base = 2540;
  }
  filing.special_allowance_total = filing.special_allowance_1 + filing.special_allowance_2 +
                                   filing.special_allowance_3 + filing.special_allowance_4;
  const amount total = filing.special_allowance_total;
  if (total <= 0) {
    filing.standard_extra = 0;
  } else if (status == 5 || status == 2) {
    filing.standard_base = 5600;
    if (total == 1200) filing.standard_extra = 600;
    if (total == 1800) filing.standard_extra = 1200;
    if (total == 2400) filing.standard_extra = 1800;
  } else if (status == 1) {
    filing.standard_base = 3750;
    if (total == 1500) filing.standard_extra = 750;
  } else if (status == 3) {
    filing.standard_base = 5150;
    if (total == 1500) filing.standard_extra = 750;
  } else {
    filing.standard_base = 3100;
    if (total == 1200) filing.standard_extra = 600;
  }
  filing.standard_deduction = filing.standard_base + filing.standard_extra;
}

}  // namespace

void ask_filing_section(console& screen, estimate_values& estimate) {
  filing_values& filing = estimate.filing;
  screen.show_at(6, 17, "First to gather some basic filing information.");
  filing.filing_status = ask_filing_status(screen);
  ask_allowances(screen, filing);
  filing.dependents = ask_dependents(screen, filing);
  const bool couple = filing.filing_status == 4 || filing.filing_status == 2;
  const std::string pension_answer =
      question_step(screen, couple ? couple_pension_question : pension_question);
  filing.pension_covered = is_yes_answer(pension_answer) ? 1.0f : 0.0f;
  draw_filing_panel(screen, filing);

  work_out_standard_deduction(filing);
  show_panel_amount(screen, panel_row::standard_deduction, filing.standard_deduction);
  filing.exemptions_total = filing.dependents * exemption_amount;
  show_panel_amount(screen, panel_row::exemptions, filing.exemptions_total);
}

}  // namespace morvane::income
