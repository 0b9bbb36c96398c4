// Households as typed into MVINCOME's interview, line by line, which the tests of its rows of
// answers run both ways: typed on the console, and given as a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::testing {

// Holds three scripted interviews as plain data, plus a splitter that turns the text of a summary
// file into a flat list of fields. Each script is an ordered list of entries pairing a piece of
// the question with the line typed in reply, so a run can be checked question by question as it is
// fed. Order carries meaning: one reply decides which questions follow, so an entry cannot be
// added, dropped or moved without matching the interview's path. The scripts differ in the paths
// they take, and a list of pointers at the end gathers them for a loop over all three.
inline const std::string pause = "Press enter to continue";

// One line of a household's interview: the answer's name (none for a pause), a text the
// question shows on its row, and the line typed.
struct answered {
  // A view does not own its characters. The scripts pass string literals, which last as long as
  // the program; a name built in a temporary string would dangle. Pauses share the empty name, so
  // a search by name has to pass over them, and a name cannot serve as a key for each entry.
  std::string_view name;
  // A fragment of the question, not its whole wording, and not unique: "legally blind" asked of
  // the taxpayer is also part of the couple's "Spouse qualify as legally blind". The place in the
  // list therefore tells which question is meant, not this text alone.
  std::string asks;
  // Kept exactly as typed and not parsed here, so "1,500", "maybe" and "-1500.5" stay as they are.
  // Empty text is still a reply, and leaving such an entry out would shift the later replies onto
  // the wrong questions. Empty does not mean no everywhere: for has_other_income it skips the
  // details, but for itemizes the couple's empty reply leads on to medical_expenses, where "n"
  // goes straight to a pause.
  std::string text;
};
using household = std::vector<answered>;

// The fields of the summary file, in file order.
inline std::vector<std::string> fields_of(const std::string& file) {
  // Starting with one empty field means back() below has a field to work on from the first
  // character. It also means that an empty file gives one empty field, not an empty list.
  std::vector<std::string> fields(1);
  // A single pass in which commas and line ends both separate fields, so the result does not show
  // where lines broke. For example, "1,2\r\n3\r\n" gives "1", "2", "3".
  for (std::size_t at = 0; at < file.size(); ++at) {
    // Near the end of the text compare takes just the characters that are left, so a final lone
    // '\r' is compared as one character, differs from the pair and is not read past. A '\r' or
    // '\n' outside the pair counts as field text.
    if (file.compare(at, 2, "\r\n") == 0) {
      // A line end opens a field when something follows it; the one closing the file does not, or
      // the list would end in a spurious empty field. In "1,2\r\n3\r\n", 8 characters long, the
      // pair at 3 opens a field since 5 < 8, while the pair at 6 does not since 8 is not less than
      // 8.
      if (at + 2 < file.size()) fields.emplace_back();
      // Steps over the '\n' of the pair; the loop's own increment passes the '\r'. Without this
      // the '\n' would be added to a field, making "3" into "\n3".
      ++at;
    } else if (file[at] == ',') {
      // Unlike a line end, a comma opens a field even as the last character, so blank values keep
      // their places: "1,,2" gives three fields with an empty one in the middle, and "1," gives
      // "1" and an empty one.
      fields.emplace_back();
    } else {
      // Quotes and spaces get no special treatment: a quoted "a,b" comes out as two fields, each
      // keeping its one quote mark.
      fields.back() += file[at];
    }
  }
  // The count is one, plus the commas, plus the line ends that have text after them.
  return fields;
}

