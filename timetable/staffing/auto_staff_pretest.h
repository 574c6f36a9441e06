#pragma once
// The staffing pre-test: which teacher may take which class and yard duty, the candidate matrix aMatch
// with its row and column totals, the columns forced on one teacher, the class joins and same-teacher
// sets merged into single columns, and the feasibility judgement. The current task selects its rules
// (TIAutoStaff, TPAutoStaff, TPAutoStaffYD).
//
// Result: 0 passed; t a teacher whose load already exceeds his proposed load or who cannot take what he
// must; T + 1 (+ C outside the yard-duty task) no capacity while something needs staff, T + 2 (+ C)
// nothing needs staff; -x column x needs more than its teachers offer; SlackVal - C the columns need
// more than the teachers have; T + c a taught class whose untaught partner its teacher cannot take.
// Problems described in words are left in autoStaffString.
int getStaffTest(bool includeClash, bool Pre);
