// The printed estimate summary: the heading through the printer opened as a file, the body
// straight to the printer line by line, and the form feed that ends the page.
#pragma once

#include "console.h"
#include "files.h"
#include "print_values.h"

namespace morvane::printsum {

// Prints the report under MVPRINT's trap; an abandoned report ends where it was abandoned,
// without its form feed.
void print_report(console& screen, files& disk, const print_values& values);

}  // namespace morvane::printsum
