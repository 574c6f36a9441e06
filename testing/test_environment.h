#pragma once
// What every test runs inside: a temporary settings store and temporary user folders, the scripted
// responder, the en_AU locale. Set up before each test and torn down after it.
#include <QString>

namespace TestEnvironment {
QString TempRoot();          // a folder of this test run, removed at exit
QString NewTempFolder();     // a fresh empty folder below TempRoot
}  // namespace TestEnvironment
