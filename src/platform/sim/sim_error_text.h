#pragma once
// The simulated system's message for an error number, without a final full stop.
#include <string>

namespace sim {

inline std::string SystemErrorText(unsigned error) {
  switch (error) {
    case 2:
      return "The system cannot find the file specified";
    case 3:
      return "The system cannot find the path specified";
    case 5:
      return "Access is denied";
    default:
      return "Error " + std::to_string(error);
  }
}

}  // namespace sim
