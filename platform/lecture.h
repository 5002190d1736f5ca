#pragma once
// Reading a whole file at once, telling a missing file from one that cannot be read.

#include <string>

enum class Lecture {
    lu,
    absent,   // no such file, or a folder of its path is missing
    illisible // it exists but could not be read (not a regular file, no permission, I/O error)
};

// Appends the file's bytes to octets.
Lecture lireFichier(const std::string& chemin, std::string& octets);
