#pragma once
// The automation events of a shared recognition context, passed on to the program: recognitions
// and audio levels; the context's other events are ignored.
#include "platform/speech.h"
#include "platform/win32/speech_api.h"

namespace win32 {

class SpeechEventSink final : public IDispatch {
 public:
  // Starts with the one reference that its creator holds.
  explicit SpeechEventSink(platform::SpeechEvents& events) : events_(&events) {}
  // The connection point may still hold the sink when its context has gone: no event goes on
  // from then.
  void Detach() { events_ = nullptr; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

 private:
  ~SpeechEventSink() = default;
  void Recognition(const DISPPARAMS& arguments);
  void AudioLevel(const DISPPARAMS& arguments);

  LONG references_ = 1;
  platform::SpeechEvents* events_;
};

}  // namespace win32
