#pragma once
// Qt's own texts in French: the buttons of the standard boxes ("Oui", "Non", "Annuler") and the
// file dialogs, in a program whose every other text is French already.

class QTranslator;

// Makes French Qt's default locale, then loads Qt's French translations (Debian's Qt 6
// translations package) into traductions and installs it in the application, for as long as
// traductions lives. False when they are not installed on the machine: Qt's texts then stay
// English.
bool installerTraductionsQt(QTranslator& traductions);
