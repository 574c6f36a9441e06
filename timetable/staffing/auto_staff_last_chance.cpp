// The tests that prove a run infeasible, the choices that are forced, and taking a column back.
#include <algorithm>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_run.h"


namespace {
// Added to the message on screen only; autoStaffString keeps the text without it.
const QString kRestoredNote =
    " The teachers taking classes or yard duties will be restored to the original state when Auto Staffing was "
    "selected.";

// Clamps before narrowing to int, so 3000000000 is written as 2147483647 instead of wrapping to a
// negative number.
QString DecimalWrite64(std::int64_t value) { return DecimalWrite(int(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX))); }

// A shortfall in hundredths as periods with one decimal.
QString OneDecimal(std::int64_t value) { return QString::number(double(value) / 100.0, 'f', 1); }
}  // namespace

// Tests for shortfalls first and makes forced allocations only while finito is unset. Rows run
// from 1 to TotRow and columns from 1 to TotCol - 1; draftEligible[0][j] is the row holding column
// j, or 0 while it is open, and the candidate lists keep their count at index 0.
bool TAutoStaffRun::lastChance() {
  bool messageGiven = false, alReadyYD = false, result = false;
  // Only the first finding is shown, so the user gets one message per call, but each later finding
  // replaces autoStaffString.
  auto report = [&](const QString& text) {
    autoStaffString = text;
    if (!messageGiven) ShowInfo(text + kRestoredNote);
    messageGiven = true;
    testAutoValue = F + 4;
    finito = true;
    result = true;
  };
  // 1. Capacity.
  if (StaffSlack[0] > deSlack) {
    result = true;
    if (Total > 0) {
      zeeString();
      messageGiven = true;
    }
  }
  // 2.
  if (deSlack < theSlackVal) report("There are not enough eligible staff to cover the classes.");
  // 3. A column nobody can take.
  for (int j = 1; j <= TotCol - 1; ++j) {
    // An open column with an empty candidate list cannot be filled by any row. The search stops at
    // the first one found.
    if (draftEligible[0][j] != 0 || CountColClash[j][0] != 0) continue;
    if (scaleCol[j] > C) {
      std::int64_t cap = 0, need = 0;
      for (int i = 1; i <= TotRow; ++i) cap += loadMaxYD[scaleRow[i]];
      const std::int64_t capBefore = cap;
      // Duties that have a teacher use up allowance and the others add to the need. With
      // allowances of 500, 300 held and 400 needed, cap is 200 and the shortfall of 200 is shown
      // as 2.0 periods.
      if (yardDutiesTakePart && YardDutyList())
        for (int k = 1; k <= YardDutyCountNo && k <= YardDutyList()->Count(); ++k) {
          const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
          if (duty->GetTeacher())
            cap -= duty->GetLoad();
          else
            need += duty->GetLoad();
        }
      if (need > cap) {
        QString text = "There are not enough staff eligible to cover the yard Duties. The shortfall is at least " +
                       OneDecimal(need - cap) + " periods. These details can be increased in " +
                       BranchLabelFromTaskTD(TITeacherNames) + ".";
        // The allowances would have covered the open duties if none were already used: in the case
        // of 500 against 400 this advice is added.
        if (capBefore > need) text += " Alternatively, the availability of staff for yard duty can be increased.";
        report(text);
        // Keeps the yard duty test in step 6 from replacing this more detailed text.
        alReadyYD = true;
      } else {
        // Class numbers end at C, so with C = 40 a column numbered 43 is the third duty, at index
        // 2 of the list.
        const int k = scaleCol[j] - C;
        const TYardDutyTD* duty =
            YardDutyList() && k >= 1 && k <= YardDutyList()->Count() ? YardDutyList()->Items(k - 1) : nullptr;
        const TYardDutyAreaTD* area = duty ? duty->GetArea() : nullptr;
        const TYardDutySessionTD* session = duty ? duty->GetYardDutySession() : nullptr;
        report("The Yard duty " + (area ? area->NameListFormat() : QString()) + " " +
               (session ? session->NameFormatFull() : QString()) + " cannot be staffed.");
      }
    } else {
      const TClassTD* c = ClassObjFromClassNo(scaleCol[j]);
      const TClassGroupTD* cg = c ? c->GetClassGroup() : nullptr;
      TGroupTD* group = cg ? cg->GetGroup() : nullptr;
      report("The Class " + TClassNameTD::NameListFormatOf(c ? c->GetClassName() : nullptr) + " from the group " +
             (group ? group->RollClassCodeAndBlock() : TClassGroupTD::RollClassCodeAndBlockOf(cg)) +
             " cannot be staffed.");
    }
    break;
  }
  // 4. A value class short of eligible rows.
  for (int j = 1; j <= NoCVal; ++j)
    if (Eligible[0][j] < alocYCol[j]) {
      const QString st2 = yardDutiesTakePart ? QStringLiteral(" or yard duties") : QString();
      report("There are " + QString::number(alocYCol[j]) + " classes" + st2 + " each with " +
             DecimalWrite(cValToPeriods[j]) + " period(s) that require staff, but only " +
             QString::number(Eligible[0][j]) + " of these classes" + st2 + " can be covered.");
      break;
    }
  // 5. An allowance already exceeded.
  [&] {
    for (int i = 1; i <= TotRow; ++i)
      for (int j = 1; j <= F + 1; ++j) {
        // The two tables are indexed differently: the allocation by teacher number, the limit by
        // row. scaleRow turns a row into its teacher number.
        const int held = teachFacAutoAlloc[scaleRow[i]][j];
        if (!(FacAutoLimit[i][j] < held)) continue;
        const TTeacherTD* teacher = TeacherTDList->ItemFromNumber(scaleRow[i]);
        const QString name = teacher ? teacher->NameListFormat() : QString();
        result = true;
        if (j == F + 1) {
          report("There is a limit of " + DecimalWrite(FacAutoLimit[i][j]) +
                 " period loading that the teacher " + name + " can take for yard duty. The teacher " + name +
                 " needs to have " + DecimalWrite(held) +
                 " period(s) allocated. More staff or higher limits will need to be made available for Yard Duty.");
          return;
        }
        const TFacultyTD* faculty = FacultyList()->ItemFromNumber(j);
        if (!faculty || !faculty->ContainsTeacher(teacher)) return;
        const QString fac = faculty->NameListFormat();
        const int max = faculty->TeacherLoadMax(teacher);
        if (max == FacAutoLimit[i][j])
          report("There is a limit of " + DecimalWrite(FacAutoLimit[i][j]) +
                 " period loading that a teacher can take from the " + fac + " faculty. The teacher " + name +
                 " needs to have " + DecimalWrite(held) +
                 " period(s) assigned. More staff or higher limits will need to be made available for the " + fac +
                 " faculty.");
        else
          report("There is a limit of a " + DecimalWrite(max) + " period loading that a teacher can take from the " +
                 fac + " faculty. The teacher " + name + " is already " + DecimalWrite(held - FacAutoLimit[i][j]) +
                 " period(s) above that. More staff or higher limits will need to be made available for the " + fac +
                 " faculty.");
        return;
      }
  }();
  // 6. A faculty's requirement above what its rows can supply.
  for (int j = 1; j <= F + 1; ++j) {
    if (!(facReq[j] > facElig[0][j])) continue;
    if (j == F + 1) {
      if (!alReadyYD)
        report("There are " + DecimalWrite64(facReq[j]) + " remaining period(s) that are" +
               " required to cover yard duty. There are only " + DecimalWrite64(facElig[0][j]) +
               " period(s) available.");
    } else {
      report("There are " + DecimalWrite64(facReq[j]) + " remaining periods that are" +
             " required to cover classes from the " + StaffFacultyName(j) + " faculty. There are only " +
             DecimalWrite64(facElig[0][j]) + " period(s) available. (Shortfall " +
             DecimalWrite64(facReq[j] - facElig[0][j]) + " periods).");
    }
    break;
  }
  // 7. Faculty minima beyond what the teacher can still be given.
  const bool before = result;
  for (int f = 1; f <= F; ++f)
    for (const auto& [t, minimum] : facultyRecordMin[f]) {
      const int r = t >= 1 && t < int(RevTeacher.size()) ? RevTeacher[t] : 0;
      if (minimum > facElig[r][f])
        report("There are " + DecimalWrite64(facElig[r][f]) + " period(s) that are " +
               " available to cover classes from the " + StaffFacultyName(f) + " faculty. There is a minimum requirement of " +
               DecimalWrite(minimum) + " period(s).");
    }
  result = before;
  // 8.
  if (finito) return result;
  // 9. Forced choices.
  for (int j = 1; j <= TotCol - 1; ++j)
    if (draftEligible[0][j] == 0 && CountColClash[j][0] == 1) {
      allocating(CountColClash[j][1], ColVal(j), j);
      return true;
    }
  for (int i = 1; i <= TotRow; ++i)
    for (int j = 1; j <= NoCVal; ++j)
      if (minVal[i][j] > 0 && CountPerClash[i][j][0] == minVal[i][j]) {
        allocating(i, j, CountPerClash[i][j][1]);
        return true;
      }
  bool chosen = false;
  for (int j = 1; j <= NoCVal && !chosen && !finito; ++j) {
    // The open columns of this value class just match the required minimum, so there are none to
    // spare for rows beyond their own minimum.
    if (!(alocYCol[j] > 0 && alocYCol[j] == minVal[0][j])) continue;
    for (int i = 1; i <= TotRow; ++i) {
      // Read once, before allocations change the tables; given counts towards this fixed figure.
      const int need = minVal[i][j];
      if (need <= 0) continue;
      int given = 0;
      // Open columns the row can take directly are used first, before a column is taken from
      // another row.
      for (int n = 1; n <= TotCol - 1 && given < need; ++n)
        if (ColVal(n) == j && draftEligible[i][n] == 1) {
          allocating(i, j, n);
          ++given;
          chosen = true;
        }
      // Exchange: row i takes column n from its holder l, and l gets an open column p of the same
      // value class. If row 4 holds column 5 and can take open column 8, row 2 gets 5 and row 4
      // gets 8.
      for (int n = 1; n <= TotCol - 1 && given < need; ++n) {
        const int l = draftEligible[0][n];
        if (l <= 0 || l == i || ValueClassOf(Load1(i, n)) != j || !exCanGoOn(i, n, l)) continue;
        for (int p = 1; p <= TotCol - 1; ++p) {
          if (draftEligible[0][p] != 0 || CanGoOn(l, p) != 0) continue;
          const int load = Load1(l, p);
          if (load <= 0 || ValueClassOf(load) != j) continue;
          // The release must come first, because deAllocate finds the row to credit from
          // draftEligible[0][n], and only then is n open for row i.
          deAllocate(n);
          allocating(i, j, n);
          allocating(l, j, p);
          ++given;
          chosen = true;
          // One replacement is enough; going on would take n away again from the row that has just
          // received it.
          break;
        }
      }
    }
  }
  return chosen;
}

