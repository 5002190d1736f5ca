// Every text of the program's own windows shows whole in the font they are shown in: each
// label, button, option, field, group caption, tab and grid cell is wide and high enough for
// its text, lies inside its parent and is covered by nothing drawn over it.

#include "dialogs/affdistrib.h"
#include "dialogs/apropos.h"
#include "dialogs/existe.h"
#include "dialogs/recapitulatif.h"
#include "dialogs/stat.h"
#include "dialogs/tchx.h"
#include "dialogs/tfschemin.h"
#include "dialogs/trecapduplicate.h"
#include "dialogs/tsaisieduplicate.h"
#include "dialogs/vrtesselot.h"
#include "engine/champs.h"
#include "engine/goodmove.h"
#include "engine/partie.h"
#include "engine/saisiedp.h"
#include "jeuconnu.h"
#include "mainwindow/quejouezvous.h"
#include "mainwindow/saisiejoueurs.h"
#include "records/vuerecords.h"
#include "support/fichierstest.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string nom(const QWidget& w) {
    const QString n = w.objectName().isEmpty() ? w.metaObject()->className() : w.objectName();
    return n.toStdString();
}

std::string taille(QSize s) {
    return std::to_string(s.width()) + "×" + std::to_string(s.height());
}

// The size a text takes on one line, an '&' marking the access key and not drawn.
QSize tailleTexte(const QFontMetrics& mesure, const QString& texte) {
    return mesure.size(Qt::TextShowMnemonic | Qt::TextSingleLine, texte);
}

// Where the button draws its caption.
QRect zoneLegende(const QAbstractButton& bouton) {
    QStyleOptionButton option;
    option.initFrom(&bouton);
    option.text = bouton.text();
    QStyle::SubElement zone = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(&bouton))
        zone = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(&bouton))
        zone = QStyle::SE_CheckBoxContents;
    else if (const auto* poussoir = qobject_cast<const QPushButton*>(&bouton);
             poussoir && (poussoir->autoDefault() || poussoir->isDefault()))
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return bouton.style()->subElementRect(zone, &option, &bouton);
}

// Where the field draws its text (inside its frame and Qt's margin of 2 pixels each side and 1
// above and below).
QRect zoneChamp(const QLineEdit& champ) {
    QStyleOptionFrame option;
    option.initFrom(&champ);
    option.lineWidth =
        champ.hasFrame() ? champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &champ)
                         : 0;
    option.state |= QStyle::State_Sunken;
    return champ.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &champ)
        .marginsRemoved(champ.textMargins())
        .adjusted(2, 1, -2, -1);
}

// The width of the longest text the field is there for: its own, a name or word of as many
// characters of the font's average width as it takes, the largest number of a spin box.
int largeurChamp(const QLineEdit& champ) {
    const QFontMetrics mesure = champ.fontMetrics();
    if (const auto* nombre = qobject_cast<const QSpinBox*>(champ.parentWidget()))
        return mesure.horizontalAdvance(QString::number(nombre->maximum()));
    int largeur = mesure.horizontalAdvance(champ.text());
    constexpr int sansLimite = 32767;
    if (champ.maxLength() < sansLimite)
        largeur = std::max(largeur, champ.maxLength() * mesure.averageCharWidth());
    return largeur;
}

// Whether the widget's rectangle shows whole: inside each parent, under no sibling drawn after
// it, up to the window.
std::string cache(const QWidget& w) {
    QRect r = w.rect();
    for (const QWidget* v = &w; !v->isWindow(); v = v->parentWidget()) {
        const QWidget* parent = v->parentWidget();
        r.translate(v->pos());
        if (!parent->rect().contains(r))
            return "sort de " + nom(*parent);
        const QObjectList& enfants = parent->children();
        for (qsizetype i = enfants.indexOf(v) + 1; i < enfants.size(); ++i) {
            const auto* dessus = qobject_cast<const QWidget*>(enfants[i]);
            if (dessus && !dessus->isWindow() && dessus->isVisible() &&
                dessus->geometry().intersects(r))
                return "sous " + nom(*dessus);
        }
    }
    return {};
}

using Signaler = std::function<void(const QWidget&, const QString&, const std::string&)>;

// The first cell of each column that cuts its text; the whole grid in view when it has no
// scroll bars.
void verifierGrille(const QTableWidget& t, const Signaler& signaler) {
    // The style leaves a margin of a few pixels each side of a cell's text, and the grid's line
    // takes one.
    const int ligne = t.showGrid() ? 1 : 0;
    const QSize marges(2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + ligne,
                       ligne);
    for (int k = 0; k < t.columnCount(); ++k)
        for (int r = 0; r < t.rowCount() && !t.isColumnHidden(k); ++r) {
            const QTableWidgetItem* cellule = t.item(r, k);
            if (!cellule || cellule->text().isEmpty())
                continue;
            const QFont police = cellule->data(Qt::FontRole).isValid() ? cellule->font() : t.font();
            const QSize besoin = tailleTexte(QFontMetrics(police), cellule->text()) + marges;
            const QSize place(t.columnWidth(k), t.rowHeight(r));
            if (besoin.width() > place.width() || besoin.height() > place.height()) {
                signaler(t, cellule->text(),
                         "cellule " + std::to_string(k) + "," + std::to_string(r) + " demande " +
                             taille(besoin) + ", a " + taille(place));
                break;
            }
        }
    const QSize vue = t.viewport()->size();
    if (t.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        t.horizontalHeader()->length() > vue.width())
        signaler(t, "", "colonnes plus larges que la vue");
    if (t.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
        t.verticalHeader()->length() > vue.height())
        signaler(t, "", "rangées plus hautes que la vue");
}

