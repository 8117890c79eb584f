// The speech API's events as the program's sink receives them under Wine: the connection point
// calls Invoke with the event's DISPID and its arguments last first, and the sink passes on what
// the program reads of them. A result of our own stands in for the recogniser's.
#include "platform/win32/speech_event_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {
namespace {

// Records what reaches the program.
class Heard : public platform::SpeechEvents {
 public:
  // Records the phrase text as the sink hands it over, prefixed with "text ", so the tests compare
  // the exact bytes that reach the program.
  void Recognition(platform::SpeechResult& result) override { events.push_back("text " + result.PhraseText()); }
  void AudioLevel(int audioLevel) override { events.push_back("level " + std::to_string(audioLevel)); }
  std::vector<std::string> events;
};

// Every member the sink does not call fails. Lives on the test's stack: references are counted
// but free nothing.
template <typename Interface>
class StandIn : public Interface {
 public:
  explicit StandIn(const IID& id) : id_(id) {}
  // Follows the COM rule for QueryInterface: it answers IUnknown, IDispatch and the interface
  // given at construction with this object and adds a reference, and for any other interface it
  // sets the out pointer to null and returns E_NOINTERFACE.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    *object = IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, id_) ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  // Starts at 1 for the test's own hold. The count only moves and is never used to free the
  // object.
  ULONG references = 1;

