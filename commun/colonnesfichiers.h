#pragma once
// The columns of a file dialog in French, where Qt leaves them in English whatever it translates.

class QFileDialog;

// The sizes and dates that the dialog lists in the default locale (Qt's own model writes them in
// the system's), and the type of a folder in French.
void colonnesEnFrancais(QFileDialog& boite);
