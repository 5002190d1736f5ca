/*
 * Holds one constant table of message texts, grouped by the conversion each contains, shared by
 * its callers.
 */
#include "formatsprogramme.h"

const FormatsProgramme& formatsProgramme() {
    // Built on the first call and kept until exit, so references to it stay valid. The groups
    // follow the field order of FormatsProgramme: a %d text moved into the first group would be
    // taken for one that expects a string.
    static const FormatsProgramme formats{
        {
            "Impossible d'écrire dans %s",
            "Le fichier '%s' est introuvable",
            "Le fichier '%s' n'est pas un dictionnaire valide",
            "je ne peux ouvrir le fichier %s",
            "Nom de fichier des records refusé : %s",
            "Le fichier des records %s n'a pas pu être lu en entier.\n"
            "Le remplacer par les records actuels ?",
        },
        {
            "PB, la ligne %d est vide, pas de dico créé",
            "PB, la ligne %d dépasse 79 caractères, pas de dico créé",
            "PB, la ligne %d ne vient pas après la précédente (ordre croissant, sans doublon), "
            "pas de dico créé",
        },
        {"pb avec indiceLettre: !%c!"},
        {
            "PB lors du chargement des records",
            "Le fichier doit être dans le répertoire courant",
            "Nom du fichier à coder :",
        },
    };
    return formats;
}
