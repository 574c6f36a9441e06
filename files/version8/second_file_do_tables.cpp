#include "files/version8/second_file_do_tables.h"

#include <QVariant>
#include <cmath>

#include "core/number_date_utils.h"
#include "daily/model/reason_do.h"
#include "files/version8/compare_file.h"
#include "files/version8/second_file_fields.h"
#include "files/xml/daily/daily_mapper.h"
#include "platform/client_data_set.h"
#include "platform/system_info.h"

using namespace DailyXML;
using namespace SecondFile;

namespace {

using TTable = std::unique_ptr<TClientDataSet>;

// A date element's calendar day.
template <class TItem>
QVariant Day(const TItem& AItem, const char* AElement) {
  const TXMLField& field = Field<TItem>(AElement);
  return Present(AItem, field) ? QVariant(std::floor(AItem.ReadDateTime(field))) : QVariant();
}

// The reason of the GUID in the open daily model's list, or none.
template <class TList>
auto* Reason(TList* AList, const QVariant& AGuid) {
  using TReason = std::remove_pointer_t<decltype(AList->Item(0))>;
  return AList ? static_cast<TReason*>(AList->ObjectFromGuid(AGuid.toString())) : nullptr;
}
QVariant NameOrEmpty(const TBaseName* AReason) { return TBaseName::NameOf(AReason); }

template <class TMapper, class F>
TTable SimpleTable(const QList<TCDSField>& AFields, TMapper& (TDODataModelMapper::*AMapper)(), F ARow) {
  TTableBuilder table(AFields);
  (DODataModelMapper().*AMapper)().ForEachItem([&](const auto& AItem) { table.Append(ARow(AItem)); });
  return table.Take();
}

TTable Activities(int AType, const QList<TCDSField>& AFields) {
  TTableBuilder table(AFields);
  DODataModelMapper().GetCalendarActivityMapper().ForEachItem([&](const IXMLCalendarActivities_CalendarActivity& a) {
    const QVariant type = Integer(a, "ActivityType");
    if (type.isNull() || type.toInt() != AType) return;
    const QVariant absence = NameOrEmpty(Reason(AbsenceReasonList(), Text(a, "AbsenceReasonID")));
    if (AType == 0) return table.Append({Text(a, "Name"), Text(a, "Code"), absence, Text(a, "CalendarActivityID")});
    const TCancelReasonDO* cancel = Reason(CancelReasonList(), Text(a, "LessonCancelReasonID"));
    table.Append({Text(a, "Name"), Text(a, "Code"), absence, NameOrEmpty(cancel),
                  cancel ? Boolean(a, "CancelMRCGs") : QVariant(), cancel ? Boolean(a, "CancelComposites") : QVariant(),
                  NameOrEmpty(Reason(RoomAvailabilityReasonList(), Text(a, "RoomAvailabilityReasonID"))),
                  Text(a, "CalendarActivityID")});
  });
  return table.Take();
}

}  // namespace

TTable ReadDOTimetableDays() {
  return SimpleTable({TextField("Name", 80), TextField("Code", 15)}, &TDODataModelMapper::GetTimetableDaysMapper,
                     [](const IXMLTimetableDays_TimetableDay& d) { return QVariantList{Text(d, "Name"), Text(d, "Code")}; });
}

TTable ReadDOTeacherAbsenceReasons() {
  return SimpleTable({TextField("Code", 15), TextField("Name", 80), BooleanField("Counted"),
                      TextField("TeacherAbsenceReasonID", 80)},
                     &TDODataModelMapper::GetTeacherAbsenceReasonMapper,
                     [](const IXMLTeacherAbsenceReasons_TeacherAbsenceReason& r) {
                       return QVariantList{Text(r, "Code"), Text(r, "Name"), Boolean(r, "Counted"),
                                           Text(r, "TeacherAbsenceReasonID")};
                     });
}

TTable ReadDOLessonCancelReasons() {
  return SimpleTable({TextField("Code", 15), TextField("Name", 80), TextField("CancelReasonID", 80)},
                     &TDODataModelMapper::GetCancelReasonMapper, [](const IXMLCancelReasons_CancelReason& r) {
                       return QVariantList{Text(r, "Code"), Text(r, "Name"), Text(r, "CancelReasonID")};
                     });
}

TTable ReadDORoomAvailabilityReasons() {
  return SimpleTable({TextField("Code", 15), TextField("Name", 80), TextField("RoomAvailabilityID", 80)},
                     &TDODataModelMapper::GetRoomAvailabilityReasonMapper,
                     [](const IXMLRoomAvailabilityReasons_RoomAvailabilityReason& r) {
                       return QVariantList{Text(r, "Code"), Text(r, "Name"), Text(r, "RoomAvailablityReasonID")};
                     });
}

