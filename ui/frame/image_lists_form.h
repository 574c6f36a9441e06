#pragma once
// The shared 16 by 16 pictures: the task-tree numbers and letters in their stage colours and the
// letters of the home-page tabs.
#include <QIcon>
#include <QList>
#include <QObject>

class TImageListsF : public QObject {
  Q_OBJECT
public:
  explicit TImageListsF(QObject* parent = nullptr);

  // 0 the module, 1-10 the numbers 1-10 in blue, 11-19 A-I in blue, 20-38 the numbers 7-25 in yellow,
  // 39-47 A-I in yellow, 48-65 the numbers 8-25 in green, 66-74 A-I in green.
  QList<QIcon> imgNumbersAndLetters;
  QList<QIcon> imgBlueLetters, imgYellowLetters, imgGreenLetters;  // A-I
  QList<QIcon> imgBlueNumbers, imgYellowNumbers, imgGreenNumbers;  // 1-10

  const QList<QIcon>* LettersOfStage(int AStage) const;
};

extern TImageListsF* ImageListsF;
