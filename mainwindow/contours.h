#pragma once
// Shapes made from images: the runs of pixels that differ from an image's top-left pixel,
// the regions built from them, and the window-outline file "contours.dat" (records of four
// little-endian int16: left, top, right exclusive, top + 1; one per run, rows from the top).

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

#include <optional>
#include <string>
#include <vector>

class FichierIni;

// Every maximal horizontal run of pixels whose colour differs from pixel (0, 0), row by row
// from the top and left to right, as one-pixel-high rectangles. A null image has none.
std::vector<QRect> segmentsImage(const QImage& image);

// The union of one-pixel-high rectangles given in any order (overlapping or touching ones
// included), built in one go.
QRegion regionSegments(std::vector<QRect> segments);

// The region of an image's runs, the image's top-left corner placed at origine.
QRegion regionImage(const QImage& image, QPoint origine);

// The bytes of the contours file of an image. A run that reaches the right edge ends at the
// image's width + 1, as the file has always been written.
std::string contenuContours(const QImage& image);

// The region that a contours file describes: each whole record is the row from
// (left, bottom - 1) to (right, bottom); trailing bytes are ignored. Nothing when the file
// cannot be read.
std::optional<QRegion> lireContours(const std::string& chemin);

// Writes "contours.dat" of the background image into the folder and says so; a file that
// cannot be written gets a message instead.
void genererContours(const QImage& fond, const std::string& dossier);

// The polygon through the points, with the alternate filling rule.
QRegion regionPolygone(const std::vector<QPoint>& points);

// The window's shape as the skin gives it (read when the window goes without its frame): the
// polygon of its points, else the region of its contours file, else the window's rectangle.
// Nothing, after a message, when the contours file is missing: the window keeps the shape it
// had. An empty region leaves the window without a shape.
std::optional<QRegion> lireFormeFenetre(const FichierIni& peau, QSize fenetre);
