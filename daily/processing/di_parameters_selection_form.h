#pragma once
// The choice of the kinds of data to import into the open daily file from another daily file. A kind the
// open file already holds is shown in red and cannot be chosen; the caller sets every kind's
// availability, shows the form and, after OK, asks each kind whether it was chosen.
#include <QDialog>

class QCheckBox;
class QLabel;

class TDIParametersSelectionF : public QDialog {
public:
  explicit TDIParametersSelectionF(QWidget* AOwner = nullptr);

  void AbsenceReasonsAvailable(bool AValue) { SetAvailable(0, AValue); }
  void LessonCancellationReasonsAvailable(bool AValue) { SetAvailable(1, AValue); }
  void CalendarSettingsAvailable(bool AValue) { SetAvailable(2, AValue); }
  void UnsupervisedClassesAvailable(bool AValue) { SetAvailable(3, AValue); }
  void TeacherDetailsAvailable(bool AValue) { SetAvailable(4, AValue); }
  void EmergencyTeacherDetailsAvailable(bool AValue) { SetAvailable(5, AValue); }
  void RoomAvailabilityReasonsAvailable(bool AValue) { SetAvailable(6, AValue); }

  bool ImportAbsenceReasons() const { return Chosen(0); }
  bool ImportLessonCancellationReasons() const { return Chosen(1); }
  bool ImportCalendarSettings() const { return Chosen(2); }
  bool ImportUnsupervisedClasses() const { return Chosen(3); }
  bool ImportTeacherDetails() const { return Chosen(4); }
  bool ImportEmergencyTeacherDetails() const { return Chosen(5); }
  bool ImportRoomAvailabilityReasons() const { return Chosen(6); }

  // The notice shows when any kind is unavailable.
  void FormShow();

  static constexpr int kKinds = 7;
  QCheckBox* chkAbsenceReasons = nullptr;
  QCheckBox* chkLeassonCancellationReasons = nullptr;
  QCheckBox* chkCalendarSettings = nullptr;
  QCheckBox* chkUnsupervisedClasses = nullptr;
  QCheckBox* chkTeacherDetails = nullptr;
  QCheckBox* chkEmergencyTeacherDetails = nullptr;
  QCheckBox* chkRoomAvailabilityReasons = nullptr;
  QLabel* lblNotice = nullptr;

protected:
  void showEvent(QShowEvent* AEvent) override;

private:
  void SetAvailable(int AKind, bool AValue);
  bool Chosen(int AKind) const;
  QCheckBox* fBoxes[kKinds] = {};
  QLabel* fLabels[kKinds] = {};
};

// The form of the program, made at start-up.
TDIParametersSelectionF* DIParametersSelectionF();
void CreateDIParametersSelectionF(QWidget* AOwner);
void FreeDIParametersSelectionF();
