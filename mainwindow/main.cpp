// Mozalik: the application, the program's global objects, the main window and its message loop.

#include "commun/reglagesfenetre.h"
#include "engine/globales.h"
#include "engine/hasard.h"
#include "mainwindow/arretsignal.h"
#include "mainwindow/tform1.h"
#include "mainwindow/traductionsqt.h"
#include "platform/chemins.h"

#include <QApplication>
#include <QTranslator>

#include <cstdlib>

namespace {

// The end-to-end tests fix the generator's seed, which the window takes from the clock, so
// that every run deals the same racks.
void fixerGraineDeTest() {
    bool lu = false;
    const uint graine = qEnvironmentVariable("MOZALIK_GRAINE").toUInt(&lu);
    if (lu)
        initHasard(graine);
}

} // namespace

int main(int argc, char** argv) {
    // The window's shape needs X11: under Wayland the program runs through XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Mozalik");
    arreterSurSignal();
    supprimerDossiersPrivesAbandonnes();
    placerReglagesQt();
    QTranslator traductionsQt;
    installerTraductionsQt(traductionsQt);
    initGlobales();
    int code = EXIT_FAILURE;
    {
        TForm1 fenetre;
        if (fenetre.FormCreate() && !arretDemande()) {
            fixerGraineDeTest();
            code = application.exec();
        }
        if (arretDemande()) {
            // Ended from outside: the window's close, with no box any more (a close that had
            // begun has nothing left to do).
            fenetre.close();
            code = EXIT_SUCCESS;
        }
    }
    remettreReglagesFenetre();
    detruireGlobales();
    return code;
}
