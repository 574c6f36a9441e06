#pragma once
// The "&OK" (default) and "&Cancel" buttons of a small dialog, right-aligned at the foot of its layout;
// they end the dialog with mrOk and mrCancel.
class QBoxLayout;
class QDialog;
class QPushButton;

void AddOkCancelRow(QDialog* ADialog, QBoxLayout* ALayout, QPushButton*& AOk, QPushButton*& ACancel);
