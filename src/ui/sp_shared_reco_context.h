#pragma once
// TSpSharedRecoContext: the component that wraps the speech API's shared recognition context.
// It connects on the first member used (a running context or a new one) and from then on raises
// its recognition and audio-level events on the window thread; it stays connected until it goes.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/speech.h"
#include "ui/component.h"

namespace ui {

using TSpSharedRecoContextRecognition =
    std::function<void(TComponent* ASender, int StreamNumber, std::int64_t StreamPosition, int RecognitionType,
                       platform::SpeechResult& Result)>;
using TSpSharedRecoContextAudioLevel =
    std::function<void(TComponent* ASender, int StreamNumber, std::int64_t StreamPosition, int AudioLevel)>;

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
  void Recognition(int streamNumber, std::int64_t streamPosition, int recognitionType,
                   platform::SpeechResult& result) override;
  void AudioLevel(int streamNumber, std::int64_t streamPosition, int audioLevel) override;

  std::unique_ptr<platform::SpeechContext> context_;
};

}  // namespace ui
