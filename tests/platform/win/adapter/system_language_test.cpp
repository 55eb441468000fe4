// The texts the system itself shows follow the language the program sets: message box buttons
// through Qt's translations, the help window's buttons and headings through the layer's own.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <algorithm>

#include "platform/help/help_window.h"
#include "platform/win/message_box.h"
#include "platform/win/pm_errors.h"
#include "platform/win/system_language.h"
#include "qt_fixture.h"

namespace {

class SystemLanguage : public test::WindowFixture {
 protected:
  void TearDown() override {
    WinSetSystemLanguage(hab_, 'E');
    WindowFixture::TearDown();
  }
};

QString withoutMnemonic(QString text) {
  return text.remove(QLatin1Char('&'));
}

// What a box showed, with the button the test pressed and what WinMessageBox answered.
struct BoxSeen {
  QStringList buttons;  // sorted, without mnemonic marks
  ULONG answer = 0;
};

BoxSeen showBoxAndPress(ULONG style, const QString& press) {
  BoxSeen seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      seen.buttons << withoutMnemonic(b->text());
      if (withoutMnemonic(b->text()) == press) pressed = b;
    }
    seen.buttons.sort();
    if (pressed)
      pressed->click();
    else
      box->reject();
  });
  seen.answer = WinMessageBox(HWND_DESKTOP, NULLHANDLE, "Delete Settings?", "Kavro", 0,
                              style | MB_ICONQUESTION);
  return seen;
}

struct BoxCase {
  const char* name;
  CHAR language;
  ULONG style;
  QStringList buttons;  // sorted
  const char* press;
  ULONG answer;
};

// English comes after German, so that it shows the texts going back as well.
const BoxCase kBoxCases[] = {
    {"German yes and no", 'G', MB_YESNO, {"Ja", "Nein"}, "Nein", MBID_NO},
    {"German yes, no and cancel", 'G', MB_YESNOCANCEL, {"Abbrechen", "Ja", "Nein"}, "Ja", MBID_YES},
    {"German retry and cancel",
     'G',
     MB_RETRYCANCEL,
     {"Abbrechen", "Wiederholen"},
     "Wiederholen",
     MBID_RETRY},
    {"German enter, the layer's own text",
     'G',
     MB_ENTERCANCEL,
     {"Abbrechen", "Eingabe"},
     "Eingabe",
     MBID_ENTER},
    {"French yes and no", 'F', MB_YESNO, {"Non", "Oui"}, "Oui", MBID_YES},
    {"French OK and cancel", 'F', MB_OKCANCEL, {"Annuler", "OK"}, "Annuler", MBID_CANCEL},
    {"English again", 'E', MB_YESNO, {"No", "Yes"}, "No", MBID_NO},
    {"English abort, retry, ignore",
     'E',
     MB_ABORTRETRYIGNORE,
     {"Abort", "Ignore", "Retry"},
     "Ignore",
     MBID_IGNORE},
};

TEST_F(SystemLanguage, MessageBoxButtonsReadInTheLanguageSet) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalogue : {"qtbase_de.qm", "qtbase_fr.qm"})
    if (!QFile::exists(folder + QLatin1Char('/') + QLatin1String(catalogue)))
      GTEST_SKIP() << "Qt's translations are not installed: no " << catalogue << " in "
                   << folder.toStdString() << " (Debian package qt6-translations-l10n)";
  for (const BoxCase& c : kBoxCases) {
    ASSERT_TRUE(WinSetSystemLanguage(hab_, c.language)) << c.name;
    const BoxSeen seen = showBoxAndPress(c.style, QString::fromUtf8(c.press));
    EXPECT_EQ(seen.buttons, c.buttons) << c.name << ": " << seen.buttons.join(',').toStdString();
    EXPECT_EQ(seen.answer, c.answer) << c.name;
  }
}

TEST_F(SystemLanguage, AnUnknownLanguageIsRefusedAndTheLanguageStays) {
  ASSERT_TRUE(WinSetSystemLanguage(hab_, 'G'));
  EXPECT_FALSE(WinSetSystemLanguage(hab_, 'I'));
  EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_INVALID_PARAMETER);
  EXPECT_FALSE(WinSetSystemLanguage(NULLHANDLE, 'F'));
  EXPECT_EQ(pm::systemLanguage(), pm::SystemLanguage::German);
}

struct HelpCase {
  const char* name;
  CHAR language;
  QStringList buttons;  // in the window's order, with their mnemonic marks
  QString contents;
  QString index;
};

const HelpCase kHelpCases[] = {
    {"German", 'G', {"&Zurück", "&Vorwärts", "&Inhalt", "In&dex"}, "Inhalt", "Index"},
    {"French",
     'F',
     {"&Précédent", "&Suivant", "&Table des matières", "&Index"},
     "Table des matières",
     "Index"},
    {"English", 'E', {"&Previous", "&Forward", "&Contents", "&Index"}, "Contents", "Index"},
};

QChar mnemonicOf(const QString& text) {
  const auto at = text.indexOf(QLatin1Char('&'));
  return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toLower();
}

TEST_F(SystemLanguage, HelpWindowButtonsAndHeadingsReadInTheLanguageSet) {
  HelpLibrary library;
  ASSERT_EQ(library.parse(":help 1\n:panel 100 Kavro\nA loan calculator.\n", "test"), NO_ERROR);
  for (const HelpCase& c : kHelpCases) {
    ASSERT_TRUE(WinSetSystemLanguage(hab_, c.language)) << c.name;
    pm::HelpWindow window(library, QStringLiteral("Kavro"));
    QStringList buttons;
    QSet<QChar> mnemonics;
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
      buttons << b->text();
      mnemonics.insert(mnemonicOf(b->text()));
    }
    EXPECT_EQ(buttons, c.buttons) << c.name << ": " << buttons.join(',').toStdString();
    EXPECT_EQ(mnemonics.size(), buttons.size()) << c.name << ": every button a mnemonic of its own";
    EXPECT_FALSE(mnemonics.contains(QChar())) << c.name;
    window.showContents();
    EXPECT_TRUE(window.shownText().startsWith(c.contents)) << c.name;
    window.showIndex();
    EXPECT_TRUE(window.shownText().startsWith(c.index)) << c.name;
    window.hide();
  }
}

}  // namespace
