#include "mainwindow/arretsignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int prises[2] = {-1, -1}; // the handler writes to [0], the event loop reads [1]
bool arret = false;

// Runs in signal context, where write is allowed but Qt calls are not.
void surSignal(int) {
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(prises[0], &octet, 1);
}

} // namespace

bool arretDemande() {
    return arret;
}

void arreterSurSignal() {
    if (prises[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, prises) != 0)
        return;
    auto* avis =
        new QSocketNotifier(prises[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(avis, &QSocketNotifier::activated, [] {
        char octet;
        [[maybe_unused]] const ssize_t n = ::read(prises[1], &octet, 1);
        arret = true;
        // Leaves every loop, those of the boxes open included; a loop started afterwards, while
        // the code under them unwinds, returns at once. The window is closed by main, once
        // nothing runs any more: a close here would end the game in the middle of whatever
        // the box interrupted.
        QCoreApplication::exit(EXIT_SUCCESS);
    });
    struct sigaction action = {};
    action.sa_handler = surSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
