// The options of a program's run over a CSV file of answers: --answers FILE with --jobs N at
// most, or --answer-names alone; each once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "answers_file.h"
#include "program.h"

namespace morvane {

// Runs the `chosen` options of the program `name` (as usage_refused names it): the rows of the
// file by `program` on all cores unless --jobs says otherwise, or `names_text` on standard
// output. Returns the exit status.
int run_answers_options(std::string_view name, const std::vector<chosen_option>& chosen,
                        const batch::answers_program& program, const std::string& names_text);

}  // namespace morvane
