#include "commun/colonnesfichiers.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

enum Colonne { colonneTaille = 1, colonneType = 2, colonneDate = 3 }; // Qt's model's columns

class ColonnesEnFrancais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !fichiers || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const bool dossier = fichiers->isDir(source);
        switch (index.column()) {
        case colonneTaille:
            if (!dossier)
                return QLocale().formattedDataSize(fichiers->size(source));
            break;
        case colonneType:
            // Qt names a folder by a text that its French translations hold as the dialog's only.
            if (dossier)
                return QFileDialog::tr("Folder");
            break;
        case colonneDate:
            return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

void colonnesEnFrancais(QFileDialog& boite) {
    boite.setProxyModel(new ColonnesEnFrancais(&boite));
}