// What of the window does not show whole, one line each.
std::vector<std::string> textesCoupes(QWidget& fenetre) {
    std::vector<std::string> coupes;
    const Signaler signaler = [&coupes](const QWidget& w, const QString& texte,
                                        const std::string& pourquoi) {
        coupes.push_back(nom(w) + " « " + texte.toStdString() + " » : " + pourquoi);
    };
    const auto mesurer = [&](const QWidget& w, const QString& texte, QSize besoin, QSize place) {
        if (besoin.width() > place.width() || besoin.height() > place.height())
            signaler(w, texte, "demande " + taille(besoin) + ", a " + taille(place));
        else if (const std::string ou = cache(w); !ou.empty())
            signaler(w, texte, ou);
    };
    for (QWidget* w : fenetre.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow())
            continue;
        if (const auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
            mesurer(*l, l->text(), l->sizeHint(), l->size());
        else if (const auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            mesurer(*b, b->text(), tailleTexte(b->fontMetrics(), b->text()),
                    zoneLegende(*b).size());
        else if (const auto* c = qobject_cast<QLineEdit*>(w))
            mesurer(*c, c->text(),
                    QSize(largeurChamp(*c) + 1, c->fontMetrics().height()), // and the cursor
                    zoneChamp(*c).size());
        else if (const auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty())
            mesurer(*g, g->title(), g->minimumSizeHint(), g->size());
        else if (const auto* o = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < o->count(); ++i)
                if (!o->rect().contains(o->tabRect(i)))
                    signaler(*o, o->tabText(i), "onglet hors de la barre");
        } else if (const auto* t = qobject_cast<QTableWidget*>(w))
            verifierGrille(*t, signaler);
    }
    return coupes;
}

// The known game, its best scores dated as the program dates them, the settings in the test's
// folder.
class TextesEntiers : public AvecJeuConnu {
protected:
    TextesEntiers() {
        TablesRecords& t = partie.tablesRecords;
        t.remplirParDefaut("28/02/2026 18:45:07");
        copierChamp(t.coupsHumains[0].joueur, "Marie-Christine", largeurTexte);
        copierChamp(t.coupsHumains[0].coup, "ENTRAINES,SE,TA", largeurCoup);
        copierChamp(t.meilleuresParties[0].joueurs, "AL", largeurJoueurs);
        // A refused duplicate entry and a time-out.
        saisieDP refus;
        refus.position = "H8|ZZZZ|0";
        refus.coup = "Vous ne pouvez jouer la lettre 'Z'";
        saisieDP top;
        top.tirage = "EAIRSTU";
        top.position = "H4";
        top.coup = "SATIRE";
        top.valeur = 72;
        for (const saisieDP& s : {refus, top}) {
            saisiesHumain.push_back(s);
            topsTour.push_back(top);
            coupsRetenus.push_back(top);
        }
        solution s;
        s.mot = "ENTRAINES";
        s.lmot = "ENTRAINES";
        s.lsens = "H";
        s.sens = 'H';
        s.score = 125;
        solutions.push_back(s);
    }
    ~TextesEntiers() override {
        saisiesHumain.clear();
        topsTour.clear();
        coupsRetenus.clear();
        solutions.clear();
    }

    DossierTemporaire dossier;
    VariableEnvironnement configuration{"XDG_CONFIG_HOME", dossier.chemin("config")};
};

TEST_F(TextesEntiers, chaqueTexteDesFenetresSeLitEnEntier) {
    const struct Cas {
        const char* nom;
        std::function<std::unique_ptr<QWidget>()> creer;
        // The states in which its texts differ (the tabs of the best scores): each is checked.
        int etats = 1;
        std::function<void(QWidget&, int)> etat = {};
    } cas[] = {
        {"Nouvelle partie", [] { return std::make_unique<TFSJoueurs>(nullptr); }},
        {"Que jouez-vous ?", [] { return std::make_unique<TFQJouezVous>(nullptr); }},
        {"Répertoire", [] { return std::make_unique<TFSChemin>(nullptr); }},
        {"Saisie duplicate", [] { return std::make_unique<TSaisieDuplicate>(nullptr); }},
        {"Récapitulatif duplicate", [] { return std::make_unique<TRecapDuplicate>(nullptr); }},
        {"Records", [] { return std::make_unique<TFVRTesselot>(nullptr); }, nbOngletsRecords,
         [](QWidget& f, int onglet) {
             static_cast<TFVRTesselot&>(f).TabControl1.setCurrentIndex(onglet);
         }},
        {"Chx", [] { return std::make_unique<TChx>(nullptr); }},
        {"Statistiques", [] { return std::make_unique<TFStat>(nullptr); }},
        {"Distribution", [] { return std::make_unique<TFAffDistrib>(nullptr); }},
        {"Existence d'un mot", [] { return std::make_unique<TFExiste>(nullptr); }},
        {"A propos", [] { return std::make_unique<TFAPropos>(nullptr); }},
        {"Recapitulatif", [] { return std::make_unique<TRecapitulatif>(nullptr); }},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<QWidget> f = c.creer();
        f->show();
        for (int e = 0; e < c.etats; ++e) {
            if (c.etat)
                c.etat(*f, e);
            QApplication::processEvents(); // the layouts follow the texts just set
            for (const std::string& coupe : textesCoupes(*f))
                ADD_FAILURE() << c.nom << " (" << e << ") : " << coupe;
        }
    }
}

} // namespace
