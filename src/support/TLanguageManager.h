#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;
class QWidget;

// The program's languages: one compiled Langs/<code>.qm per language beside the executable, carrying
// its own display name (context "Language", source "LanguageName"), the message catalogue and the
// message-box captions (context "Messages", the identifier as source text) and the form texts
// (each form's own context, used by Qt's retranslateUi).
// One instance for the whole program (LanguageManager()); GUI thread only.
class TLanguageManager
{
public:
    TLanguageManager();
    ~TLanguageManager();
    TLanguageManager(const TLanguageManager&) = delete;
    TLanguageManager& operator=(const TLanguageManager&) = delete;

    // The language folder: the executable's folder followed by "Langs" unless set (tests).
    QString Folder() const;
    void SetFolder(const QString& folder);

    // One entry per Langs/*.qm (no sub-folders), "code=display name", sorted by code. A file
    // without a display name is listed under its code.
    void GetAvailableLanguages(QStringList& availableLanguages) const;

    // Switches the language: loads Langs/<code>.qm (and Qt's own qtbase translation of that
    // language when the system has one), replaces the installed translators and fires
    // OnLanguageChanged, also when the code is the active one already. Without a file of that code
    // the code becomes empty, LastError() is "Language not found", the texts already loaded stay
    // and nothing fires. Returns whether it switched.
    bool SetLanguageCode(const QString& code);
    QString LanguageCode() const;
    QString LanguageName() const;
    QString LastError() const;

    // Called after every successful switch (the main window's LanguageChanged).
    std::function<void()> OnLanguageChanged;

    // Counts successful switches; forms use it to re-translate once per switch however many
    // LanguageChange events Qt delivers for it.
    int SwitchCount() const;

    // The text of `id` in the active language, `defaultText` when it has none (or no language is
    // loaded).
    QString LangText(const QString& id, const QString& defaultText) const;

    // A message-box caption by its key (lng_MsgDlgWarning, lng_MsgBtnOK, ...) in the active
    // language, the English wording when the language has none. Unknown keys give the key.
    QString MsgDlgCaption(const QString& key) const;

    // Re-translates a form: Qt's translators already answer retranslateUi, so this runs the
    // form's own `retranslate` (retranslateUi plus the texts it sets in code). It fails, returning
    // false with LastError() set, only when there is no form, or when the form's re-translation
    // throws (LastError() then holds what it threw). A missing or partial language is no failure:
    // texts the language lacks keep their designed wording.
    bool LangVCL(QWidget* owner, const std::function<void()>& retranslate);

    // Kept for the switch sequence (called as Clear(true, false, false) after the catalogue is
    // loaded). All texts of a language live in its one translator, which the forms still need, so
    // nothing is released and LangText keeps answering.
    void Clear(bool consts, bool props, bool messages);

private:
    QString m_folder;
    QString m_code;
    QString m_name;
    QString m_lastError;
    int m_switchCount = 0;
    std::unique_ptr<QTranslator> m_appTranslator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

// The program's one language manager.
TLanguageManager& LanguageManager();
