#pragma once
#include <QString>

namespace Platform {
QString LoginUserName();     // the signed-in user's name; empty when it cannot be had
QString ComputerName();      // the machine's name; empty when it cannot be had
// The user name the program shows and writes into lock files: user + "_" + computer, or the user alone.
QString UserAndComputerName();
}  // namespace Platform
