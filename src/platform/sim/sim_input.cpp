#include "platform/sim/sim_input.h"

#include <map>

namespace sim {

unsigned SimInput::ScanCode(std::uint8_t virtualKey) {
  // Set-1 scan codes of the US layout, for the keys a program may press.
  static const std::map<std::uint8_t, unsigned> codes = {
      {8, 0x0E},  {9, 0x0F},   {13, 0x1C},  {16, 0x2A},  {17, 0x1D}, {18, 0x38}, {20, 0x3A}, {27, 0x01},
      {32, 0x39}, {33, 0x49},  {34, 0x51},  {35, 0x4F},  {36, 0x47}, {37, 0x4B}, {38, 0x48}, {39, 0x4D},
      {40, 0x50}, {45, 0x52},  {46, 0x53},  {65, 0x1E},  {67, 0x2E}, {68, 0x20}, {69, 0x12}, {70, 0x21},
      {78, 0x31}, {79, 0x18},  {80, 0x19},  {82, 0x13},  {83, 0x1F}, {86, 0x2F}, {88, 0x2D}, {90, 0x2C},
      {91, 0x5B}, {115, 0x3E}, {116, 0x3F}, {122, 0x57}, {144, 0x45}};
  auto found = codes.find(virtualKey);
  return found == codes.end() ? 0 : found->second;
}

}  // namespace sim