// Explains a capacity shortfall and sets finito and testAutoValue as report does. The shortfall is
// StaffSlack[0] less deSlack, so 30 against 24 gives 6, and the rows with positive slack are
// named.
void TAutoStaffRun::zeeString() {
  finito = true;
  std::vector<int> rows;
  for (int i = 1; i <= TotRow; ++i)
    if (StaffSlack[i] > 0) rows.push_back(i);
  const int n = int(rows.size());
  QString text = "The combined loads are insufficient to cover the classes" +
                 QString(yardDutiesTakePart ? " and yard duties" : "") + " by " +
                 DecimalWrite64(StaffSlack[0] - deSlack) + " period(s)." + '\r' + "There are " + QString::number(n) +
                 " teachers whose maximimum loads will be reduced by the amount shown (due to the limitations on the "
                 "classes that they can take)." +
                 '\r';
  if (n > 20)
    text += QString("The first 20 of these are:-") + '\r' + '\r';
  else if (n > 0)
    text += QString("These are:-") + '\r' + '\r';
  const int listed = std::min(n, 20);
  for (int k = 0; k < listed; ++k) {
    text += "    " + StaffTeacherName(scaleRow[rows[k]]) + " (" + DecimalWrite64(StaffSlack[rows[k]]) + ")";
    // Four names go on a line, and the check after the loop closes an unfinished one: 6 names
    // break after the 4th and the 6th, while 20 need no extra break.
    if ((k + 1) % 4 == 0) text += '\r';
  }
  if (listed % 4 != 0) text += '\r';
  autoStaffString = text;
  ShowInfo(text + kRestoredNote);
  testAutoValue = F + 4;
}

