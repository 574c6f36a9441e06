/*
 * Shows a report in a dialog before it is printed. Prepare runs the caller's callback on a surface
 * that records into the page list, then hands the list to the scrolling view, which works out the
 * scale and paints the pages in view. Toolbar actions and edit boxes call the dialog's methods,
 * these set the view, and the view reports back through OnChange so that the page number and zoom
 * text follow. Print does not use the recorded pages: it runs the callback again on the printer.
 */
#include "platform/office/print_preview.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/modal_service.h"
#include "platform/office/print_pages.h"
#include "platform/office/print_surface.h"

namespace Platform {

// The pages side by side in rows, on a grey ground; a page is painted when it first shows at the
// current scale and kept while it stays near the view.
class TPrintPreviewView : public QAbstractScrollArea {
public:
  // The two fits are worked out again at each layout, so they follow the window's size; Factor
  // stays as set.
  enum class TZoom { FitWidth, FitPage, Factor };

  explicit TPrintPreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
    // paintEvent fills the whole viewport itself, so a background fill before it would be wasted.
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
      // A scroll made by the view itself must not choose the page. With facing pages, going to
      // page 40 would otherwise turn into 39, the first page of its row.
      if (!fScrolling) FollowScroll();
      viewport()->update();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
  }

  // The list is not owned and must live as long as the view uses it. OnChange is not called from
  // here, so the caller refreshes its own controls.
  void SetPages(const TPrintPages* pages) {
    fPages = pages;
    fCache.clear();
    fCurrent = 1;
    Relayout();
  }
  int Count() const { return fPages ? fPages->Count() : 0; }
  int Current() const { return fCurrent; }
  int Drawn() const { return fDrawn; }
  double Factor() const { return fFactor; }
  TZoom Zoom() const { return fZoom; }
  TPrintPreviewF::TViewMode Mode() const { return fMode; }
  std::function<void()> OnChange;  // the current page or the zoom changed

  // The factor counts only with TZoom::Factor and is held between 2% and 1600%. Relayout comes
  // before ShowPage because the page's scroll position depends on the new page size.
  void SetZoom(TZoom zoom, double factor = 1) {
    fZoom = zoom;
    if (zoom == TZoom::Factor) fFactor = std::clamp(factor, 0.02, 16.0);
    const int keep = fCurrent;
    Relayout();
    ShowPage(keep);
  }
  void SetMode(TPrintPreviewF::TViewMode mode) {
    fMode = mode;
    const int keep = fCurrent;
    Relayout();
    ShowPage(keep);
  }
  // Out of range numbers go to the nearest page: with 40 pages, 0 gives 1 and 41 gives 40. With no
  // pages it returns before the clamp, whose limits would be reversed.
  void ShowPage(int page) {
    if (Count() == 0) return;
    fCurrent = std::clamp(page, 1, Count());
    fScrolling = true;
    // The gap above the page stays in view, so page 1 is at scroll value 0. Near the end the
    // scroll bar stops at its maximum, and the page then stands lower in the view.
    verticalScrollBar()->setValue(int(PageRect(fCurrent).top()) - kGap);
    fScrolling = false;
    viewport()->update();
    if (OnChange) OnChange();
  }

protected:
  // Runs for changes of the viewport too, as when a scroll bar appears. The fits depend on that
  // size, so the layout is redone and the current page brought back.
  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    const int keep = fCurrent;
    Relayout();
    ShowPage(keep);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    if (Count() == 0) return;
    // The part of the content in view. When the pages are narrower than the view its left is
    // negative: with Left() at 100 it starts at -100, and a page at x 10 is painted at 110.
    const QRect shown(horizontalScrollBar()->value() - Left(), verticalScrollBar()->value(), viewport()->width(),
                      viewport()->height());
    // Also decides what stays in the cache below: with 2 pages in view, more than 14 pictures drop
    // all but those in view.
    QList<int> visible;
    for (int page = FirstRowPage(shown.top()); page <= Count(); ++page) {
      const QRect rect = PageRect(page);
      // Pages go down row by row, so the first one starting below the view ends the search.
      if (rect.top() > shown.bottom()) break;
      if (!rect.intersects(shown)) continue;
      visible << page;
      const QRect at = rect.translated(-shown.topLeft());
      painter.fillRect(at.translated(3, 3), palette().color(QPalette::Shadow));
      if (Kept()) {
        painter.drawImage(at.topLeft(), PageImage(page));
        continue;
      }
      // Too large to keep: the part in view painted each time.
      painter.fillRect(at, Qt::white);
      // The clip, the move and the changes PaintPage makes to the painter must not reach the next
      // page.
      painter.save();
      // Set before the move, while coordinates are still the viewport's. It keeps what is painted
      // within the page and the view.
      painter.setClipRect(at & viewport()->rect());
      painter.translate(at.topLeft());
      PaintPage(page, painter, logicalDpiY());
      painter.restore();
    }
    // Pages kept from earlier views go once there are many.
    if (fCache.size() > 3 * visible.size() + 8)
      for (auto it = fCache.begin(); it != fCache.end();)
        it = visible.contains(it.key()) ? std::next(it) : fCache.erase(it);
  }

