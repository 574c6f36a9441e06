#pragma once
// "Report Preview": a report's pages laid out once on the printer's metrics and kept as a page list,
// each page painted only when it comes into view. Zoom (fit width, fit page, a factor, in and out),
// single, facing or all pages, the page navigator, Print (the print dialog, then the report prepared
// again on the printer, and the preview closes) and Export to PDF when the caller offers it.
#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;

namespace Platform {

class TPrintPages;
class TPrintSurface;
class TPrintPreviewView;

class TPrintPreviewF : public QDialog {
  Q_OBJECT
public:
  enum TViewMode { vmSinglePage, vmFacingPages, vmAllPages };

  // prepare lays the report out on a surface; it is run again on the printer to print.
  TPrintPreviewF(QPrinter& printer, std::function<bool(TPrintSurface&)> prepare, QWidget* parent = nullptr);
  ~TPrintPreviewF() override;

  // Lays the pages out (nothing painted); prepare's answer.
  bool Prepare();
  const TPrintPages& Pages() const { return *fPages; }
  int PageCount() const;
  int CurrentPage() const;
  void SetCurrentPage(int page);
  // Pages painted since the preview opened; a page painted again at a new zoom, or each time it is
  // shown when too large to keep as a picture, counts again.
  int PagesDrawn() const;

  void FitToWidth();
  void FitInView();
  void SetZoomFactor(double factor);  // 1: the page at its size on the screen
  double ZoomFactor() const;
  void ZoomIn();
  void ZoomOut();
  void SetViewMode(TViewMode mode);

  // The print dialog, then every page printed; false when cancelled or not printed.
  bool Print();
  // Shown as "Export to PDF" when set.
  void SetExport(std::function<void()> exportPdf);

  QAction *actFitWidth, *actFitPage, *actZoomIn, *actZoomOut, *actFirst, *actPrevious, *actNext, *actLast, *actSingle,
      *actFacing, *actAll, *actPrint, *actExport;
  QComboBox* cbZoom;
  QLineEdit* edtPage;
  QLabel* lblPageCount;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void UpdateNavigator();
  void UpdateZoom();
  QPrinter& fPrinter;
  std::function<bool(TPrintSurface&)> fPrepare;
  std::unique_ptr<TPrintPages> fPages;
  std::function<void()> fExport;
  TPrintPreviewView* fView;
  bool fPrepared = false;
};

}  // namespace Platform
