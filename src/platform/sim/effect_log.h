#pragma once
// One ordered record of what the program did to the world outside it: each port of the simulated
// desktop appends one line per effect, in the order the program caused them ("start <path>",
// "end <file>", "open table <name>", "fade <window class> <ms>", ...). A test states the lines it
// expects, in order, so that orders the behaviour fixes are one assertion each.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class EffectLog {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines that begin with one of the prefixes, in order.
  std::vector<std::string> Matching(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> matching;
    for (const std::string& line : lines_) {
      for (std::string_view prefix : prefixes) {
        if (line.starts_with(prefix)) {
          matching.push_back(line);
          break;
        }
      }
    }
    return matching;
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace sim
