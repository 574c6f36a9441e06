#pragma once
// Binds the print chain in CorvelleIX: the header's and File menu's Print, the PDF and Excel outputs of
// "Print Options", and what the print side asks of the viewer (school name, data file, the names in
// its PDF file names).
void InstallPrintQV();
