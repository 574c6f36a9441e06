#pragma once
// What every test runs inside: a temporary settings store and temporary user folders, the scripted
// responder, the en_AU locale. Set up before each test and torn down after it.
#include <QString>

namespace TestEnvironment {
QString TempRoot();          // a folder of this test run, removed at exit
QString NewTempFolder();     // a fresh empty folder below TempRoot

// Whether this build runs under the address sanitizer, which ends a process at a library's read past its
// buffers; without it the library reads on, and what it read decides how it fails.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRANE_TEST_ADDRESS_SANITIZED 1
#endif
#endif
#if defined(KESTRANE_TEST_ADDRESS_SANITIZED) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitized = true;
#else
inline constexpr bool kAddressSanitized = false;
#endif
}  // namespace TestEnvironment
