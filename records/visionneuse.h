#pragma once
// The text export of a game for an external game viewer (".VLX"); nothing reads it back.

#include <string>

// Writes the export of the game into chemin (Windows-1252, CR LF); a file that cannot be
// written is reported and left as it was.
void exporterVisionneuse(const std::string& chemin);
