// Answer scripts as named steps: each answer goes with the question it answers, so that a
// question added to a program cannot shift a script silently.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::scripted {

// One answer of a script: a text the question shows on the row where it waits for the answer,
// and the line typed there. A step with nothing to ask for answers whatever is asked.
struct step {
  std::string asks;
  std::string answer;
};
using script = std::vector<step>;

// The steps of the parts one after another.
inline script joined(std::initializer_list<script> parts) {
  script all;
  for (const script& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Lines answering whatever is asked.
inline script unnamed(const std::vector<std::string_view>& lines) {
  script steps;
  for (std::string_view line : lines) steps.push_back({"", std::string(line)});
  return steps;
}

}  // namespace morvane::scripted
