#include "platform/win32/speech_event_sink.h"

#include <optional>

#include "platform/win32/com_owners.h"
#include "platform/win32/speech_result.h"

namespace win32 {
namespace {

// An argument that Invoke refuses, and its index in DISPPARAMS when there is one.
struct ArgumentError {
  HRESULT result;
  std::optional<UINT> index;
};

// An event's arguments by their place in its signature; DISPPARAMS holds them last first.
class EventArguments {
 public:
  EventArguments(const DISPPARAMS& arguments, UINT count) : arguments_(arguments) {
    if (arguments.cArgs != count || arguments.cNamedArgs != 0) throw ArgumentError{DISP_E_BADPARAMCOUNT, {}};
  }

  LONG Long(UINT place) { return V_I4(&Converted(place, VT_I4).Get()); }
  ComPtr<ISpeechRecoResult> Result(UINT place) {
    IUnknown* object = V_UNKNOWN(&Converted(place, VT_UNKNOWN).Get());
    ComPtr<ISpeechRecoResult> result;
    if (!object || FAILED(object->QueryInterface(IID_ISpeechRecoResult, result.OutVoid()))) Refuse(place);
    return result;
  }

 private:
  UINT Index(UINT place) const { return arguments_.cArgs - 1 - place; }
  [[noreturn]] void Refuse(UINT place) const { throw ArgumentError{DISP_E_TYPEMISMATCH, Index(place)}; }
  const Variant& Converted(UINT place, VARTYPE type) {
    if (FAILED(value_.ChangeType(arguments_.rgvarg[Index(place)], type))) Refuse(place);
    return value_;
  }

  const DISPPARAMS& arguments_;
  Variant value_;
};

}  // namespace

HRESULT SpeechEventSink::QueryInterface(REFIID interfaceId, void** object) {
  if (!object) return E_POINTER;
  bool known = IsEqualIID(interfaceId, IID_IUnknown) || IsEqualIID(interfaceId, IID_IDispatch) ||
               IsEqualIID(interfaceId, DIID__ISpeechRecoContextEvents);
  *object = known ? this : nullptr;
  if (!known) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG SpeechEventSink::AddRef() { return InterlockedIncrement(&references_); }

ULONG SpeechEventSink::Release() {
  ULONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return left;
}

// The connection point calls only Invoke, with the event interface's own DISPIDs.
HRESULT SpeechEventSink::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT SpeechEventSink::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }

HRESULT SpeechEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT SpeechEventSink::Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                                UINT* argumentError) {
  if (!events_ || (member != DISPID_SRCERecognition && member != DISPID_SRCEAudioLevel)) return S_OK;
  if (!arguments) return E_POINTER;
  try {
    if (member == DISPID_SRCERecognition) {
      Recognition(*arguments);
    } else {
      AudioLevel(*arguments);
    }
    return S_OK;
  } catch (const ArgumentError& error) {
    if (error.index && argumentError) *argumentError = *error.index;
    return error.result;
  } catch (...) {
    // Nothing may unwind into the caller's COM code.
    return E_UNEXPECTED;
  }
}

// Only the result is read: an event whose other arguments do not convert still brings its text.
void SpeechEventSink::Recognition(const DISPPARAMS& arguments) {
  EventArguments in(arguments, 4);
  RecoResult result(in.Result(3));
  events_->Recognition(result);
}

void SpeechEventSink::AudioLevel(const DISPPARAMS& arguments) {
  EventArguments in(arguments, 3);
  events_->AudioLevel(in.Long(2));
}

}  // namespace win32
