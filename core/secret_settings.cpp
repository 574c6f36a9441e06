#include "core/secret_settings.h"

#include "core/reg_core.h"
#include "core/system_services.h"
#include "platform/registry.h"
#include "platform/secret_store.h"

namespace {

// The ones that earlier versions stored scrambled.
bool IsScrambledLegacy(const QString& name) {
  return name == QLatin1String("ZOR Password") || name == QLatin1String("ZeziViro Password") ||
         name == QLatin1String("Export TD URL PassWord") || name == QLatin1String("Export DO URL PassWord");
}

}  // namespace

QString ReadSecret(TRegistry& reg, const QString& name, const QString& defaultValue) {
  QString value;
  // A value in the settings was put there after the secret was stored (by hand, or by an earlier
  // version), so it is the newest: it replaces the stored one, and its plain copy goes once that is done.
  if (reg.ValueExists(name)) {
    const QString stored = reg.ReadString(name);
    value = IsScrambledLegacy(name) ? EnDeCrypt(stored) : stored;
    if (ProtectString(SecretName(name), value)) reg.DeleteValue(name);
    return value.isEmpty() ? defaultValue : value;
  }
  if (UnprotectString(SecretName(name), value)) return value;
  return defaultValue;
}

void WriteSecret(TRegistry& reg, const QString& name, const QString& value) {
  // A plain copy goes only once the secret store holds the value.
  if (ProtectString(SecretName(name), value) && reg.ValueExists(name)) reg.DeleteValue(name);
}
