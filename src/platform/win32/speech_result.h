#pragma once
// One recognition result of the speech API.
#include "platform/speech.h"
#include "platform/win32/com_owners.h"
#include "platform/win32/speech_api.h"

namespace win32 {

class RecoResult : public platform::SpeechResult {
 public:
  explicit RecoResult(ComPtr<ISpeechRecoResult> result) : result_(std::move(result)) {}
  std::string PhraseText() override;

 private:
  ComPtr<ISpeechRecoResult> result_;
};

}  // namespace win32
