#include "mainwindow/traductionsqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installerTraductionsQt(QTranslator& traductions) {
    // Sizes, dates and the names Qt gives from the locale's data (file types among them).
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (!traductions.load(QLocale(QLocale::French), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traductions);
}
