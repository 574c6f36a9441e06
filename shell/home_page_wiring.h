#pragma once
// Joins the home page and the file operations in the program: the home page's file commands run the
// shell's file routines, and opening, closing and backing up files refresh the home page.
void InstallHomePageFileOperations();
