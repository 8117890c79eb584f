/*
 * Gathers one reference to each port into a single aggregate, through which code can reach every
 * outside service the program uses.
 */
#pragma once
// Every outside service the program uses, each through its port.
#include "platform/code_page.h"
#include "platform/database.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/processes.h"
#include "platform/session.h"
#include "platform/shell.h"
#include "platform/speech.h"
#include "platform/system.h"

namespace platform {

// References only: each port must outlive this value, which owns none of them.
struct Ports {
  Desktop& desktop;
  FileSystem& files;
  Shell& shell;
  Dialogs& dialogs;
  System& system;
  Input& input;
  CodePage& codePage;
  Speech& speech;
  Database& database;
  Session& session;
  Processes& processes;
};

}  // namespace platform
