#pragma once
// What the shell reads of the options, daily and viewer models, which come later. Each model fills its entries in when it is there; until then an empty entry answers
// 0, false, an empty text or no date.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

struct TModelFacts {
  using TCount = std::function<int()>;
  using TFlag = std::function<bool()>;
  using TText = std::function<QString()>;

  // Options file.
  TCount fStudentsSO, fOptionsSO, fClassesSO, fSubGridsSO, fTaggedLinesSO, fSameClassSetsSO;
  TText fCurrentClassNameSO, fCurrentSubGridOptionNameSO;
  std::function<QStringList()> fStudentSpareFieldsSO;
  // Daily file.
  TCount fPreviousTeachersDO, fAbsenceReasonsDO, fCancelReasonsDO, fRoomAvailabilityReasonsDO,
      fEmergencyTeachersDO, fStudentActivitiesDO, fYardDutiesDO, fClassCancellationsDO, fTeacherActivitiesDO,
      fEmergencyTeacherActivitiesDO, fRoomActivitiesDO;
  TFlag fTeachersAbsentThisDay, fTeacherOrStudentActivityThisDay, fRoomReplacementsToday,
      fLessonsCancelledToday, fStudentActivityOnActiveDate, fEmergencyReplacementsTaken;
  // Staff viewer.
  TCount fStudentsQV;
  std::function<QDate()> fActiveDateDO;
  TText fActiveDayNameDO, fActivityLinkStudentTitle, fActivityLinkTeacherRoomTitle;
  std::function<QString(const QDate&)> fFormattedDateDO;

  static int Count(const TCount& f) { return f ? f() : 0; }
  static bool Flag(const TFlag& f) { return f && f(); }
  static QString Text(const TText& f) { return f ? f() : QString(); }

  QString CurrentClassNameSO() const { return Text(fCurrentClassNameSO); }
  QString CurrentSubGridOptionNameSO() const { return Text(fCurrentSubGridOptionNameSO); }
  QString ActivityLinkStudentTitle() const { return Text(fActivityLinkStudentTitle); }
  QString ActivityLinkTeacherRoomTitle() const { return Text(fActivityLinkTeacherRoomTitle); }
  QDate ActiveDateDO() const { return fActiveDateDO ? fActiveDateDO() : QDate(); }
  QString ActiveDayNameDO() const { return Text(fActiveDayNameDO); }
  QString FormattedDateDO(const QDate& ADate) const {
    return fFormattedDateDO ? fFormattedDateDO(ADate) : ADate.toString("ddd d MMM yyyy");
  }
};

extern TModelFacts ModelFacts;