// A single filer with wages only, every other question declined or left empty.
inline const household single_with_wages{
    {"filing_status", "Enter the filing status you will use", "1"},
    {"taxpayer_65_or_older", "Will you be 65 or older", ""},
    {"taxpayer_blind", "legally blind", ""},
    {"dependents", "how many dependents will you claim", "1"},
    {"pension_covered", "company pension plan", ""},
    {"", pause, ""},
    {"wages", "amount of wages, salaries, and tips", "30000"},
    {"interest_income", "total amount of interest income", ""},
    {"dividend_income", "total amount of dividend income", ""},
    {"state_refunds", "state/local tax refunds", ""},
    {"has_other_income", "any other sources of income", ""},
    {"", pause, ""},
    {"keogh", "Keogh contribution", ""},
    {"savings_penalty", "savings penalty", ""},
    {"alimony_paid", "alimony paid", ""},
    {"plans_ira", "make IRA contributions", "n"},
    {"", pause, ""},
    {"", pause, ""},
    {"itemizes", "itemize deductions", "n"},
    {"", pause, ""},
    {"has_care_expenses", "child or dependent care", ""},
    {"has_elderly_credit", "Elderly & Disabled tax credit", ""},
    {"has_other_credits", "other income tax credits", ""},
    {"", pause, ""},
    {"has_credit_recapture", "investment credits to recapture", ""},
    {"has_tips", "tip income not reported", ""},
    {"has_ira_penalty", "penalty taxes on your IRA", ""},
    {"adds_other_taxes", "include other taxes in this estimate", ""},
    {"includes_payments", "include any of these payments", "n"},
    {"", pause, ""},
};

// A couple with nearly every question reached: other income with a limited capital loss and
// taxed benefits, a spousal IRA over its maximum, itemized deductions with two casualties, all
// three credits, self-employment and tips taxes, and payments.
inline const household couple_with_everything{
    {"filing_status", "Enter the filing status you will use", "2"},
    {"taxpayer_65_or_older", "Will you be 65 or older", "y"},
    {"spouse_65_or_older", "Will your spouse be 65", "n"},
    {"taxpayer_blind", "legally blind", ""},
    {"spouse_blind", "Spouse qualify as legally blind", "Y"},
    {"dependents", "how many dependents will you claim", "3"},
    {"pension_covered", "company pension plan", "yes"},
    {"", pause, ""},
    {"wages", "amount of wages, salaries, and tips", "41234.56"},
    {"interest_income", "total amount of interest income", "1200"},
    {"dividend_income", "total amount of dividend income", "300"},
    {"state_refunds", "state/local tax refunds", ""},
    {"has_other_income", "any other sources of income", "y"},
    {"alimony_received", "alimony actually received", ""},
    {"business_income", "business income or loss", "-1500.5"},
    {"capital_gain", "net Capital gains & losses", "-5000"},
    {"", pause, ""},
    {"capital_gain_distributions", "Capital gain distributions", ""},
    {"other_gains", "other gains or losses", ""},
    {"pension_ira_distributions", "fully taxable pensions", ""},
    {"other_pensions", "other pensions, or rollovers", ""},
    {"rents_royalties", "rents, royalties, partnerships", "8000"},
    {"farm_income", "farming activities", ""},
    {"unemployment_comp", "Unemployment Compensation", ""},
    {"social_security_benefits", "social security benefits received", "9000"},
    {"", pause, ""},
    {"other_income", "any other income", ""},
    {"", pause, ""},
    {"keogh", "Keogh contribution", ""},
    {"savings_penalty", "savings penalty", ""},
    {"alimony_paid", "alimony paid", ""},
    {"plans_ira", "make IRA contributions", ""},
    {"separate_iras", "separate IRA's", "n"},
    {"spousal_ira", "nonworking' spouse", "y"},
    {"ira_planned", "IRA contributions you plan to make", "2500"},
    {"", pause, ""},
    {"", pause, ""},
    {"", pause, ""},
    {"itemizes", "itemize deductions", ""},
    {"medical_expenses", "medical expenses", "5000"},
    {"state_local_income_taxes", "State and Local income taxes", "2000"},
    {"real_estate_taxes", "Real Estate taxes", "1500"},
    {"other_taxes_paid", "Other taxes for 1987", ""},
    {"mortgage_interest", "Home Mortgage interest", "6000"},
    {"other_interest", "Credit card", "1000"},
    {"contributions", "your contributions", "500"},
    {"employee_business_expenses", "Employee Business Expenses", ""},
    {"misc_expenses", "Miscellaneous Expenses", "700"},
    {"casualty_losses", "Casualty losses in 1987", "5000"},
    {"casualty_events", "separate Casualty losses", "2"},
    {"moving_expenses", "Moving Expenses", ""},
    {"", pause, ""},
    {"", pause, ""},
    {"has_care_expenses", "child or dependent care", "y"},
    {"care_dependents", "dependents the credit is based on", "1"},
    {"care_expenses", "employment related expenses", "3000"},
    {"", pause, ""},
    {"has_elderly_credit", "Elderly & Disabled tax credit", "y"},
    {"elderly_credit", "Elderly and Disabled tax credit <0>", "100"},
    {"", pause, ""},
    {"has_other_credits", "other income tax credits", "y"},
    {"other_credits", "all other credits for which you qualify", "50"},
    {"", pause, ""},
    {"", pause, ""},
    {"adds_self_employment_tax", "added to your other income taxes", ""},
    {"self_employment_earnings", "earnings subject to self-employment tax", "6499.5"},
    {"social_security_earnings", "your social security earnings", "41234.56"},
    {"", pause, ""},
    {"spouse_self_employment_earnings", "spouses earnings subject", "300"},
    {"spouse_social_security_earnings", "spouses social security earnings", ""},
    {"", pause, ""},
    {"has_credit_recapture", "investment credits to recapture", "n"},
    {"has_tips", "tip income not reported", "y"},
    {"tips", "tips not reported to your employer", "800"},
    {"tips_other_income", "other income subject to social security", "0"},
    {"", pause, ""},
    {"spouse_has_tips", "spouse have tip income", ""},
    {"has_ira_penalty", "penalty taxes on your IRA", ""},
    {"adds_other_taxes", "include other taxes in this estimate", "y"},
    {"added_other_taxes", "other taxes to add to this estimate", "25"},
    {"", pause, ""},
    {"includes_payments", "include any of these payments", "y"},
    {"", pause, ""},
    {"has_tax_withheld", "amounts withheld from your pay", "y"},
    {"tax_withheld", "withheld from your check for 1987 taxes", "4000"},
    {"", pause, ""},
    {"has_estimated_payments", "made any estimated tax payments", "n"},
    {"has_excess_ss", "excess social security withholdings", "y"},
    {"excess_ss_earnings", "earnings subject to social security", "50000"},
    {"", pause, ""},
    {"spouse_has_excess_ss", "spouse have excess social security", ""},
    {"", pause, ""},
};