private:
  static constexpr int kGap = 10;

  int Columns() const {
    if (fMode == TPrintPreviewF::vmFacingPages) return 2;
    // The smallest square grid that holds all pages: 40 pages give 7 columns, and Rows() then
    // gives 6. At least one column, since Rows() divides by it.
    if (fMode == TPrintPreviewF::vmAllPages) return std::max(1, int(std::ceil(std::sqrt(double(Count())))));
    return 1;
  }
  int Rows() const { return (Count() + Columns() - 1) / Columns(); }
  // Screen pixels a device pixel at the factor.
  double ScaleAt(double factor) const { return factor * logicalDpiX() / fPages->Dpi(); }

  // Works out the factor, then the page size from it, then the scroll ranges from that. Pictures
  // are dropped first because they fit only the old scale. Without pages it stops, as there is no
  // dpi or page size to divide by.
  void Relayout() {
    fCache.clear();
    if (Count() == 0) return;
    const QSizeF page = fPages->PageSize();
    const double perPage = ScaleAt(1);
    const int cols = Columns();
    // What is left for one page after a gap on each side of every column. It can be negative in a
    // tiny view, hence the lower limit on the factors below.
    const double width = double(viewport()->width() - (cols + 1) * kGap) / cols;
    const double height = double(viewport()->height() - (Rows() + 1) * kGap) / Rows();
    // A page 5000 device pixels wide at 600 dpi takes 800 pixels on a 96 dpi screen, so a single
    // column in a view 620 wide gives 600 / 800 = 0.75.
    const double fitWidth = std::max(0.02, width / (page.width() * perPage));
    // The overview sets the factor whatever fZoom says, overwriting one set by hand; SetZoomFactor
    // therefore leaves this mode before it sets its own.
    if (fMode == TPrintPreviewF::vmAllPages)
      fFactor = std::min(fitWidth, std::max(0.02, height / (page.height() * perPage)));
    else if (fZoom == TZoom::FitWidth)
      fFactor = fitWidth;
    else if (fZoom == TZoom::FitPage)
      fFactor = std::min(fitWidth, std::max(0.02, double(viewport()->height() - 2 * kGap) / (page.height() * perPage)));
    // Rounded down to whole pixels, but at least 1 so that a page picture is never empty.
    fPageSize = QSize(std::max(1, int(page.width() * ScaleAt(fFactor))), std::max(1, int(page.height() * ScaleAt(fFactor))));
    const QSize content(cols * fPageSize.width() + (cols + 1) * kGap, Rows() * (fPageSize.height() + kGap) + kGap);
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    // A shorter range can move the scroll value, and that must not change the current page.
    fScrolling = true;
    verticalScrollBar()->setRange(0, std::max(0, content.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, fPageSize.height() / 20));
    fScrolling = false;
    fContentWidth = content.width();
    viewport()->update();
  }
  // Centres the pages when narrower than the view.
  int Left() const { return std::max(0, (viewport()->width() - fContentWidth) / 2); }
  // In content coordinates, before scrolling and centring. With facing pages of 300 by 400, page 4
  // is in the second column and second row, at x 320 and y 420.
  QRect PageRect(int page) const {
    const int k = page - 1, cols = Columns();
    return QRect(kGap + (k % cols) * (fPageSize.width() + kGap), kGap + (k / cols) * (fPageSize.height() + kGap),
                 fPageSize.width(), fPageSize.height());
  }
  // The reverse of PageRect for a height in the content; the gap below a row counts as part of it.
  // With pages 400 high, 1000 gives (1000 - 10) / 410 = 2, the third row. Heights outside the
  // content give the first or last row.
  int FirstRowPage(int top) const {
    const int row = std::clamp((top - kGap) / (fPageSize.height() + kGap), 0, std::max(0, Rows() - 1));
    return row * Columns() + 1;
  }
  // The page at the middle of the view.
  void FollowScroll() {
    if (Count() == 0) return;
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    // In a row of several pages this is the leftmost one, so scrolling by hand onto pages 39 and
    // 40 makes 39 current.
    const int page = std::min(Count(), FirstRowPage(middle));
    if (page == fCurrent) return;
    fCurrent = page;
    if (OnChange) OnChange();
  }
  // Pages up to about 4 million pixels are kept as pictures.
  bool Kept() const {
    // The limit is on the screen's own pixels: a page of 1200 by 1600 is 1.92 million at ratio 1
    // and is kept, but 7.68 million at ratio 2 and is not.
    const double ratio = devicePixelRatioF();
    return double(fPageSize.width()) * fPageSize.height() * ratio * ratio <= 4e6;
  }
  // Expects the painter's origin at the page's corner. The two directions are scaled apart because
  // each side was rounded on its own; dpi is the target's and serves only to size the fonts.
  void PaintPage(int page, QPainter& painter, double dpi) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(fPageSize.width() / fPages->PageSize().width(), fPageSize.height() / fPages->PageSize().height());
    fPages->Paint(page, painter, dpi);
    ++fDrawn;
  }
  // The reference points into fCache and holds only until the cache next changes, so the caller
  // draws it at once.
  const QImage& PageImage(int page) {
    auto found = fCache.constFind(page);
    if (found != fCache.constEnd()) return *found;
    const qreal ratio = devicePixelRatioF();
    QImage image(fPageSize * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so that the painter works in the same units as fPageSize while the
    // picture has the screen's full resolution.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
      // The inner block ends this painter before the picture is copied into the cache.
      QPainter painter(&image);
      PaintPage(page, painter, image.logicalDpiY());
    }
    return *fCache.insert(page, image);
  }

  const TPrintPages* fPages = nullptr;
  TPrintPreviewF::TViewMode fMode = TPrintPreviewF::vmSinglePage;
  TZoom fZoom = TZoom::FitPage;
  double fFactor = 1;
  // One page in screen pixels at the current factor, set by Relayout.
  QSize fPageSize{1, 1};
  int fContentWidth = 0;
  int fCurrent = 1;
  int fDrawn = 0;
  bool fScrolling = false;
  // By page number, at the current scale only.
  QHash<int, QImage> fCache;
};