// Takes a column back from its row and rebuilds the candidate lists that the allocation had
// narrowed. Loads and counts are put back first, because the limit checks that follow read them.
// An open column is left as it is.
void TAutoStaffRun::deAllocate(int corsNo) {
  const int i = draftEligible[0][corsNo];
  if (i == 0) return;
  const int v = ColVal(corsNo);
  for (int f = 1; f <= F + 1; ++f) teachFacAutoAlloc[scaleRow[i]][f] -= facCol[f][corsNo];
  alocYRow[i] += cPerStaff[corsNo];
  alocYCol[v] += 1;
  // The list restarts with the former holder as its one candidate; the loop over the other rows
  // then adds those that qualify again.
  CountColClash[corsNo] = {1, i};
  ListAppend(CountPerClash[i][v], corsNo);
  ++CountPerClash[0][v][0];
  draftEligible[0][corsNo] = 0;
  // True when the column still fits the row's faculty limit: with a limit of 20 and a column of 5,
  // a row holding 15 passes and one holding 16 does not. A column without a faculty has no such
  // limit. The sum is made in 64 bits so it cannot overflow.
  auto allowed = [&](int row, int col) {
    const int f = colFac[col];
    if (f == 0) return true;
    return std::int64_t(teachFacAutoAlloc[scaleRow[row]][f]) + cPerStaff[col] <= FacAutoLimit[row][f];
  };
  for (int j = 1; j <= TotRow; ++j) {
    if (j == i) continue;
    // Only rows marked 3 are looked at; those that pass every check become candidates again and
    // are marked 1.
    if (Load1(j, corsNo) > 0 && draftEligible[j][corsNo] == 3 && CanGoOn(j, corsNo) == 0 && notThere(j, corsNo) &&
        allowed(j, corsNo)) {
      ListAppend(CountColClash[corsNo], j);
      ListAppend(CountPerClash[j][v], corsNo);
      ++CountPerClash[0][v][0];
      draftEligible[j][corsNo] = 1;
    }
  }
  const int t = scaleRow[i];
  const int n = AMatchAt(0, t, scaleCol[corsNo]);
  // The released row may now take other open columns listed for its teacher against this one.
  // RevCourse turns the listed number into a column, and 0 means it has none in this run.
  for (int level = 2; level <= n; ++level) {
    const int y = AMatchAt(level, t, scaleCol[corsNo]);
    const int c = y > 0 && y < int(RevCourse.size()) ? RevCourse[y] : 0;
    if (c <= 0 || draftEligible[0][c] != 0 || AMatchAt(1, t, y) <= 0 || CanGoOn(i, c) != 0 || !notThere(i, c) ||
        draftEligible[i][c] != 3 || !allowed(i, c))
      continue;
    ListAppend(CountColClash[c], i);
    ListAppend(CountPerClash[i][ColVal(c)], c);
    ++CountPerClash[0][ColVal(c)][0];
  }
  // The loads and candidate lists have changed, so results remembered from before must not be used
  // again.
  memoValid = false;
}

// Keeps a row from being listed twice for a column. A duplicate would raise the count, and
// lastChance would miss a column whose single candidate makes it forced.
bool TAutoStaffRun::notThere(int dTeach, int dCors) const { return ListFind(CountColClash[dCors], dTeach) == 0; }
