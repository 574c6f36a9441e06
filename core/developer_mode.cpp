/*
 * Keeps a process-wide switch, off until set, which the proxy answer needs besides an existing
 * RegCore.
 */
#include "core/developer_mode.h"

#include "core/reg_core.h"

namespace {
bool gMasterAccess = false;
}

bool HasMasterAccess() { return gMasterAccess; }

void SetMasterAccess(bool AOn) { gMasterAccess = AOn; }

bool UseDebuggingProxy() { return gMasterAccess && RegCore && RegCore->fSetFiddlerProxy; }
