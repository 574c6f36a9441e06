#pragma once
// The one-teacher test of the second-generation engine: a tight roll class whose last two groups of a
// period share a teacher holds that teacher's other rows out of the period, and a tight teacher whose
// last two rows of a period are groups of one roll class holds that roll class's other groups out of
// it (PossibleMA 5, for the next recoding). Asked to choose, it names one allocation instead
// (State().AllGrpNo, AllPrdNo, AllRCNo).

namespace SecondGeneration {

void OneTeacherInMoreThanOneGroupV91(bool allocate);

}  // namespace SecondGeneration
