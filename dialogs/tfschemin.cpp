#include "dialogs/tfschemin.h"

#include "commun/colonnesfichiers.h"
#include "commun/executer.h"
#include "commun/reglagesfenetre.h"
#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/reglages.h"
#include "platform/ecriture.h"
#include "platform/fichierini.h"
#include "platform/registre.h"

#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

TFSChemin::TFSChemin(QWidget* parent) : QDialog(parent) {
    // No buttons in the title bar: the window closes by OK, Annuler or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("Répertoire de sauvegarde des paramètres et des records");
    RGOption.legender(" option ", {"&essayer répertoire courant d'abord",
                                   "&toujours utiliser le répertoire saisi"});
    // Wider than designed by what the two options side by side need in the font in use.
    const int plus = std::max(0, RGOption.minimumSizeHint().width() - 403);
    setFixedSize(435 + plus, 171);
    EdChemin.setGeometry(16, 16, 369 + plus, 21);
    Button1.setGeometry(392 + plus, 16, 27, 21);
    Button1.setText("...");
    RGOption.setGeometry(16, 48, 403 + plus, 65);
    OK.setGeometry(128 + plus / 2, 128, 75, 25);
    OK.setText("OK");
    OK.setDefault(true);
    Button2.setGeometry(232 + plus / 2, 128, 75, 25);
    Button2.setText("Annuler");
    connect(&Button1, &QPushButton::clicked, this,
            [this] { executer([this] { Button1Click(); }); });
    connect(&OK, &QPushButton::clicked, this, [this] {
        executer([this] {
            if (OKClick())
                accept();
        });
    });
    connect(&Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFSChemin::FormShow() {
    EdChemin.setText(QString::fromStdString(cheminSauvegarde));
    RGOption.setItemIndex(utiliserRepCourant ? 0 : 1);
}

void TFSChemin::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    QDialog::showEvent(evenement);
}

void TFSChemin::Button1Click() {
    // From the folder typed when there is one; a text that names none would be taken as the
    // name of a folder to choose.
    const QString tape = EdChemin.text();
    QFileDialog boite(this, "déplacez vous dans un répertoire puis validez",
                      QFileInfo(tape).isDir() ? tape : QString());
    boite.setFileMode(QFileDialog::Directory);
    boite.setOption(QFileDialog::ShowDirsOnly);
    colonnesEnFrancais(boite);
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return;
    QString dossier = boite.selectedFiles().front();
    if (!dossier.endsWith('/'))
        dossier += '/';
    EdChemin.setText(dossier);
}

bool TFSChemin::OKClick() {
    const std::string chemin = EdChemin.text().toStdString();
    if (!dossierUtilisable(chemin)) {
        ihm().afficherMessage(formater("Le dossier '%s' n'est pas utilisable", chemin));
        return false;
    }
    try {
        changerRepertoireSauvegarde(chemin, RGOption.itemIndex() == 0);
    } catch (const ErreurEcriture&) {
        // The folder holds for this run; only the next start misses it.
        signalerEcritureImpossible(cheminRegistre());
    }
    return true;
}
