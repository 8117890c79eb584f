/*
 * Declares the context wrapper, which holds the context, its event sink, the connection point and
 * the advise cookie. Construction connects the sink and destruction disconnects it, so copying is
 * deleted to keep one Unadvise for each Advise.
 */
#pragma once
// A connected shared recognition context: its events reach the program until the context goes.
#include "platform/speech.h"
#include "platform/win32/com_owners.h"
#include "platform/win32/speech_api.h"
#include "platform/win32/speech_event_sink.h"

namespace win32 {

class RecoContext : public platform::SpeechContext {
 public:
  RecoContext(ComPtr<ISpeechRecoContext> context, platform::SpeechEvents& events);
  ~RecoContext() override;
  RecoContext(const RecoContext&) = delete;
  RecoContext& operator=(const RecoContext&) = delete;

  void SetEventInterests(unsigned interests) override;
  std::unique_ptr<platform::SpeechGrammar> CreateGrammar(int grammarId) override;
  void Pause() override;
  void Resume() override;
  std::unique_ptr<platform::SpeechRecognizer> Recognizer() override;

 private:
  ComPtr<ISpeechRecoContext> context_;
  ComPtr<SpeechEventSink> sink_;
  ComPtr<IConnectionPoint> connection_;
  // Stays 0 until Advise fills it in the constructor.
  DWORD cookie_ = 0;
};

}  // namespace win32
