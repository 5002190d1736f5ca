#pragma once
// Choosing the best-score file: named by each skin, or by an older parameter set.

#include "engine/partie.h"

#include <string>

// Takes nom as the best-score file: every row becomes a placeholder, then the file's rows are
// read, and the caption names the file. Nothing happens when nom is the file in use and its
// rows are loaded. A name that is not a bare file name is refused with a message.
void initRecords(const std::string& nom);

void setFichierRecords(Partie& p, std::string nom);
