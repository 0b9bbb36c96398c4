/*
 * Runs the filing interview from the first question to the finished summary panel. The filing
 * status is asked first because it decides which allowance questions follow and how the dependents
 * and pension questions are worded. Each answer goes straight into the caller's answers; once the
 * last is in, the estimate is computed from them and its filing part supplies the panel's texts
 * and amounts.
 */
#include "filing_section.h"

#include <span>
#include <string>

#include "estimate.h"
#include "exemptions.h"
#include "filing_questions.h"
#include "filing_status.h"
#include "joined.h"
#include "law_1987.h"
#include "layout.h"
#include "number.h"
#include "questions_reached.h"
#include "summary_panel.h"

namespace morvane::income {

namespace {

// For "x", which is neither a spelled yes nor a spelled no, the first rule gives false and the
// second true.
bool counts_as_yes(yes_rule rule, const std::string& answer) {
  return rule == yes_rule::spelled_yes ? is_yes_answer(answer) : !is_no_answer(answer);
}

// Writes only the fields named by the chosen table, so on a return without spouse questions the
// spouse's fields keep the values they had.
void ask_allowances(console& screen, rules::filing_answers& filing, rules::filing_status status) {
  using questions = std::span<const allowance_question>;
  // The arrays have different sizes and so different types; converting both to a span gives the
  // conditional one common type.
  const questions asked = rules::spouse_questions_reached(status)
                              ? questions(joint_allowance_questions)
                              : questions(other_allowance_questions);
  for (const allowance_question& each : asked) {
    filing.*each.answer = counts_as_yes(each.counts_as_yes, question_step(screen, each.asked));
  }
}

// The status word, and the column where the exemptions text follows it.
struct status_text {
  std::string_view word;
  // The panel text starts at column 50, so this is 50 plus the length of the word: "Married" has 7
  // letters and gives 57. A changed word needs a changed column.
  int exemptions_column;
};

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
  // A status such as 2.5 gets no word, and the exemptions text starts at column 59 after nine
  // blanks.
  return {"", 59};
}

void draw_filing_panel(console& screen, const rules::filing_result& filing) {
  // Must come before the panel is drawn, since row 6 then holds panel texts that this span,
  // columns 10 to 69, would wipe.
  clear_span(screen, {6, 10, 60});
  draw_summary_panel(screen);
  screen.show_at(panel_row::pension_plan, panel_text_column,
                 filing.pension_covered ? "Company Pension Plan" : "No Company Pension Plan");
  const status_text status = status_text_of(filing.status);
  screen.show_at(panel_row::filing_status, panel_text_column, status.word);
  const std::string exemptions = joined(',', number_text(filing.dependents),
                                        filing.dependents == 1 ? "exemption" : "exemptions");
  // A long count after a long status word would run onto the frame: it stops inside it.
  const auto room = static_cast<std::size_t>(last_inner_column - status.exemptions_column + 1);
  // After "Head Household" there are 78 - 64 + 1 = 15 columns, so ", 100 exemptions" loses its
  // final s.
  screen.show_at(panel_row::filing_status, status.exemptions_column,
                 std::string_view(exemptions).substr(0, room));
  show_panel_criterion(screen, panel_row::each_exemption, rules::exemption_amount);
}

}  // namespace

void ask_filing_section(console& screen, rules::estimate_answers& answers) {
  rules::filing_answers& filing = answers.filing;
  screen.show_at(6, 17, "First to gather some basic filing information.");
  filing.filing_status = amount_answer(question_step(screen, filing_status_question));
  const rules::filing_status status = rules::filing_status_of(filing.filing_status);
  ask_allowances(screen, filing, status);
  // The wording of these two differs for a married couple.
  filing.dependents = amount_answer(question_step(
      screen, rules::is_joint(status) ? joint_dependents_question : other_dependents_question));
  // Wider than the joint test used for the dependents: status 4 gets the couple's pension question
  // but the other dependents help.
  const bool couple = rules::is_joint(status) || status == rules::filing_status::married_separate;
  filing.pension_covered =
      is_yes_answer(question_step(screen, couple ? couple_pension_question : pension_question));
  // Computed only after the last answer is stored, because the deduction and exemptions depend on
  // the answers above.
  const rules::filing_result found = rules::estimate_of(answers).filing;
  draw_filing_panel(screen, found);
  show_panel_amount(screen, panel_row::standard_deduction, found.standard_deduction);
  show_panel_amount(screen, panel_row::exemptions, found.exemptions_total);
}

}  // namespace morvane::income
