#pragma once
// Binds the print chain: the header's and File menu's Print, the notes form's Print, the supplementary
// list's Print and grid source, the look rules' grid source, the titles and timetable rules the print
// side asks of the module screens, and the print options form's place among the start-up forms.
void InstallPrint();
