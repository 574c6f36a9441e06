#pragma once
// The request documents of the LISS exchange for the marquee form's post thread. The LISS client installs
// its builder when an exchange starts; building runs on the post thread, so the builder reads only data
// that stays unchanged while the post runs.
#include <QString>

// The request text of the method; empty when no client is installed or the method is unknown (nothing is
// then posted).
QString CreateXmlRequest(int AMethod);
void InstallLissRequestBuilder(QString (*ABuilder)(int AMethod));
