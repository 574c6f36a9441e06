#pragma once
// "Print Options" in the tests: paper output recorded instead of printed, and, with KESTRANE_SHOT_DIR
// set, the dialog and the preview it opens saved as pictures.
#include <QApplication>
#include <QPushButton>

#include "output/print/print_form.h"
#include "platform/office/print_surface.h"
#include "testing/scripted_responder.h"

namespace PrintFormChecks {

inline void RecordPaper(TPrintF* form, Platform::TPrintRecording& recording) {
  form->RunOnDevice = [&recording](TReportOutput, const TReportSettings&,
                                   const std::function<bool(Platform::TPrintSurface&)>& prepare) {
    recording = Platform::TPrintRecording();
    Platform::TPrintSurface surface(recording);
    const bool prepared = prepare(surface);
    surface.End();
    return prepared;
  };
}

// "<prefix>print_options.png" and "<prefix>print_preview.png"; the preview needs the dialog's own device.
inline void Shots(TPrintF* form, const QString& prefix) {
  const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
  if (folder.isEmpty()) return;
  form->resize(form->sizeHint());
  form->show();
  QApplication::processEvents();
  form->grab().save(folder + "/" + prefix + "print_options.png");
  Responder().AnswerWith([folder, prefix](const TModalRequest& request) {
    if (request.form) {
      request.form->resize(1100, 800);
      request.form->show();
      for (int k = 0; k < 20; ++k) QApplication::processEvents();
      request.form->grab().save(folder + "/" + prefix + "print_preview.png");
      request.form->hide();
    }
    return TModalReply{mrCancel, false, {}};
  });
  form->sbPreview->click();
  form->hide();
}

}  // namespace PrintFormChecks
