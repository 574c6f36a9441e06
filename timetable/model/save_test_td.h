#pragma once
// The developer's save test: which kinds of data changed since the file was read.

// Lists them in the notes and shows them (not modal); nothing is shown when nothing changed.
void SaveTestAllTD();