// A head of household on a low income with a child at home: the earned income credit; an amount
// with a comma counts as 0, and any answer but no makes a single filer 65.
inline const household head_of_household_with_a_child{
    {"filing_status", "Enter the filing status you will use", "3"},
    {"taxpayer_65_or_older", "Will you be 65 or older", "maybe"},
    {"taxpayer_blind", "legally blind", ""},
    {"dependents", "how many dependents will you claim", "2"},
    {"pension_covered", "company pension plan", "N"},
    {"", pause, ""},
    {"wages", "amount of wages, salaries, and tips", "9000"},
    {"interest_income", "total amount of interest income", "1,500"},
    {"dividend_income", "total amount of dividend income", ""},
    {"state_refunds", "state/local tax refunds", ""},
    {"has_other_income", "any other sources of income", ""},
    {"", pause, ""},
    {"keogh", "Keogh contribution", ""},
    {"savings_penalty", "savings penalty", ""},
    {"alimony_paid", "alimony paid", ""},
    {"plans_ira", "make IRA contributions", "no"},
    {"", pause, ""},
    {"", pause, ""},
    {"itemizes", "itemize deductions", "N"},
    {"", pause, ""},
    {"has_care_expenses", "child or dependent care", ""},
    {"has_elderly_credit", "Elderly & Disabled tax credit", ""},
    {"has_other_credits", "other income tax credits", ""},
    {"", pause, ""},
    {"has_credit_recapture", "investment credits to recapture", ""},
    {"has_tips", "tip income not reported", ""},
    {"has_ira_penalty", "penalty taxes on your IRA", ""},
    {"adds_other_taxes", "include other taxes in this estimate", ""},
    {"includes_payments", "include any of these payments", "N"},
    {"dependent_child", "dependent child living at your home", "y"},
    {"", pause, ""},
};

// Points at the scripts above instead of copying them; they are static objects, so nothing here is
// to be freed. A new script has to be added here to be reached through this list. Together they
// cover filing statuses 1, 2 and 3, with the spouse's questions in the couple's script and the
// dependent_child question in the last one.
inline const std::vector<const household*> households{&single_with_wages, &couple_with_everything,
                                                      &head_of_household_with_a_child};

}  // namespace morvane::testing
