// A double-clicked candidate goes to the user's window exactly as its control holds it, after the
// window has been brought forward.
#include "app/umain.h"
#include "speech/key_strokes.h"

namespace vocamira {
namespace {

std::string CandidateText(const ui::TComboBox& source) { return source.Text(); }
// With no item selected this raises the list's index error with -1, and nothing is sent.
std::string CandidateText(const ui::TListBox& source) { return source.Items().Strings(source.ItemIndex()); }

template <class Control>
void Send(TFmain& form, const Control& source) {
  if (CandidateText(source).empty()) return;
  if (!ActivateTarget()) return;
  form.TypeTextToWindow(TargetFocus, CandidateText(source));
}

}  // namespace

void TFmain::SendCandidate(const ui::TComboBox& source) { Send(*this, source); }
void TFmain::SendCandidate(const ui::TListBox& source) { Send(*this, source); }

}  // namespace vocamira
