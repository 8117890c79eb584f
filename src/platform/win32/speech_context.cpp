/*
 * Wraps a speech recognition context and connects an event sink to it. The constructor finds the
 * context's event connection point, advises the sink and keeps the cookie; the destructor
 * unadvises with that cookie and detaches the sink. The other methods forward to the context and
 * raise the OLE error on a failed HRESULT, with grammars and the recognizer wrapped in their
 * platform types.
 */
#include "platform/win32/speech_context.h"

#include "platform/win32/ole_error.h"
#include "platform/win32/speech_recognizer.h"

namespace win32 {
namespace {

class RecoGrammar : public platform::SpeechGrammar {
 public:
  explicit RecoGrammar(ComPtr<ISpeechRecoGrammar> grammar) : grammar_(std::move(grammar)) {}
  void DictationSetState(int state) override {
    // The int is cast straight to SpeechRuleState, so the caller passes that enum's values.
    OleCheck(grammar_->DictationSetState(static_cast<SpeechRuleState>(state)));
  }

 private:
  ComPtr<ISpeechRecoGrammar> grammar_;
};

}  // namespace

RecoContext::RecoContext(ComPtr<ISpeechRecoContext> context, platform::SpeechEvents& events)
    : context_(std::move(context)), sink_(new SpeechEventSink(events)) {
  ComPtr<IConnectionPointContainer> container;
  OleCheck(context_->QueryInterface(IID_IConnectionPointContainer, container.OutVoid()));
  OleCheck(container->FindConnectionPoint(DIID__ISpeechRecoContextEvents, connection_.Out()));
  // Advise is the last step, so a throw from any earlier step leaves nothing advised to undo.
  OleCheck(connection_->Advise(sink_.Get(), &cookie_));
}

RecoContext::~RecoContext() {
  connection_->Unadvise(cookie_);
  // The sink is detached after Unadvise because it can outlive the context: its Release deletes it
  // only when the last reference goes.
  sink_->Detach();
}

void RecoContext::SetEventInterests(unsigned interests) {
  OleCheck(context_->put_EventInterests(static_cast<SpeechRecoEvents>(interests)));
}

std::unique_ptr<platform::SpeechGrammar> RecoContext::CreateGrammar(int grammarId) {
  ComPtr<ISpeechRecoGrammar> grammar;
  // The grammar id goes to the context as a VARIANT holding a long.
  OleCheck(context_->CreateGrammar(Variant::Long(grammarId).Get(), grammar.Out()));
  return std::make_unique<RecoGrammar>(std::move(grammar));
}

void RecoContext::Pause() { OleCheck(context_->Pause()); }

void RecoContext::Resume() { OleCheck(context_->Resume()); }

std::unique_ptr<platform::SpeechRecognizer> RecoContext::Recognizer() {
  ComPtr<ISpeechRecognizer> recognizer;
  OleCheck(context_->get_Recognizer(recognizer.Out()));
  return std::make_unique<SharedRecognizer>(std::move(recognizer));
}

}  // namespace win32
