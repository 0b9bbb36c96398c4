/*
 * Holds the text of the user guide as compile-time data and turns a page into lines with their
 * screen rows. The pages are string literals, one literal line to a row; page_lines splits each
 * pane at its line breaks and numbers the pieces, and the display loop calls it for the entries of
 * guide_pages in order. That order matters: pages two and five have no upper pane and rely on the
 * text that pages one and four left there. Nothing here checks the texts at run time, so the
 * number and width of the lines must be right in the literals themselves.
 */
#include "guide_pages.h"

#include <utility>

#include "text_lines.h"

namespace morvane::guide {

namespace {

// General instructions, and what to know before you start.
constexpr guide_page page_one{
    .upper_pane =
        "General Instructions ...        \n"
        "This program was designed to help you avoid a cash shortage when the time \n"
        "comes to file your 1987 return.  Changes in the tax law reduced some 1986  \n"
        "deductions and eliminated others for 1987, so last year's return is not a  \n"
        "safe guide.  First estimate your 1987 tax, then use that estimate to       \n"
        "fine-tune your payroll withholding, so that enough is withheld to offset   \n"
        "the tax you will owe when you file your return in 1988.  Use whole dollar  \n"
        "amounts: type 12500, not 12500.37, since the estimate needs no cents.      ",
    .lower_pane =
        "Before you start:              \n"
        "1. This program does not prepare tax returns.  It allows you to estimate  \n"
        "   what you will owe for 1987, and then lets you change your withholding   \n"
        "   options until enough tax is withheld to avoid penalties.  It also shows \n"
        "   the tax still needed to break even, below zero when you have overpaid.  \n"
        "2. Remember that this is an estimate.  Your actual withholdings for a pay \n"
        "   period may differ by a few cents, because of the method your employer   \n"
        "   uses; the Internal Revenue Service has approved several such methods.   \n"
        "3. This program can be used for those `what if' situations where you would\n"
        "   like to know how your tax changes with different income or deductions,  \n"
        "   or how your paycheck changes if you claim added exemptions.             \n"
        "4. Use this program throughout the year.  As you gather information during\n"
        "   the year, your estimate comes closer to the actual case at year-end.    ",
};

// The rules for entering data; the upper pane keeps page one.
constexpr guide_page page_two{
    .lower_pane =
        "Rules for Data entry:                                                     \n"
        "1. When you are asked to enter an amount, or other numbers, do not enter  \n"
        "   dollar signs, commas or spaces: type 12500, not $12,500.  A number that \n"
        "   contains a comma is treated as incorrect and changed to zero.  Where    \n"
        "   specific values are required, as with menus, enter one of the options.  \n"
        "2. You will need to press enter to actually enter any menu option, number,\n"
        "   or answer.  Until you do, correct a mistake by backing up with the      \n"
        "   cursor keys: Backspace and Delete erase, Home and End jump to the ends. \n"
        "3. You may copy the programs onto any storage media; keep all six of them  \n"
        "   together in one folder.  Keep the copy you received as a backup in      \n"
        "   case the working copy is erased.  They work in the folder you start in. \n"
        "4. This system creates certain historical files that are used during the  \n"
        "   run, in the current directory: do not write-protect a working diskette. ",
};

// Estimating the 1987 income tax.
constexpr guide_page page_three{
    .upper_pane =
        "Estimating 1987 Income Taxes ...  \n"
        "  This program can be used to estimate your 1987 Federal taxes - the key  \n"
        "to knowing how much should be withheld from your pay this year.  The       \n"
        "estimate rests on the information available early in 1987, and new         \n"
        "legislation may still change it.  The program does not prepare a return.   \n"
        "It helps you change your withholding, so that your 1987 tax obligation is  \n"
        "met without borrowing or using your savings when the return is due.  The   \n"
        "running totals of your estimate are shown in the upper half of the screen. ",
    .lower_pane =
        "1. IRA's - the IRA deduction is being phased out and if you are covered by\n"
        "   a company pension plan at work you may lose some or all of it.  The     \n"
        "   full deduction is allowed below an income of $25,000 ($40,000 on a      \n"
        "   joint return), a reduced one up to $35,000 ($50,000 joint), and none    \n"
        "   above.  The program computes this high-income limitation for you.  The  \n"
        "   second limitation, which holds the deduction to your earned income, is  \n"
        "   not calculated, but the program warns you when a problem seems to       \n"
        "   exist; then check that limit yourself before you contribute.            \n"
        "2. There are some expense categories that you will not be asked to enter  \n"
        "   because they are no longer deductible: general sales tax, and the sales \n"
        "   tax on large purchases such as a car.  Some other expenses (employee    \n"
        "   expenses, for example) are now itemized deductions that count only      \n"
        "   above a percentage of your adjusted gross income.                       ",
};

// Withholding estimations, items 1 to 4.
constexpr guide_page page_four{
    .upper_pane =
        "Withholding Tax Estimations...  \n"
        "This module was designed for people that have income subject to withholding\n"
        "from more than one source, or from one source whose amount changes during  \n"
        "the year.  It fine-tunes your withholding toward a known goal: the tax     \n"
        "still needed for 1987, taken from your income tax estimate (or typed in if \n"
        "there is none).  Run it again whenever your income changes, so that your   \n"
        "withholding keeps pace with what you will owe.                             \n"
        "                                                                           ",
    .lower_pane =
        "1. Plan to enter each pay source twice.  Enter it once for the portion of \n"
        "   the year already past, and accumulate it as history.  Then enter it     \n"
        "   again for the rest of the year, changing the exemptions or adding extra \n"
        "   tax until the goal is reached, and accumulate that estimate as well.    \n"
        "   Do the same for each source: the accumulated amounts add up.            \n"
        "2. Things to have on hand before you begin:  the last check stub from each\n"
        "   source (or your total pay before deductions), the type of pay cycle     \n"
        "   (weekly, monthly ...), and the pay periods passed and still remaining.  \n"
        "   The program does not allow more pay periods than a year has, but it     \n"
        "   checks only the entry you are making, not your other entries.           \n"
        "3. When you accumulate an amount you accumulate the withholding amount per\n"
        "   payday times the number of pay periods you asked the estimate to cover. \n"
        "4. Enter a question mark (?) if you need additional help with a question. ",
};

// Withholding estimations, items 5 to 7; the upper pane keeps page four.
constexpr guide_page page_five{
    .lower_pane =
        "5. Accumulated amounts are cleared when you exit the module.  Your work is\n"
        "   not kept for a later use of the suite, so note the results you need.    \n"
        "6. Once you have fine-tuned your withholdings you must file a W-4 form     \n"
        "   with your employer: the changes take effect only after it is filed, and \n"
        "   processing may take some time, so allow a margin.  Print an estimate    \n"
        "   to keep its figures.  Reports go to the printer named by the setting    \n"
        "   MORVANE_PRINTER: a path, such as a printer device or a file, to which   \n"
        "   each report is appended, or \"|command args\" to pipe each report to a    \n"
        "   command such as lp.  Unset: the file lpt1.prn in the current directory. \n"
        "7. When you complete a W-4 use the number of exemptions and extra tax to be\n"
        "   withheld from your final estimate (W-4 lines 4 and 5), and the marital  \n"
        "   status you used in it (W-4 line 3).  Keep the printed estimate with a   \n"
        "   copy of your W-4.                                                       ",
};

}  // namespace

// Walks the two panes from top to bottom and gives each line the next row, so the result is sorted
// by row. A full page gives 8 upper lines on rows 2 to 9 and 13 lower lines on rows 11 to 23; row
// 10 is in neither pane. The texts are views, not copies: they stay usable after the call because
// the pages' characters are string literals that last for the whole run. For a page built on a
// temporary string, that string would have to outlive the returned lines.
std::vector<guide_line> page_lines(const guide_page& page) {
  // A page without an upper pane yields only its 13 lower lines instead of 21, so a caller must
  // use the row stored in a line and not work it out from the line's index.
  std::vector<guide_line> lines;
  // Each pane travels with the row its first line belongs on. The lower pane starts afresh at 11
  // instead of counting on from the upper one, so an empty upper pane does not shift it. The
  // braced list lives for the whole loop, which keeps the references into it valid.
  for (const auto& [first_row, pane] :
       {std::pair{upper_pane_row, page.upper_pane}, std::pair{lower_pane_row, page.lower_pane}}) {
    // The bound first_row is const, so the count runs in a copy. Nothing stops it at the end of
    // the pane: a ninth upper line would land on row 10, and a fourteenth lower line on row 24.
    int row = first_row;
    // The row goes up after its use: in page one's lower pane the heading gets 11, item 1 gets 12,
    // and item 2, five lines below the heading, gets 16. A line of blanks is a text like the
    // others and keeps its row; the one that ends page four's upper pane is there to cover row 9
    // of page three.
    for (std::string_view text : text_lines(pane)) lines.push_back({row++, text});
  }
  return lines;
}

// constinit makes the compiler reject an initializer that would need code at start-up, so the
// table is ready before any dynamic initialization runs. The extern declaration in the header
// gives this const array external linkage. The entries are copies of the page constants, but a
// copy is just two views on the same literals. A sixth page does not compile until the 5 is raised
// here and in the header, while a page too few would leave an empty entry at the end.
constinit const std::array<guide_page, 5> guide_pages{page_one, page_two, page_three, page_four,
                                                      page_five};

}  // namespace morvane::guide
