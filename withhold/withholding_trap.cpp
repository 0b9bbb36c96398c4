/*
 * Sets out which disk and printer failures are handled at each kind of step, and how. Ordinary
 * steps share one list of cases, the first printed line adds a missing printer, and the goal file
 * adds four cases that resume. The traps all show the same prompt.
 */
#include "withholding_trap.h"

#include "errors.h"
#include "trap_cases.h"

namespace morvane::withhold {

namespace {

// Without the dots of the other programs' prompt.
constexpr std::string_view corrected_prompt = "Press enter when corrected";

constexpr trap_case drive_not_ready{error_code::disk_not_ready,
                                    "Disk drive is not ready - is the door closed?"};
constexpr trap_case printer_off_line{error_code::device_timeout,
                                     "Is the printer off-line?                 "};
constexpr trap_case printer_out_of_paper{error_code::out_of_paper,
                                         "Is the printer out of paper?             "};

constexpr trap_case withholding_cases[]{write_protected_case, drive_not_ready, printer_off_line,
                                        printer_out_of_paper};
constexpr trap_case first_printed_line_cases[]{
    write_protected_case, drive_not_ready, printer_off_line, printer_out_of_paper, no_printer_case};
// A folder or FIFO in the goal file's place counts as no goal file.
constexpr trap_case goal_file_cases[]{{error_code::file_not_found, "", trap_response::resume},
                                      {error_code::not_a_file, "", trap_response::resume},
                                      {error_code::type_mismatch, "", trap_response::resume},
                                      {error_code::input_past_end, "", trap_response::resume},
                                      write_protected_case,
                                      drive_not_ready,
                                      printer_off_line,
                                      printer_out_of_paper};

}  // namespace

// The extern declaration in the header gives this constant external linkage; without that include,
// constexpr would keep it private to this file.
constexpr error_trap withholding_trap{withholding_cases, corrected_prompt};

constexpr error_trap first_printed_line_trap{first_printed_line_cases, corrected_prompt};

constexpr printer_traps estimate_printer_traps{first_printed_line_trap, withholding_trap};

// A resumed case comes back to starting_goal as step_outcome::resumed, which leads to asking for
// the goal: at once after a failed open, but after the close step when a read failed.
constexpr error_trap goal_file_trap{goal_file_cases, corrected_prompt};

}  // namespace morvane::withhold
