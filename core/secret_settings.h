#pragma once
// Secret values of the settings (passwords, access keys): kept in the secret store under SecretName,
// never in the settings themselves.
#include <QString>

class TRegistry;

// From the secret store; else a value an earlier version left in the settings (plain, or scrambled for
// the names it scrambled), which moves into the secret store at once; else the default.
QString ReadSecret(TRegistry& reg, const QString& name, const QString& defaultValue = QString());
// Into the secret store; a plain copy left in the settings goes.
void WriteSecret(TRegistry& reg, const QString& name, const QString& value);
