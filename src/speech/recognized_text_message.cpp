// A recognised text from the companion recogniser, sent as WM_COPYDATA: it takes the road of every
// recognised text, with the candidate stage only while input is started, and the progress bar
// showing the text's length.
#include <algorithm>

#include "app/os.h"
#include "app/umain.h"
#include "speech/companion_link.h"
#include "text/cp936.h"

namespace vocamira {
namespace {

// The text is read no further than cbData bytes, up to the first NUL; a block with no NUL is
// taken whole.
std::string MessageText(const ui::TCopyDataStruct& data) {
  if (!data.lpData) return {};
  std::string_view bytes(static_cast<const char*>(data.lpData), data.cbData);
  return std::string(bytes.substr(0, bytes.find('\0')));
}

// Any local process can send this message, and a text makes the program type into the user's
// window or run voice commands; so only a window of a companion recogniser, from whatever folder it
// runs, is heard. The sender names its window itself, so a process that names a companion's
// window is not caught.
bool FromCompanion(platform::WindowId sender) {
  std::optional<std::string> image = Os().processes.WindowProcessImage(sender);
  return image && NamesProcess(*image, CompanionExe);
}

}  // namespace

// Ten times a text's length can pass what the bar's position holds: a long text shows the bar full.
void ShowTextProgress(ui::TProgressBar& bar, std::uint64_t value) {
  bar.SetPosition(static_cast<int>(std::min<std::uint64_t>(value, bar.Max())));
}

void TFmain::HandleCopyData(ui::TMessage& Message) {
  if (WinMajorVersion < 6 || !FromCompanion(Message.WParam)) return;
  ProgressBar1->SetPosition(0);
  const auto* data = static_cast<const ui::TCopyDataStruct*>(Message.LParam);
  std::string text(text::TrimControl(RemoveCompanionPrefix(data ? MessageText(*data) : std::string())));
  std::uint64_t length = text.size();
  if (!text.empty() && NStart->Checked()) {
    RefreshRecognizedCandidates(text);
    ProgressBar1->SetPosition(0);
    ShowTextProgress(*ProgressBar1, 10 * length);
  }
  RunVoiceCommand(text);
  TypeRecognizedText(text);
  if (CurrentInputMode() == InputMode::DirectTyping && !text.empty()) ShowTextProgress(*ProgressBar1, length);
}

}  // namespace vocamira
