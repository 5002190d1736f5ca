/*
 * Loads the catalogue before installing it, so a failed load leaves the application's translators
 * as they were and returns false.
 */
#include "mainwindow/traductionsqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installerTraductionsQt(QTranslator& traductions) {
    if (!traductions.load(QLocale(QLocale::French), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traductions);
}
