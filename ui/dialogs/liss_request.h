#pragma once
// The request documents of the LISS exchange, one per request kind. The exchange's methods register the
// builder of their kind; building runs on the worker thread of the marquee form, so a builder reads only
// data that stays unchanged while the post runs.
#include <QString>
#include <functional>

// The request text for the kind; empty when no method of that kind is known (nothing is then posted).
QString CreateXmlRequest(int APostContent);
void RegisterXmlRequest(int APostContent, std::function<QString()> ABuilder);  // null removes it