namespace {

// Takes the pictures that Qt's own print preview dialog carries in its resources, in two sizes for
// the icon to choose from.
QIcon PreviewIcon(const char* name) {
  const QString base = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/") + QLatin1String(name);
  QIcon icon;
  icon.addFile(base + QStringLiteral("-24.png"), QSize(24, 24));
  icon.addFile(base + QStringLiteral("-32.png"), QSize(32, 32));
  return icon;
}

}  // namespace

// The printer is held by reference and must outlive the dialog. Nothing is laid out here; that
// waits for Prepare, called by the owner or on first showing.
TPrintPreviewF::TPrintPreviewF(QPrinter& printer, std::function<bool(TPrintSurface&)> prepare, QWidget* parent)
    : QDialog(parent), fPrinter(printer), fPrepare(std::move(prepare)), fPages(std::make_unique<TPrintPages>()) {
  setWindowTitle(QStringLiteral("Report Preview"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QToolBar(this);
  bar->setMovable(false);
  bar->setFloatable(false);
  fView = new TPrintPreviewView(this);
  layout->addWidget(bar);
  layout->addWidget(fView, 1);

  const struct {
    QAction** action;
    const char* icon;
    const char* text;
  } actions[] = {{&actFitWidth, "zoom-fit-width", "Fit width"},
                 {&actFitPage, "zoom-fit-page", "Fit page"},
                 {&actZoomIn, "zoom-in", "Zoom in"},
                 {&actZoomOut, "zoom-out", "Zoom out"},
                 {&actFirst, "go-first", "First page"},
                 {&actPrevious, "go-previous", "Previous page"},
                 {&actNext, "go-next", "Next page"},
                 {&actLast, "go-last", "Last page"},
                 {&actSingle, "view-pages-single", "Show single page"},
                 {&actFacing, "view-pages-facing", "Show facing pages"},
                 {&actAll, "view-pages-overview", "Show overview of all pages"},
                 {&actPrint, "printer", "Print"}};
  for (const auto& made : actions) *made.action = new QAction(PreviewIcon(made.icon), QString::fromLatin1(made.text), this);
  actExport = new QAction(QStringLiteral("Export to PDF"), this);
  actExport->setVisible(false);
  auto* fits = new QActionGroup(this);
  for (QAction* a : {actFitWidth, actFitPage}) {
    a->setCheckable(true);
    fits->addAction(a);
  }
  // Lets both fits be unchecked, as they are while a factor set by hand is in use; a plain
  // exclusive group would hold on to one.
  fits->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto* modes = new QActionGroup(this);
  for (QAction* a : {actSingle, actFacing, actAll}) {
    a->setCheckable(true);
    modes->addAction(a);
  }
  actFitPage->setChecked(true);
  actSingle->setChecked(true);

  cbZoom = new QComboBox(bar);
  cbZoom->setEditable(true);
  cbZoom->setMinimumContentsLength(7);
  cbZoom->setInsertPolicy(QComboBox::NoInsert);
  for (const char* factor : {"12.5%", "25%", "50%", "75%", "100%", "125%", "150%", "200%", "400%", "800%"})
    cbZoom->addItem(QLatin1String(factor));
  // Up to four digits, one decimal and an optional percent sign: 125 and 12.5% pass, 12.55 does
  // not. Zero passes too and is turned away when the editing ends.
  cbZoom->lineEdit()->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d{1,4}(\\.\\d{0,1})?%?$")), cbZoom));
  edtPage = new QLineEdit(bar);
  edtPage->setAlignment(Qt::AlignRight);
  edtPage->setMaximumWidth(edtPage->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  lblPageCount = new QLabel(bar);

  bar->addAction(actFitWidth);
  bar->addAction(actFitPage);
  bar->addSeparator();
  bar->addWidget(cbZoom);
  bar->addAction(actZoomOut);
  bar->addAction(actZoomIn);
  bar->addSeparator();
  bar->addAction(actFirst);
  bar->addAction(actPrevious);
  bar->addWidget(edtPage);
  bar->addWidget(lblPageCount);
  bar->addAction(actNext);
  bar->addAction(actLast);
  bar->addSeparator();
  bar->addAction(actSingle);
  bar->addAction(actFacing);
  bar->addAction(actAll);
  bar->addSeparator();
  bar->addAction(actPrint);
  bar->addAction(actExport);

  connect(actFitWidth, &QAction::triggered, this, [this] { FitToWidth(); });
  connect(actFitPage, &QAction::triggered, this, [this] { FitInView(); });
  connect(actZoomIn, &QAction::triggered, this, [this] { ZoomIn(); });
  connect(actZoomOut, &QAction::triggered, this, [this] { ZoomOut(); });
  connect(actFirst, &QAction::triggered, this, [this] { SetCurrentPage(1); });
  connect(actPrevious, &QAction::triggered, this, [this] { SetCurrentPage(CurrentPage() - 1); });
  connect(actNext, &QAction::triggered, this, [this] { SetCurrentPage(CurrentPage() + 1); });
  connect(actLast, &QAction::triggered, this, [this] { SetCurrentPage(PageCount()); });
  connect(actSingle, &QAction::triggered, this, [this] { SetViewMode(vmSinglePage); });
  connect(actFacing, &QAction::triggered, this, [this] { SetViewMode(vmFacingPages); });
  connect(actAll, &QAction::triggered, this, [this] { SetViewMode(vmAllPages); });
  connect(actPrint, &QAction::triggered, this, [this] {
    if (Print()) accept();
  });
  connect(actExport, &QAction::triggered, this, [this] {
    if (fExport) fExport();
  });
  // The box shows percent and the view takes a factor, so 37.5% becomes 0.375. Text that gives no
  // positive number is replaced with the zoom in use.
  connect(cbZoom->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    QString text = cbZoom->lineEdit()->text();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double percent = text.toDouble(&ok);
    if (ok && percent > 0) SetZoomFactor(percent / 100);
    else UpdateZoom();
  });
  connect(cbZoom, &QComboBox::textActivated, this, [this](const QString& text) {
    SetZoomFactor(QString(text).remove(QLatin1Char('%')).toDouble() / 100);
  });
  // Text that is not a number reads as 0, which ShowPage raises to 1.
  connect(edtPage, &QLineEdit::editingFinished, this, [this] { SetCurrentPage(edtPage->text().toInt()); });
  // Set once the controls exist, since both updates write to them.
  fView->OnChange = [this] {
    UpdateNavigator();
    UpdateZoom();
  };
  resize(740, 550);
}

// Defined here, where TPrintPages is a complete type, as its unique_ptr needs to delete it.
TPrintPreviewF::~TPrintPreviewF() = default;

// The surface is ended before the view measures the pages, whatever prepare answered, and the view
// gets the list in either case. The count comes from the view, so the validator and the label have
// to follow SetPages.
bool TPrintPreviewF::Prepare() {
  TPrintSurface surface(fPrinter, *fPages);
  const bool prepared = fPrepare(surface);
  surface.End();
  // Set after a failure too, so showing the dialog does not run prepare again.
  fPrepared = true;
  fView->SetPages(fPages.get());
  // The upper limit is at least 1, which keeps the range in order for an empty report.
  edtPage->setValidator(new QIntValidator(1, std::max(1, PageCount()), edtPage));
  lblPageCount->setText(QStringLiteral(" / ") + QString::number(PageCount()) + QLatin1Char(' '));
  UpdateNavigator();
  UpdateZoom();
  return prepared;
}

void TPrintPreviewF::showEvent(QShowEvent* event) {
  // An owner that needs prepare's answer calls Prepare before showing; the layout is then not
  // repeated.
  if (!fPrepared) Prepare();
  QDialog::showEvent(event);
}

int TPrintPreviewF::PageCount() const { return fView->Count(); }
int TPrintPreviewF::CurrentPage() const { return fView->Current(); }
void TPrintPreviewF::SetCurrentPage(int page) { fView->ShowPage(page); }
int TPrintPreviewF::PagesDrawn() const { return fView->Drawn(); }
double TPrintPreviewF::ZoomFactor() const { return fView->Factor(); }

void TPrintPreviewF::FitToWidth() {
  // Checks the action for calls from code, and again when a click on the checked action has just
  // cleared it. This does not emit triggered, so the method is not called again.
  actFitWidth->setChecked(true);
  fView->SetZoom(TPrintPreviewView::TZoom::FitWidth);
}

void TPrintPreviewF::FitInView() {
  actFitPage->setChecked(true);
  fView->SetZoom(TPrintPreviewView::TZoom::FitPage);
}

// Leaving the overview lays the pages out and changes the view's factor, but the one wanted is
// already in the argument. ZoomIn from an overview at 0.2 thus gives 0.22.
void TPrintPreviewF::SetZoomFactor(double factor) {
  actFitWidth->setChecked(false);
  actFitPage->setChecked(false);
  if (fView->Mode() == vmAllPages) SetViewMode(vmSinglePage);
  fView->SetZoom(TPrintPreviewView::TZoom::Factor, factor);
}

void TPrintPreviewF::ZoomIn() { SetZoomFactor(ZoomFactor() * 1.1); }
void TPrintPreviewF::ZoomOut() { SetZoomFactor(ZoomFactor() / 1.1); }

// Checking one action unchecks the other two through their exclusive group.
void TPrintPreviewF::SetViewMode(TViewMode mode) {
  (mode == vmSinglePage ? actSingle : mode == vmFacingPages ? actFacing : actAll)->setChecked(true);
  fView->SetMode(mode);
}

// The dialog can change the printer's settings, so the report is laid out anew on it rather than
// painted from the kept pages. Cancelling returns false before prepare is run.
bool TPrintPreviewF::Print() {
  QPrintDialog dialog(&fPrinter, this);
  // prepare lays out the whole report and is given no range, so none is offered.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (ModalService::ExecForm(dialog) != QDialog::Accepted) return false;
  TPrintSurface surface(fPrinter);
  const bool printed = fPrepare(surface);
  surface.End();
  return printed;
}

// An empty function hides the action again.
void TPrintPreviewF::SetExport(std::function<void()> exportPdf) {
  fExport = std::move(exportPdf);
  actExport->setVisible(bool(fExport));
}

void TPrintPreviewF::UpdateNavigator() {
  // With no pages the current page is still 1 and the count 0, so the box shows 0 and all four
  // actions are off.
  const int page = CurrentPage(), count = PageCount();
  edtPage->setText(QString::number(count == 0 ? 0 : page));
  actFirst->setEnabled(page > 1);
  actPrevious->setEnabled(page > 1);
  actNext->setEnabled(page < count);
  actLast->setEnabled(page < count);
}

void TPrintPreviewF::UpdateZoom() {
  // Rounded to a tenth of a percent for display only: a factor of 0.33333 shows as 33.3% and stays
  // unrounded in the view.
  const double percent = std::round(ZoomFactor() * 1000) / 10;
  cbZoom->lineEdit()->setText(QString::number(percent) + QLatin1Char('%'));
}

}  // namespace Platform
