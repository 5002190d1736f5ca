// Mozalik: the application, the program's global objects, the main window and its message loop.

#include "engine/globales.h"
#include "mainwindow/arretsignal.h"
#include "mainwindow/reglagesfenetre.h"
#include "mainwindow/tform1.h"
#include "mainwindow/traductionsqt.h"

#include <QApplication>
#include <QTranslator>

#include <cstdlib>

int main(int argc, char** argv) {
    // The window's shape needs X11: under Wayland the program runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Mozalik");
    placerReglagesQt();
    QTranslator traductionsQt;
    installerTraductionsQt(traductionsQt);
    initGlobales();
    int code = EXIT_FAILURE;
    {
        TForm1 fenetre;
        fermerSurSignal(fenetre);
        if (fenetre.FormCreate())
            code = application.exec();
    }
    remettreReglagesFenetre();
    detruireGlobales();
    return code;
}
