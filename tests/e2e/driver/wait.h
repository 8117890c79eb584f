#pragma once
// Waiting for the desktop to reach a state. Under Wine every window, process and focus change
// is asynchronous, so a test polls for the state it expects, bounded by a timeout, instead of
// sleeping for a fixed time.
#include <windows.h>

#include <chrono>

namespace e2e {

using namespace std::chrono_literals;

// How long a test waits for anything the desktop does on its own: a program to start and show
// its window, a window to come to the front, a program to end. Generous, since a loaded machine
// may be slow; a test that passes never waits this long.
constexpr std::chrono::milliseconds kPatience = 30s;

// Calls `condition` until it returns something true and returns that, or returns what the last
// call returned once `timeout` has passed.
template <class Condition>
auto WaitUntil(Condition condition, std::chrono::milliseconds timeout = kPatience) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto result = condition();
    if (result || std::chrono::steady_clock::now() >= deadline) return result;
    Sleep(50);
  }
}

}  // namespace e2e
