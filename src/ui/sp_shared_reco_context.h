#pragma once
// TSpSharedRecoContext: the component that wraps the speech API's shared recognition context.
// It connects on the first member used (a running context or a new one) and from then on raises
// its recognition and audio-level events on the window thread; it stays connected until it goes.
#include <functional>
#include <memory>

#include "platform/speech.h"
#include "ui/component.h"

namespace ui {

// The events carry what the program reads of them; their stream numbers, stream positions and
// recognition types are never read.
using TSpSharedRecoContextRecognition = std::function<void(TComponent* ASender, platform::SpeechResult& Result)>;
using TSpSharedRecoContextAudioLevel = std::function<void(TComponent* ASender, int AudioLevel)>;

class TSpSharedRecoContext : public TComponent, private platform::SpeechEvents {
 public:
  TSpSharedRecoContext();
  ~TSpSharedRecoContext() override;

  void SetEventInterests(unsigned interests) { Context().SetEventInterests(interests); }
  std::unique_ptr<platform::SpeechGrammar> CreateGrammar(int grammarId) { return Context().CreateGrammar(grammarId); }
  void Pause() { Context().Pause(); }
  void Resume() { Context().Resume(); }
  std::unique_ptr<platform::SpeechRecognizer> Recognizer() { return Context().Recognizer(); }

  TSpSharedRecoContextRecognition OnRecognition;
  TSpSharedRecoContextAudioLevel OnAudioLevel;

 private:
  platform::SpeechContext& Context();
  void Recognition(platform::SpeechResult& result) override;
  void AudioLevel(int audioLevel) override;

  std::unique_ptr<platform::SpeechContext> context_;
};

}  // namespace ui
