#pragma once
// A file that no program on this computer opens: the user is told where it is and may save a copy of it.
#include <QString>

namespace Platform {

// The message, where the file is, and the offer of a copy saved wherever the user chooses (the documents
// folder is proposed). True when a copy was saved.
bool OfferCopyOfUnopenedFile(const QString& message, const QString& path);

}  // namespace Platform
