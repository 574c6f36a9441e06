#pragma once
// Long work run on a thread of its own while the screen's thread only waits for it: each piece of screen
// work it asks for (OnTheScreen) is handed to the screen's thread and waited for, so that the two never
// run at once and the work may read and write what the screen's objects hold. A new thread takes its
// memory from a heap of its own (glibc gives it an arena of its own), not one the program has
// fragmented before.
#include <functional>

namespace Platform {

// Runs AWork on a thread of its own and waits for it, running here meanwhile the screen work it hands
// over; an exception AWork throws is thrown here. Called from such work, it runs AWork at once.
void RunBesideTheScreen(const std::function<void()>& AWork);
// AScreen on the screen's thread: from work that RunBesideTheScreen runs, handed over and waited for
// (an exception it throws is thrown to the caller); else run at once.
void OnTheScreen(const std::function<void()>& AScreen);
// True on the thread of work that RunBesideTheScreen runs.
bool BesideTheScreen();

}  // namespace Platform
