/*
 * Joins the program names in lower case: of six, indexes 1 to 4 follow a comma, index 5 "and".
 */
#include "program_names.h"

#include "names.h"

namespace morvane::program_name {

std::string listed_commands() {
  std::string listed;
  for (std::size_t each = 0; each < every.size(); ++each) {
    if (each > 0) listed += each + 1 == every.size() ? " and " : ", ";
    listed += in_lower_case(every[each]);
  }
  return listed;
}

}  // namespace morvane::program_name
