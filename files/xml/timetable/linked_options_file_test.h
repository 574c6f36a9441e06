#pragma once
// A small options file to link to the sample school: two students (the first is the sample's S0001, of 7A
// unless another roll class is given), four grid lines coded "1", "2", "3" and "L4" and named "Line 1" to
// "Line 4", and the grid classes asked for.
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "files/xml/options/options_mapper.h"

// One class of the grid: its line, subject, class code and where it is taught.
struct TGridClassSpec {
  int line = 1;
  QString subjectCode, subjectName, bosCode, classCode, rollClass, teacher, room;
  int periods = 0;
};

inline void WriteLinkedOptionsFile(const QString& path, const QString& firstName, const QStringList& ACaptions = {},
                                   const QList<TGridClassSpec>& AClasses = {},
                                   const QString& ARollClass = QStringLiteral("7A")) {
  TSODataModelMapper mapper;
  if (!ACaptions.isEmpty()) {
    const OptionsXML::IXMLSettings settings = mapper.GetStudentOptionsDataModel().Get_Settings();
    settings.Set_StudentSpareField1Name(ACaptions.value(0));
    settings.Set_StudentSpareField2Name(ACaptions.value(1));
    settings.Set_StudentSpareField3Name(ACaptions.value(2));
  }
  const auto known = mapper.AddStudent("{00000014-0000-4000-8000-000000000001}");
  known.Set_StudentCode("S0001");
  known.Set_FirstName(firstName);
  known.Set_LastName("Number 1");
  known.Set_RollClass(ARollClass);
  known.Set_Gender("M");
  const auto added = mapper.AddStudent("{00000099-0000-4000-8000-000000000001}");
  added.Set_StudentCode("S0100");
  added.Set_FirstName("New");
  added.Set_LastName("Arrival");
  added.Set_RollClass("7C");
  const auto lineId = [](int n) { return QString("{00000098-0000-4000-8000-00000000000%1}").arg(n); };
  for (int n = 1; n <= 4; ++n) {
    const auto line = mapper.AddLine(lineId(n));
    line.Set_LineNo(n);
    line.Set_Code(n == 4 ? QString("L4") : QString::number(n));
    line.Set_Name("Line " + QString::number(n));
  }
  int k = 0;
  for (const TGridClassSpec& c : AClasses) {
    const QString id = QString("{00000097-0000-4000-8000-%1}").arg(++k, 12, 10, QChar('0'));
    const auto subject = mapper.AddSubject(id);
    subject.Set_SubjectCode(c.subjectCode);
    subject.Set_SubjectName(c.subjectName);
    subject.Set_BOSCode(c.bosCode);
    mapper.AddOption(id).Set_SubjectID(id);
    const auto gridClass = mapper.AddClass(id);
    gridClass.Set_LineID(lineId(c.line));
    gridClass.Set_OptionID(id);
    gridClass.Set_ClassCode(c.classCode);
    gridClass.Set_RollClassCode(c.rollClass);
    gridClass.Set_TeacherCode(c.teacher);
    gridClass.Set_RoomCode(c.room);
    gridClass.Set_NoPeriods(c.periods);
    gridClass.Set_LessonNo(1);
  }
  ASSERT_TRUE(mapper.Save(path));
}
