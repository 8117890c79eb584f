/*
 * Connects the context lazily on first member use and relays its events to the program's handlers
 * inside Application->Guard.
 */
#include "ui/sp_shared_reco_context.h"

#include "ui/application.h"

namespace ui {

TSpSharedRecoContext::TSpSharedRecoContext() = default;
TSpSharedRecoContext::~TSpSharedRecoContext() = default;

platform::SpeechContext& TSpSharedRecoContext::Context() {
  // Connects once and keeps the context; this object receives its events.
  if (!context_) context_ = Application->Ports().speech.ConnectSharedContext(*this);
  return *context_;
}

void TSpSharedRecoContext::Recognition(platform::SpeechResult& result) {
  if (OnRecognition) Application->Guard([&] { OnRecognition(this, result); });
}

void TSpSharedRecoContext::AudioLevel(int audioLevel) {
  if (OnAudioLevel) Application->Guard([&] { OnAudioLevel(this, audioLevel); });
}

}  // namespace ui
