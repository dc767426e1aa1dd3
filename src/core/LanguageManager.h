#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;
class QObject;

// The program's languages: one compiled Langs/<code>.qm per language beside the executable, carrying
// its own display name (context "Language", source "LanguageName"), the message catalogue and the
// message-box captions (context "Messages", the identifier as source text) and the form texts
// (each form's own context, used by Qt's retranslateUi).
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

    // The language folder: the executable's folder followed by "Langs" unless set (tests).
    QString folder() const;
    void setFolder(const QString& folder);

    // One entry per Langs/*.qm (no sub-folders), "code=display name", sorted by code. A file
    // without a display name is listed under its code.
    void availableLanguages(QStringList& availableLanguages) const;

    // Switches the language: loads Langs/<code>.qm (and Qt's own qtbase translation of that
    // language when the system has one), replaces the installed translators and fires
    // onLanguageChanged, also when the code is the active one already. Without a file of that code
    // the code becomes empty, lastError() is "Language not found", the texts already loaded stay
    // and nothing fires. Returns whether it switched.
    bool setLanguage(const QString& code);
    QString languageCode() const;
    QString languageName() const;
    QString lastError() const;

    // Called after every successful switch (the main window's languageChanged).
    std::function<void()> onLanguageChanged;

    // Counts successful switches; forms use it to re-translate once per switch however many
    // LanguageChange events Qt delivers for it.
    int switchCount() const;

    // The text of `id` in the active language, `defaultText` when it has none (or no language is
    // loaded).
    QString text(const QString& id, const QString& defaultText) const;

    // A message-box caption by its key (lng_MsgDlgWarning, lng_MsgBtnOK, ...) in the active
    // language, the English wording when the language has none. Unknown keys give the key.
    QString buttonCaption(const QString& key) const;

    // Re-translates a form: Qt's translators already answer retranslateUi, so this runs the
    // form's own `retranslate` (retranslateUi plus the texts it sets in code). It fails, returning
    // false with lastError() set, only when there is no form, or when the form's re-translation
    // throws (lastError() then holds what it threw). A missing or partial language is no failure:
    // texts the language lacks keep their designed wording.
    bool retranslateForm(QObject* owner, const std::function<void()>& retranslate);

    // Kept for the switch sequence (called as clear(true, false, false) after the catalogue is
    // loaded). All texts of a language live in its one translator, which the forms still need, so
    // nothing is released and text keeps answering.
    void clear(bool consts, bool props, bool messages);

private:
    QString m_folder;
    QString m_code;
    QString m_name;
    QString m_lastError;
    int m_switchCount = 0;
    std::unique_ptr<QTranslator> m_appTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

