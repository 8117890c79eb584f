#pragma once
// The shared recogniser behind a context, for the engine's own dialogs.
#include "platform/speech.h"
#include "platform/win32/com_owners.h"
#include "platform/win32/speech_api.h"

namespace win32 {

class SharedRecognizer : public platform::SpeechRecognizer {
 public:
  explicit SharedRecognizer(ComPtr<ISpeechRecognizer> recognizer) : recognizer_(std::move(recognizer)) {}
  bool IsUISupported(std::u16string_view typeName) override;
  void DisplayUI(platform::WindowId owner, std::u16string_view title, std::u16string_view typeName) override;

 private:
  ComPtr<ISpeechRecognizer> recognizer_;
};

}  // namespace win32
