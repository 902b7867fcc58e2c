#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

namespace app {

// The look every window shares: a narrow sans-serif font with Cyrillic letters at the size of
// the desktop's font.
void applyLook(QApplication& qt);

// The toolkit's own texts (the buttons of message boxes, the file dialogs) in `language`, a
// language code such as "ru"; whatever an earlier call installed is removed first. False when
// the toolkit has no translation into it: its texts are then its own English.
bool useLanguage(const QString& language);

// The languages the interface speaks: Russian, the program's own, and every language the
// program's texts were translated into ("en"), as language codes.
QStringList interfaceLanguages();

// Shows the program in `language`, one of interfaceLanguages(): its texts through their
// translations (Russian as they are written), the toolkit's own texts as useLanguage does.
// Every window open follows at once. False for a language the program does not speak, which
// changes nothing.
bool setInterfaceLanguage(const QString& language);
QString interfaceLanguage();

// The language the interface starts in: the one chosen last in the "Язык / Language" menu;
// else the first of the desktop's languages that the program speaks; else Russian.
QString startingLanguage();
// The user chose the language in the menu: it is shown now and remembered.
void chooseLanguage(const QString& language);

// Keeps the toolkit's harmless notes about the platform (no runtime folder, no size hints on the
// screen-less one) off standard error; every other toolkit message still reaches it.
void quietPlatformNotes();

}  // namespace app
