#pragma once
// The display of the current task: the builder that fills the grid, the titles that name the display and
// its supplementary list, and the photo window of the teacher or student on screen.
#include <QString>
#include <QWidget>

class QLabel;
class TAdvStringGrid;

namespace corvelle {

void ListCurrentTask(TAdvStringGrid& grid);
QString CurrentTaskTitle(bool ShortForm);
QString SuppListTitle(bool ShortForm);
void ShowItemPhoto(TAdvStringGrid& grid);
void TakeStudentFromSuppList();
void ClosePhotoWindow();

class TGPhotoF : public QWidget {
  Q_OBJECT
public:
  explicit TGPhotoF(QWidget* parent = nullptr);
  ~TGPhotoF() override;
  QLabel* Image1 = nullptr;
};

extern TGPhotoF* GPhotoF;  // the photo window; null until first used

}  // namespace corvelle
