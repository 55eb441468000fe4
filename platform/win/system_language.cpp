#include "platform/win/system_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>
#include <memory>

#include "platform/win/pm_errors.h"

namespace pm {

namespace {

std::atomic<SystemLanguage> language{SystemLanguage::English};

bool languageOf(CHAR letter, SystemLanguage* out) {
  switch (letter) {
    case 'E':
      *out = SystemLanguage::English;
      return true;
    case 'F':
      *out = SystemLanguage::French;
      return true;
    case 'G':
      *out = SystemLanguage::German;
      return true;
    default:
      return false;
  }
}

QLocale::Language qtLanguageOf(SystemLanguage l) {
  switch (l) {
    case SystemLanguage::French:
      return QLocale::French;
    case SystemLanguage::German:
      return QLocale::German;
    case SystemLanguage::English:
      break;
  }
  return QLocale::English;
}

// English needs no catalogue: Qt's texts are written in it. A missing catalogue leaves them so.
void installQtTranslations(SystemLanguage l) {
  static std::unique_ptr<QTranslator> installed;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  if (l == SystemLanguage::English) return;
  auto catalogue = std::make_unique<QTranslator>();
  if (!catalogue->load(QLocale(qtLanguageOf(l)), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(catalogue.get());
  installed = std::move(catalogue);
}

}  // namespace

SystemLanguage systemLanguage() {
  return language.load();
}

const char* inSystemLanguage(const SystemText& text) {
  switch (systemLanguage()) {
    case SystemLanguage::French:
      return text.french;
    case SystemLanguage::German:
      return text.german;
    case SystemLanguage::English:
      break;
  }
  return text.english;
}

}  // namespace pm

BOOL WinSetSystemLanguage(HAB hab, CHAR letter) {
  pm::SystemLanguage l{};
  if (hab == NULLHANDLE || !QCoreApplication::instance() || !pm::languageOf(letter, &l)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER,
                    "The system language is E, F or G, set after WinInitialize.");
    return FALSE;
  }
  pm::installQtTranslations(l);
  pm::language = l;
  return TRUE;
}
