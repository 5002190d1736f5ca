/*
 * Turns SIGTERM and SIGHUP into an ordinary event: the handler writes one byte to a socket pair,
 * and a notifier on the other end wakes the event loop, which closes the window and quits.
 */
#include "mainwindow/arretsignal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int prises[2] = {-1, -1}; // the handler writes to [0], the event loop reads [1]

// Runs in signal context, where write is allowed but Qt calls are not.
void surSignal(int) {
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(prises[0], &octet, 1);
}

} // namespace

void fermerSurSignal(QWidget& fenetre) {
    if (prises[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, prises) != 0)
        return;
    auto* avis =
        new QSocketNotifier(prises[1], QSocketNotifier::Read, QCoreApplication::instance());
    // The QPointer turns null if the window is destroyed first.
    QObject::connect(avis, &QSocketNotifier::activated, [cible = QPointer<QWidget>(&fenetre)] {
        char octet;
        [[maybe_unused]] const ssize_t n = ::read(prises[1], &octet, 1);
        if (cible)
            cible->close();
        // Also leaves the loop of a box that is open.
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = surSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}
