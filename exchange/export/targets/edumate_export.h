#pragma once
// The Edumate export: classes, blocks, the timetable and class membership as four tab-separated files.

void ExportEdumate();
