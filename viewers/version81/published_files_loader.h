#pragma once
// Start-up reading of the published text files, and the close of the viewer.

namespace corvelle {

// Finds the program and data folders, reads "NetFiles.Ini" and every published file of the data folder
// once, and writes the home page's labels. A file its reader cannot read leaves no data of its group:
// after a timetable file nothing is loaded, after a daily file (or a published day beyond the cycle)
// the timetable data stays without any daily data. Reports its failures itself.
void ReadPublishedTextFiles();

// Asks "Exit Corvelle?"; on Yes marks the project as closing and frees every global object.
bool CloseViewer();

}  // namespace corvelle
