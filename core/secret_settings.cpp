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
  if (UnprotectString(SecretName(name), value)) return value;
  if (reg.ValueExists(name)) {
    const QString stored = reg.ReadString(name);
    value = IsScrambledLegacy(name) ? EnDeCrypt(stored) : stored;
    if (ProtectString(SecretName(name), value)) reg.DeleteValue(name);
    return value.isEmpty() ? defaultValue : value;
  }
  return defaultValue;
}

void WriteSecret(TRegistry& reg, const QString& name, const QString& value) {
  ProtectString(SecretName(name), value);
  if (reg.ValueExists(name)) reg.DeleteValue(name);
}
