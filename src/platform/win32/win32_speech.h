#pragma once
// The speech port on the speech API's shared recognition context, through its automation
// interfaces.
#include "platform/speech.h"

namespace win32 {

class Win32Speech : public platform::Speech {
 public:
  std::unique_ptr<platform::SpeechContext> ConnectSharedContext(platform::SpeechEvents& events) override;
};

}  // namespace win32
