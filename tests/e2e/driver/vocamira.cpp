#include "driver/vocamira.h"

#include "driver/desktop.h"
#include "driver/files.h"

namespace e2e {

HWND WaitForMainWindowOf(const Program& program) {
  return WaitForWindowOf(program.ProcessId(), L"TFmain", L"Vocamira2009");
}

HWND WaitForMainWindowAwayFromCorner(const Program& program) {
  HWND window = WaitForMainWindowOf(program);
  if (window && !MoveWindowTo(window, {300, 200})) return nullptr;
  return window;
}

void FirstRun::SetUp() {
  if (!build_) GTEST_SKIP() << "this build of Vocamira2009 is not built in this build tree";
  exe_ = *build_;
  RemoveFolder(SettingsFolderOf(exe_));
  if (classes_ == AdoClasses::StandIn) adoServer_.emplace();
}

void FirstRun::TearDown() {
  adoServer_.reset();
  // exe_ stays empty when SetUp skipped, so nothing is removed then.
  if (!exe_.empty()) RemoveFolder(SettingsFolderOf(exe_));
}

std::optional<std::string> FirstRun::Settings() const { return ReadFileBytes(SettingsFolderOf(exe_) / "set.ini"); }

}  // namespace e2e
