#pragma once
// A recorded print as a file: a web page with each page's texts and lines placed in millimetres, or plain
// text on a grid of 10 characters and 6 lines per inch, pages parted by form feeds.
#include <QString>

#include "platform/office/print_surface.h"

namespace Platform {

QString RecordingAsHtml(const TPrintRecording& recording, const QString& title);
QString RecordingAsText(const TPrintRecording& recording);

// Measures as the text grid prints: 2.54 mm a character, 6 lines an inch.
class TTextGridMeasurer : public TTextMeasurer {
public:
  double TextWidth(const QString& text, const QFont&) const override { return 2.54 * text.size(); }
  double LineHeight(const QFont&) const override { return 25.4 / 6; }
};

// Written whole through a temporary file, or not at all.
bool WriteWholeFile(const QString& path, const QByteArray& data, QString& error);

}  // namespace Platform
