/*
 * Shows the current module's open file as raw text in a read-only dialog. ShowViewFileForm makes
 * the form on the stack and calls FormActivate before running it, since the constructor loads no
 * text. The file is read once, so later changes on disk don't appear.
 */
#include "shell/view_file_form.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "shell/home_page_form.h"
#include "core/project.h"

TViewFileF::TViewFileF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ViewFileF"));
  WebBrowser1 = new QPlainTextEdit(this);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1->setReadOnly(true);
  WebBrowser1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font(QStringLiteral("Consolas"));
  font.setStyleHint(QFont::Monospace);
  WebBrowser1->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(WebBrowser1);
  resize(900, 640);
}

QString ViewFileText(const QString& APath) {
  if (APath.isEmpty()) return QString();
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray data = file.readAll();
  // The data files are UTF-8 XML; a byte-order mark picks another encoding.
  auto encoding = QStringConverter::encodingForData(data);
  // Without a byte-order mark the value is empty and UTF-8 is used; a file starting with FF FE is
  // read as UTF-16 little-endian.
  QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
  return decoder(data);
}

void TViewFileF::FormActivate() {
  QString path;
  if (Project && (ProjectModule() == SO || ProjectModule() == TD || ProjectModule() == DOM))
    path = Project->GetFileName();
  // In other modules the path is empty, giving an empty caption and viewer.
  setWindowTitle(QDir::toNativeSeparators(path));
  // Plain text: markup, stylesheets and references of the file stay text.
  WebBrowser1->setPlainText(ViewFileText(path));
}

void ShowViewFileForm() {
  TViewFileF form(HomePageF);
  form.FormActivate();
  ModalService::ExecForm(form);
}
