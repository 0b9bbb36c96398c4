/*
 * Holds the words of the guide as fixed tables, one per page, each line paired with the screen row
 * it stands on. Rows 2 to 9 form the upper pane and rows 11 to 23 the lower one, with row 10 left
 * out of every page. Pages two and five list only lower rows, so they make sense only right after
 * pages one and four, whose upper text stays in view. The text repeats rules that the programs
 * apply, such as a number with a comma becoming zero, and nothing here ties the two together, so a
 * changed rule needs its words changed by hand.
 */
#include "guide_pages.h"

namespace morvane::guide {

namespace {

// General instructions, and what to know before you start.
constexpr guide_line page_one[] = {
    {2, "General Instructions ...        "},
    {3, "This program was designed to help you avoid a cash shortage when the time "},
    {4, "comes to file your 1987 return.  Changes in the tax law reduced some 1986  "},
    {5, "deductions and eliminated others for 1987, so last year's return is not a  "},
    {6, "safe guide.  First estimate your 1987 tax, then use that estimate to       "},
    {7, "fine-tune your payroll withholding, so that enough is withheld to offset   "},
    {8, "the tax you will owe when you file your return in 1988.  Use whole dollar  "},
    {9, "amounts: type 12500, not 12500.37, since the estimate needs no cents.      "},
    {11, "Before you start:              "},
    {12, "1. This program does not prepare tax returns.  It allows you to estimate  "},
    {13, "   what you will owe for 1987, and then lets you change your withholding   "},
    {14, "   options until enough tax is withheld to avoid penalties.  It also shows "},
    {15, "   the tax still needed to break even, below zero when you have overpaid.  "},
    {16, "2. Remember that this is an estimate.  Your actual withholdings for a pay "},
    {17, "   period may differ by a few cents, because of the method your employer   "},
    {18, "   uses; the Internal Revenue Service has approved several such methods.   "},
    {19, "3. This program can be used for those `what if' situations where you would"},
    {20, "   like to know how your tax changes with different income or deductions,  "},
    {21, "   or how your paycheck changes if you claim added exemptions.             "},
    {22, "4. Use this program throughout the year.  As you gather information during"},
    {23, "   the year, your estimate comes closer to the actual case at year-end.    "},
};

// The rules for entering data; the upper pane keeps page one.
constexpr guide_line page_two[] = {
    {11, "Rules for Data entry:                                                     "},
    {12, "1. When you are asked to enter an amount, or other numbers, do not enter  "},
    {13, "   dollar signs, commas or spaces: type 12500, not $12,500.  A number that "},
    {14, "   contains a comma is treated as incorrect and changed to zero.  Where    "},
    {15, "   specific values are required, as with menus, enter one of the options.  "},
    {16, "2. You will need to press enter to actually enter any menu option, number,"},
    {17, "   or answer.  Until you do, correct a mistake by backing up with the      "},
    {18, "   cursor keys: Backspace and Delete erase, Home and End jump to the ends. "},
    {19, "3. You may copy the programs onto any storage media; keep all six of them  "},
    {20, "   together in one folder.  Keep the copy you received as a backup in      "},
    {21, "   case the working copy is erased.  They work in the folder you start in. "},
    {22, "4. This system creates certain historical files that are used during the  "},
    {23, "   run, in the current directory: do not write-protect a working diskette. "},
};

// Estimating the 1987 income tax.
constexpr guide_line page_three[] = {
    {2, "Estimating 1987 Income Taxes ...  "},
    {3, "  This program can be used to estimate your 1987 Federal taxes - the key  "},
    {4, "to knowing how much should be withheld from your pay this year.  The       "},
    {5, "estimate rests on the information available early in 1987, and new         "},
    {6, "legislation may still change it.  The program does not prepare a return.   "},
    {7, "It helps you change your withholding, so that your 1987 tax obligation is  "},
    {8, "met without borrowing or using your savings when the return is due.  The   "},
    {9, "running totals of your estimate are shown in the upper half of the screen. "},
    {11, "1. IRA's - the IRA deduction is being phased out and if you are covered by"},
    {12, "   a company pension plan at work you may lose some or all of it.  The     "},
    {13, "   full deduction is allowed below an income of $25,000 ($40,000 on a      "},
    {14, "   joint return), a reduced one up to $35,000 ($50,000 joint), and none    "},
    {15, "   above.  The program computes this high-income limitation for you.  The  "},
    {16, "   second limitation, which holds the deduction to your earned income, is  "},
    {17, "   not calculated, but the program warns you when a problem seems to       "},
    {18, "   exist; then check that limit yourself before you contribute.            "},
    {19, "2. There are some expense categories that you will not be asked to enter  "},
    {20, "   because they are no longer deductible: general sales tax, and the sales "},
    {21, "   tax on large purchases such as a car.  Some other expenses (employee    "},
    {22, "   expenses, for example) are now itemized deductions that count only      "},
    {23, "   above a percentage of your adjusted gross income.                       "},
};

// Withholding estimations, items 1 to 4.
constexpr guide_line page_four[] = {
    {2, "Withholding Tax Estimations...  "},
    {3, "This module was designed for people that have income subject to withholding"},
    {4, "from more than one source, or from one source whose amount changes during  "},
    {5, "the year.  It fine-tunes your withholding toward a known goal: the tax     "},
    {6, "still needed for 1987, taken from your income tax estimate (or typed in if "},
    {7, "there is none).  Run it again whenever your income changes, so that your   "},
    {8, "withholding keeps pace with what you will owe.                             "},
    {9, "                                                                           "},
    {11, "1. Plan to enter each pay source twice.  Enter it once for the portion of "},
    {12, "   the year already past, and accumulate it as history.  Then enter it     "},
    {13, "   again for the rest of the year, changing the exemptions or adding extra "},
    {14, "   tax until the goal is reached, and accumulate that estimate as well.    "},
    {15, "   Do the same for each source: the accumulated amounts add up.            "},
    {16, "2. Things to have on hand before you begin:  the last check stub from each"},
    {17, "   source (or your total pay before deductions), the type of pay cycle     "},
    {18, "   (weekly, monthly ...), and the pay periods passed and still remaining.  "},
    {19, "   The program does not allow more pay periods than a year has, but it     "},
    {20, "   checks only the entry you are making, not your other entries.           "},
    {21, "3. When you accumulate an amount you accumulate the withholding amount per"},
    {22, "   payday times the number of pay periods you asked the estimate to cover. "},
    {23, "4. Enter a question mark (?) if you need additional help with a question. "},
};

// Withholding estimations, items 5 to 7; the upper pane keeps page four.
constexpr guide_line page_five[] = {
    {11, "5. Accumulated amounts are cleared when you exit the module.  Your work is"},
    {12, "   not kept for a later use of the suite, so note the results you need.    "},
    {13, "6. Once you have fine-tuned your withholdings you must file a W-4 form     "},
    {14, "   with your employer: the changes take effect only after it is filed, and "},
    {15, "   processing may take some time, so allow a margin.  Print an estimate    "},
    {16, "   to keep its figures.  Reports go to the printer named by the setting    "},
    {17, "   MORVANE_PRINTER: a path, such as a printer device or a file, to which   "},
    {18, "   each report is appended, or \"|command args\" to pipe each report to a    "},
    {19, "   command such as lp.  Unset: the file lpt1.prn in the current directory. "},
    {20, "7. When you complete a W-4 use the number of exemptions and extra tax to be"},
    {21, "   withheld from your final estimate (W-4 lines 4 and 5), and the marital  "},
    {22, "   status you used in it (W-4 line 3).  Keep the printed estimate with a   "},
    {23, "   copy of your W-4.                                                       "},
};

}  // namespace

// The order matters: page five goes on with item 5 where page four stopped at item 4. constinit
// makes the compile fail unless the array can be built at compile time, so code that runs during
// start-up finds it ready. A sixth page needs the 5 raised as well, since six entries do not fit;
// a size larger than the list would compile and leave a page without text at the end. When
// rewording a line keep its trailing blanks, which cover older text where one page is drawn over
// another, and count an escaped quote as one column.
constinit const std::array<guide_page, 5> guide_pages{page_one, page_two, page_three, page_four,
                                                      page_five};

}  // namespace morvane::guide
