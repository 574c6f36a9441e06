#pragma once
// Secret values of the settings (passwords, access keys): kept in the secret store under SecretName,
// never in the settings themselves.
#include <QString>

class TRegistry;

// A value found in the settings (written there by hand, or by an earlier version: plain, or scrambled for
// the names it scrambled) is the newest: it moves into the secret store at once, replacing what was there;
// else the secret store's value; else the default.
QString ReadSecret(TRegistry& reg, const QString& name, const QString& defaultValue = QString());
// Into the secret store; a plain copy left in the settings goes once the store holds the value.
void WriteSecret(TRegistry& reg, const QString& name, const QString& value);
