#include "platform/win32/win32_speech.h"

#include "platform/win32/ole_error.h"
#include "platform/win32/speech_context.h"

namespace win32 {

// Creating the shared context joins the recogniser that is running or starts it.
std::unique_ptr<platform::SpeechContext> Win32Speech::ConnectSharedContext(platform::SpeechEvents& events) {
  ComPtr<ISpeechRecoContext> context;
  OleCheck(CoCreateInstance(CLSID_SpSharedRecoContext, nullptr, CLSCTX_ALL, IID_ISpeechRecoContext, context.OutVoid()));
  return std::make_unique<RecoContext>(std::move(context), events);
}

}  // namespace win32
