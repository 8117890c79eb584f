// The shipped executable: the vocabulary tables come from the database engine.
#include "platform/win32/ado_database.h"
#include "platform/win32/run_vocamira.h"
#include "platform/win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  win32::AdoDatabase database;
  return win32::RunVocamira(database);
}
