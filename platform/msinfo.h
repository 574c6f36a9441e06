#pragma once
// The system information program of the machine: the common-files folder of the local machine's
// settings followed by "\Microsoft Shared\MSInfo\msinfo32.exe". Empty where that setting cannot be read.
#include <QString>

namespace Platform {

QString SystemInformationProgram();

}  // namespace Platform
