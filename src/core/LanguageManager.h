#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QLocale;
class QTranslator;

// The program's languages: one compiled Langs/<code>.qm per language beside the executable,
// carrying its own display name (context "Language", source "LanguageName") and the translations of
// every text, each under its class's context. Switching installs the new translators; Qt then
// sends QEvent::LanguageChange, on which every window and dialog re-translates itself.
// One instance for the whole program (LanguageManager::instance()); GUI thread only.
class LanguageManager
{
public:
    // The program's one language manager.
    static LanguageManager& instance();

    LanguageManager();
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // The language folder: Langs in the program's data folder unless set (tests).
    QString folder() const;
    void setFolder(const QString& folder);

    struct Language
    {
        QString code;
        QString name;
    };
    // One entry per Langs/*.qm (no sub-folders), sorted by code. A file without a display name is
    // listed under its code.
    QList<Language> availableLanguages() const;
    // The code of `codes` that suits `locale`: for each of its languages in order of preference
    // (QLocale::uiLanguages: for the system locale LANGUAGE first), its own code (zh_CN), else one of
    // its language (zh_CN for zh_TW or zh); "en" when none has one.
    static QString codeForLocale(const QLocale& locale, const QStringList& codes);

    // Switches the language: loads Langs/<code>.qm (and Qt's own qtbase translation of that
    // language when the system has one) and replaces the installed translators, also when the code
    // is the active one already. Every window has re-translated itself when this returns. Without
    // a file of that code the code becomes empty, lastError() is "Language not found" and the
    // texts already loaded stay. Returns whether it switched.
    bool setLanguage(const QString& code);
    QString languageCode() const;
    QString languageName() const;
    QString lastError() const;

private:
    QString m_folder;
    QString m_code;
    QString m_name;
    QString m_lastError;
    std::unique_ptr<QTranslator> m_appTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};
