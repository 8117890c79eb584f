#include "ui/sp_shared_reco_context.h"

#include "ui/application.h"

namespace ui {

TSpSharedRecoContext::TSpSharedRecoContext() = default;
TSpSharedRecoContext::~TSpSharedRecoContext() = default;

platform::SpeechContext& TSpSharedRecoContext::Context() {
  if (!context_) context_ = Application->Ports().speech.ConnectSharedContext(*this);
  return *context_;
}

void TSpSharedRecoContext::Recognition(int streamNumber, std::int64_t streamPosition, int recognitionType,
                                       platform::SpeechResult& result) {
  if (OnRecognition) {
    Application->Guard([&] { OnRecognition(this, streamNumber, streamPosition, recognitionType, result); });
  }
}

void TSpSharedRecoContext::AudioLevel(int streamNumber, std::int64_t streamPosition, int audioLevel) {
  if (OnAudioLevel) Application->Guard([&] { OnAudioLevel(this, streamNumber, streamPosition, audioLevel); });
}

}  // namespace ui
