#pragma once
// Developer mode of the project: Marlowick started with "--developer". It offers and applies the local
// debugging proxy.

bool HasMasterAccess();
void SetMasterAccess(bool AOn);

// The local debugging proxy is used only in developer mode and while "Set Fiddler Proxy" is on.
bool UseDebuggingProxy();
