/*
 * Asks the filing questions, stores the answers in the estimate and shows them on the summary
 * panel together with the standard deduction and exemptions worked out from them. The filing
 * status must come first: it sets the size of the allowances and chooses which allowance,
 * dependents and pension questions are asked. The number typed for it is kept as an amount and
 * converted again at each use, so there is no second copy to keep in step.
 */
#include "filing_section.h"

#include <span>
#include <string>

#include "exemptions.h"
#include "filing_questions.h"
#include "filing_status.h"
#include "joined.h"
#include "law_1987.h"
#include "layout.h"
#include "number.h"
#include "standard_deduction.h"
#include "summary_panel.h"

namespace morvane::income {

namespace {

rules::filing_status status_of(const filing_values& filing) {
  return rules::filing_status_of(filing.filing_status);
}

amount ask_filing_status(console& screen) {
  return amount_answer(question_step(screen, filing_status_question));
}

// The two rules differ only for answers that are neither yes nor no: spelled_yes rejects them, the
// other accepts them.
bool counts_as_yes(yes_rule rule, const std::string& answer) {
  return rule == yes_rule::spelled_yes ? is_yes_answer(answer) : !is_no_answer(answer);
}

void ask_allowances(console& screen, filing_values& filing) {
  const amount allowance = rules::age_or_blindness_allowance(status_of(filing));
  using questions = std::span<const allowance_question>;
  // The tables have four and two rows and so different types; the span gives both branches one
  // type.
  const questions asked = rules::is_joint(status_of(filing)) ? questions(joint_allowance_questions)
                                                             : questions(other_allowance_questions);
  for (const allowance_question& each : asked) {
    if (counts_as_yes(each.counts_as_yes, question_step(screen, each.asked))) {
      // A no writes nothing, so the field keeps its value; this relies on the run having zeroed it
      // beforehand.
      filing.*each.allowance = allowance;
    }
  }
}

amount ask_dependents(console& screen, const filing_values& filing) {
  return amount_answer(question_step(screen, rules::is_joint(status_of(filing))
                                                 ? joint_dependents_question
                                                 : other_dependents_question));
}

// The status word, and the column where the exemptions text follows it.
struct status_text {
  std::string_view word;
  int exemptions_column;
};

// Each column is 50 plus the length of the word, for example 6 letters of Single give 56 and 14
// characters of Head Household give 64. A changed word needs its column changed too.
status_text status_text_of(rules::filing_status status) {
  switch (status) {
    case rules::filing_status::single:
      return {"Single", 56};
    case rules::filing_status::married_joint:
      return {"Married", 57};
    case rules::filing_status::head_of_household:
      return {"Head Household", 64};
    case rules::filing_status::married_separate:
      return {"Separate", 58};
    case rules::filing_status::qualifying_widow:
      return {"Widow(er)", 59};
    case rules::filing_status::unlisted:
      break;
  }
  return {"", 59};
}

void draw_filing_panel(console& screen, const filing_values& filing) {
  clear_span(screen, {6, 10, 60});
  draw_summary_panel(screen);
  screen.show_at(panel_row::pension_plan, panel_text_column,
                 filing.pension_covered == 1 ? "Company Pension Plan" : "No Company Pension Plan");
  const status_text status = status_text_of(status_of(filing));
  screen.show_at(panel_row::filing_status, panel_text_column, status.word);
  const std::string exemptions = joined(',', number_text(filing.dependents),
                                        filing.dependents == 1 ? "exemption" : "exemptions");
  // A long count after a long status word would run onto the frame: it stops inside it.
  const auto room = static_cast<std::size_t>(last_inner_column - status.exemptions_column + 1);
  screen.show_at(panel_row::filing_status, status.exemptions_column,
                 std::string_view(exemptions).substr(0, room));
  show_panel_criterion(screen, panel_row::each_exemption, rules::exemption_amount);
}

// Copies the base and extra parts along with the result. Allowances that were not asked about go
// in as 0.
void work_out_standard_deduction(filing_values& filing) {
  const rules::standard_deduction found = rules::standard_deduction_of(
      status_of(filing), {filing.special_allowance_1, filing.special_allowance_2,
                          filing.special_allowance_3, filing.special_allowance_4});
  filing.special_allowance_total = found.special_allowance_total;
  filing.standard_base = found.base;
  filing.standard_extra = found.extra;
  filing.standard_deduction = found.deduction;
}

}  // namespace

void ask_filing_section(console& screen, estimate_values& estimate) {
  filing_values& filing = estimate.filing;
  screen.show_at(6, 17, "First to gather some basic filing information.");
  filing.filing_status = ask_filing_status(screen);
  ask_allowances(screen, filing);
  filing.dependents = ask_dependents(screen, filing);
  const rules::filing_status status = status_of(filing);
  // Wider than the joint test used for the other questions: a separate return still has a spouse
  // whose plan matters.
  const bool couple = rules::is_joint(status) || status == rules::filing_status::married_separate;
  const std::string pension_answer =
      question_step(screen, couple ? couple_pension_question : pension_question);
  filing.pension_covered = is_yes_answer(pension_answer) ? 1.0f : 0.0f;
  // Reads the status, dependents and pension answer, so all three must be stored by now. It also
  // has to come before the amounts below, which are written into the rows of the panel.
  draw_filing_panel(screen, filing);

  work_out_standard_deduction(filing);
  show_panel_amount(screen, panel_row::standard_deduction, filing.standard_deduction);
  // At $1900 for each exemption, a count of 3 gives 5700.
  filing.exemptions_total = rules::exemptions_total_of(filing.dependents);
  show_panel_amount(screen, panel_row::exemptions, filing.exemptions_total);
}

}  // namespace morvane::income