TTable ReadDOUnsupervisedClasses() {
  TTableBuilder table({TextField("Class Code", 15), TextField("Roll Class Code", 15)});
  const TUnsupervisedClassMapper& classes = DODataModelMapper().GetUnsupervisedClassMapper();
  for (const QString& key : classes.fKeyList)
    for (const IXMLUnsupervisedClasses_UnsupervisedClasses& c : classes.Items(key))
      table.Append({Text(c, "ClassCode"), Text(c, "RollClassCode")});
  return table.Take();
}

TTable ReadDOTeacherDetails() {
  return SimpleTable({TextField("Code", 15), BooleanField("Eligible"), IntegerField("Priority"),
                      IntegerField("Uncounted"), IntegerField("Cycle Limit"), IntegerField("Overall Limit"),
                      TextField("Phone", 15), TextField("Mobile", 15), TextField("Other Phone", 15)},
                     &TDODataModelMapper::GetTeacherDetailsMapper, [](const IXMLTeachers_Teacher& t) {
                       return QVariantList{Text(t, "Code"), Boolean(t, "Eligible"), Integer(t, "Priority"),
                                           Integer(t, "Uncounted"), Integer(t, "CycleLimit"),
                                           Integer(t, "OverallLimit"), Text(t, "Phone"), Text(t, "Mobile"),
                                           Text(t, "OtherPhone")};
                     });
}

TTable ReadDOEmergencyTeachers() {
  return SimpleTable(
      {TextField("Title", 15), TextField("First Name", 80), TextField("Middle Name", 80), TextField("Last Name", 80),
       TextField("Code", 15), IntegerField("Priority"), TextField("Address", 255), TextField("Suburb", 80),
       TextField("State", 80), TextField("Postcode", 15), TextField("Phone", 15), TextField("Mobile", 15),
       TextField("Other Phone", 15), TextField("Notes", 255), TextField("Email", 80), TextField("Sparefield1", 15),
       TextField("Sparefield2", 15), TextField("Sparefield3", 15), TextField("EmergencyTeacherID", 80)},
      &TDODataModelMapper::GetEmergencyTeacherMapper, [](const IXMLEmergencyTeachers_EmergencyTeacher& e) {
        return QVariantList{Text(e, "Salutation"), Text(e, "FirstName"), Text(e, "MiddleName"), Text(e, "LastName"),
                            Text(e, "Code"), Integer(e, "Priority"), Text(e, "Address"), Text(e, "Suburb"),
                            Text(e, "State"), Text(e, "Postcode"), Text(e, "Phone"), Text(e, "Mobile"),
                            Text(e, "OtherPhone"), Text(e, "Notes"), Text(e, "Email"), Text(e, "SpareField1"),
                            Text(e, "SpareField2"), Text(e, "SpareField3"), Text(e, "EmergencyTeacherID")};
      });
}

TTable ReadDOTeacherActivities() {
  return Activities(0, {TextField("Name", 80), TextField("Code", 15), TextField("Absence Reason", 80),
                        TextField("CalendarActivityID", 80)});
}

TTable ReadDOStudentActivities() {
  return Activities(1, {TextField("Name", 80), TextField("Code", 15), TextField("Absence Reason", 80),
                        TextField("Cancellation Reason", 80), BooleanField("Cancel MRCGs"),
                        BooleanField("Cancel Composites"), TextField("Room Availability Reason", 80),
                        TextField("CalendarActivityID", 80)});
}

TTable ReadDODates() {
  TTableBuilder table({{"Date", TCDSFieldType::Date, 0}, TextField("Date Description", 80), TextField("Day Code", 80)});
  DODataModelMapper().GetDateMapper().ForEachItem([&](const std::shared_ptr<TDateCollection>& ADate) {
    const IXMLDates_Date d = ADate->DateRef();
    table.Append({Day(d, "Date"), Text(d, "DateString"), Text(d, "Day")});
  });
  return table.Take();
}

QStringList ReadDOSettingsStartAndFinishDate(const QString& APath) {
  QStringList dates;
  TCompareFileGuard guard;
  if (!OpenXmlCompareFile(APath, true) || !CompareFileDO()) return dates;
  const IXMLSettings s = CompareFileDO()->DailyOrganiserDataModel().Get_Settings();
  for (const char* element : {"StartDate", "FinishDate"}) {
    const QVariant day = s.IsNull() ? QVariant() : Day(s, element);
    dates << (day.isNull() ? QString()
                           : DateTimeFromValue(day.toDouble()).date().toString(Platform::ShortDateFormat()));
  }
  return dates;
}