 private:
  const IID& id_;
};

class Phrase : public StandIn<ISpeechPhraseInfo> {
 public:
  Phrase() : StandIn(IID_ISpeechPhraseInfo) {}
  HRESULT STDMETHODCALLTYPE get_LanguageId(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_GrammarId(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_StartTime(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AudioStreamPosition(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AudioSizeBytes(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_RetainedSizeBytes(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AudioSizeTime(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Rule(ISpeechPhraseRule**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Properties(ISpeechPhraseProperties**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Elements(ISpeechPhraseElements**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Replacements(ISpeechPhraseReplacements**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_EngineId(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_EnginePrivateData(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveToMemory(VARIANT*) override { return E_NOTIMPL; }
  // Logs its arguments as "start elements replacements" and returns the same text on every call.
  // The BSTR is allocated here, and under the COM out-parameter rule the caller frees it.
  HRESULT STDMETHODCALLTYPE GetText(LONG start, LONG elements, VARIANT_BOOL replacements, BSTR* text) override {
    asked.push_back(std::to_string(start) + " " + std::to_string(elements) + " " + std::to_string(replacements));
    *text = SysAllocString(L"你好");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDisplayAttributes(LONG, LONG, VARIANT_BOOL, SpeechDisplayAttributes*) override {
    return E_NOTIMPL;
  }
  std::vector<std::string> asked;
};

class Result : public StandIn<ISpeechRecoResult> {
 public:
  Result() : StandIn(IID_ISpeechRecoResult) {}
  HRESULT STDMETHODCALLTYPE get_RecoContext(ISpeechRecoContext**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Times(ISpeechRecoResultTimes**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE putref_AudioFormat(ISpeechAudioFormat*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AudioFormat(ISpeechAudioFormat**) override { return E_NOTIMPL; }
  // Adds a reference to the embedded phrase before handing it out, so that the caller's Release
  // leaves the count where it was.
  HRESULT STDMETHODCALLTYPE get_PhraseInfo(ISpeechPhraseInfo** info) override {
    phrase.AddRef();
    *info = &phrase;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Alternates(LONG, LONG, LONG, ISpeechPhraseAlternates**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Audio(LONG, LONG, ISpeechMemoryStream**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SpeakAudio(LONG, LONG, SpeechVoiceSpeakFlags, LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SaveToMemory(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DiscardResultInfo(SpeechDiscardType) override { return E_NOTIMPL; }
  Phrase phrase;
};

// Holds no resource, so Raise does not keep it for clearing.
VARIANT Long(LONG value) {
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_I4;
  V_I4(&v) = value;
  return v;
}

// Held by the test, which frees it: a BSTR the sink may only read.
VARIANT Text(const wchar_t* text) {
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_BSTR;
  V_BSTR(&v) = SysAllocString(text);
  return v;
}

// Borrows the object without adding a reference. Raise does not keep it in owned_, because
// VariantClear would release a reference that was never taken.
VARIANT Object(IDispatch* object) {
  VARIANT v;
  VariantInit(&v);
  V_VT(&v) = VT_DISPATCH;
  V_DISPATCH(&v) = object;
  return v;
}

class SpeechEventSinkTest : public ::testing::Test {
 protected:
  // Gives up the test's reference to the sink first, then frees the BSTRs that Raise kept.
  ~SpeechEventSinkTest() override {
    sink_->Release();
    for (VARIANT& v : owned_) VariantClear(&v);
  }

  // Invokes the event with its arguments in their order in the event's signature.
  HRESULT Raise(DISPID event, std::vector<VARIANT> arguments, UINT* argumentError = nullptr) {
    // DISPPARAMS lists arguments last first. For {Long(1), Long(4096), Long(0), Object(&result_)},
    // element 0 of this copy is the result object.
    std::vector<VARIANT> lastFirst(arguments.rbegin(), arguments.rend());
    for (VARIANT& v : arguments) {
      // VARIANT copies share the BSTR pointer, so each string is kept exactly once and cleared
      // once in the destructor.
      if (V_VT(&v) == VT_BSTR) owned_.push_back(v);
    }
    // Passes no named arguments, as the connection point does for events.
    DISPPARAMS parameters{lastFirst.data(), nullptr, static_cast<UINT>(lastFirst.size()), 0};
    return sink_->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, argumentError);
  }

  Heard heard_;
  // Declared after heard_, so heard_ is already constructed when the sink is built with a
  // reference to it.
  win32::SpeechEventSink* sink_ = new win32::SpeechEventSink(heard_);
  Result result_;
  std::vector<VARIANT> owned_;
};

TEST_F(SpeechEventSinkTest, RecognitionBringsTheDisplayTextInTheAnsiCodePage) {
  // The arguments follow the Recognition event's order: stream number, stream position,
  // recognition type, then the result.
  EXPECT_EQ(Raise(DISPID_SRCERecognition, {Long(1), Long(4096), Long(0), Object(&result_)}), S_OK);
  EXPECT_EQ(heard_.events, std::vector<std::string>{"text \xC4\xE3\xBA\xC3"});
  // "0 -1 -1" means start at element 0, take -1 elements (all of them), and apply replacements
  // with VARIANT_TRUE, which is -1.
  EXPECT_EQ(result_.phrase.asked, std::vector<std::string>{"0 -1 -1"}) << "all elements with replacements";
}

// The program reads only the result: arguments it never uses cannot cost it an utterance.
TEST_F(SpeechEventSinkTest, RecognitionNeedsOnlyItsResult) {
  EXPECT_EQ(Raise(DISPID_SRCERecognition, {Text(L"one"), Text(L"far"), Text(L"kind"), Object(&result_)}), S_OK);
  EXPECT_EQ(heard_.events, std::vector<std::string>{"text \xC4\xE3\xBA\xC3"});

  UINT argumentError = 99;
  // A long where the result belongs makes Invoke fail. The index it reports, 0, is the result's
  // place in the last-first list.
  EXPECT_EQ(Raise(DISPID_SRCERecognition, {Long(1), Long(0), Long(0), Long(7)}, &argumentError), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argumentError, 0u) << "the result is the last argument, first in the list";
  // Only the event from the first raise was recorded; the failed one added nothing.
  EXPECT_EQ(heard_.events.size(), 1u);
}

TEST_F(SpeechEventSinkTest, AudioLevelBringsTheLevelConverted) {
  EXPECT_EQ(Raise(DISPID_SRCEAudioLevel, {Long(1), Long(4096), Long(42)}), S_OK);
  // The level arrives as text and still becomes 57, so the sink converts the argument rather than
  // demanding a long.
  EXPECT_EQ(Raise(DISPID_SRCEAudioLevel, {Text(L"one"), Text(L"far"), Text(L"57")}), S_OK);
  UINT argumentError = 99;
  // "loud" cannot be converted, so the level at index 0 gets a type mismatch and nothing is
  // recorded.
  EXPECT_EQ(Raise(DISPID_SRCEAudioLevel, {Long(1), Long(0), Text(L"loud")}, &argumentError), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argumentError, 0u);
  EXPECT_EQ(heard_.events, (std::vector<std::string>{"level 42", "level 57"}));
}

TEST_F(SpeechEventSinkTest, OtherEventsAndMalformedOnesReachNothing) {
  // An event the sink does not handle still returns S_OK.
  EXPECT_EQ(Raise(DISPID_SRCEStartStream, {Long(1), Long(0)}), S_OK);
  // The two raises below are one argument short of their events' signatures; they are refused
  // before anything reaches the program.
  EXPECT_EQ(Raise(DISPID_SRCEAudioLevel, {Long(1), Long(42)}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Raise(DISPID_SRCERecognition, {Long(1), Long(0), Object(&result_)}), DISP_E_BADPARAMCOUNT);
  EXPECT_TRUE(heard_.events.empty());
}

// The connection point may still call the sink after the context let it go.
TEST_F(SpeechEventSinkTest, ADetachedSinkPassesNothingOn) {
  // After Detach, events are still answered with S_OK, but the result is not even read: the phrase
  // records no GetText call.
  sink_->Detach();
  EXPECT_EQ(Raise(DISPID_SRCERecognition, {Long(1), Long(0), Long(0), Object(&result_)}), S_OK);
  EXPECT_EQ(Raise(DISPID_SRCEAudioLevel, {Long(1), Long(0), Long(42)}), S_OK);
  EXPECT_TRUE(heard_.events.empty());
  EXPECT_TRUE(result_.phrase.asked.empty());
}

}  // namespace
}  // namespace e2e
