#include "LanguageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTranslator>
#include <QObject>

#include <exception>

namespace {
const char* const kNameContext = "Language";
const char* const kNameSource = "LanguageName";
const char* const kTextContext = "Messages";

// The message-box captions with the wording used when the language has none.
struct Caption
{
    const char* key;
    const char* text;
};
const Caption kCaptions[] = {
    {"lng_MsgDlgWarning", "Warning"},   {"lng_MsgDlgError", "Error"},
    {"lng_MsgDlgInformation", "Information"}, {"lng_MsgDlgConfirm", "Confirm"},
    {"lng_MsgBtnYes", "&Yes"},          {"lng_MsgBtnNo", "&No"},
    {"lng_MsgBtnOK", "OK"},             {"lng_MsgBtnCancel", "Cancel"},
    {"lng_MsgBtnAbort", "&Abort"},      {"lng_MsgBtnRetry", "&Retry"},
    {"lng_MsgBtnIgnore", "&Ignore"},    {"lng_MsgBtnAll", "&All"},
    {"lng_MsgBtnNoToAll", "N&o to All"}, {"lng_MsgBtnYesToAll", "Yes to &All"},
    {"lng_MsgBtnHelp", "&Help"},        {"lng_MsgBtnClose", "&Close"},
};

// A code names a file in the language folder and nothing else: no separators, no "..".
bool isPlainCode(const QString& code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return pattern.match(code).hasMatch();
}

QString displayName(const QTranslator& translator, const QString& code)
{
    const QString name = translator.translate(kNameContext, kNameSource);
    return name.isEmpty() ? code : name;
}
} // namespace

LanguageManager::LanguageManager() = default;

LanguageManager::~LanguageManager()
{
    // A translator removes itself from the application when destroyed; nothing else to do.
}

QString LanguageManager::folder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Langs");
}

void LanguageManager::setFolder(const QString& folder)
{
    m_folder = folder;
}

void LanguageManager::availableLanguages(QStringList& availableLanguages) const
{
    availableLanguages.clear();
    const QDir dir(folder());
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.qm")}, QDir::Files | QDir::Hidden | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString code = file.completeBaseName();
        if (!isPlainCode(code))
            continue;
        QTranslator translator;
        if (!translator.load(file.absoluteFilePath()))
            continue;
        availableLanguages.append(code + QLatin1Char('=') + displayName(translator, code));
    }
}

bool LanguageManager::setLanguage(const QString& code)
{
    const QString path = folder() + QLatin1Char('/') + code + QStringLiteral(".qm");
    auto translator = std::make_unique<QTranslator>();
    // Load the exact file only: QTranslator would otherwise fall back from "zh_CN" to "zh".
    if (!isPlainCode(code) || !QFileInfo(path).isFile() || !translator->load(path)) {
        // The texts already loaded stay in force: nothing on screen changes.
        m_code.clear();
        m_name.clear();
        m_lastError = QStringLiteral("Language not found");
        return false;
    }

    // Qt's own texts (standard buttons, file dialogs) in the same language, when the system has them.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (!qtTranslator->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtTranslator.reset();

    if (m_appTranslator)
        QCoreApplication::removeTranslator(m_appTranslator.get());
    if (m_qtTranslator)
        QCoreApplication::removeTranslator(m_qtTranslator.get());
    // The translator installed last is asked first: ours before Qt's.
    if (qtTranslator)
        QCoreApplication::installTranslator(qtTranslator.get());
    QCoreApplication::installTranslator(translator.get());
    m_qtTranslator = std::move(qtTranslator);
    m_appTranslator = std::move(translator);

    m_code = code;
    m_name = displayName(*m_appTranslator, code);
    m_lastError.clear();
    ++m_switchCount;
    if (onLanguageChanged)
        onLanguageChanged();
    return true;
}

QString LanguageManager::languageCode() const
{
    return m_code;
}

QString LanguageManager::languageName() const
{
    return m_name;
}

QString LanguageManager::lastError() const
{
    return m_lastError;
}

int LanguageManager::switchCount() const
{
    return m_switchCount;
}

QString LanguageManager::text(const QString& id, const QString& defaultText) const
{
    if (!m_appTranslator)
        return defaultText;
    const QString text = m_appTranslator->translate(kTextContext, id.toUtf8().constData());
    return text.isEmpty() ? defaultText : text;
}

QString LanguageManager::buttonCaption(const QString& key) const
{
    for (const Caption& caption : kCaptions) {
        if (key == QLatin1String(caption.key))
            return text(key, QString::fromLatin1(caption.text));
    }
    return key;
}

bool LanguageManager::retranslateForm(QObject* owner, const std::function<void()>& retranslate)
{
    if (!owner) {
        m_lastError = QStringLiteral("No form to translate");
        return false;
    }
    if (owner->thread() != QThread::currentThread()) {
        m_lastError = QStringLiteral("Form belongs to another thread");
        return false;
    }
    if (!retranslate)
        return true;
    try {
        retranslate();
    } catch (const std::exception& e) {
        m_lastError = QString::fromLocal8Bit(e.what());
        return false;
    } catch (...) {
        m_lastError = QStringLiteral("Unknown error while translating");
        return false;
    }
    return true;
}

void LanguageManager::clear(bool consts, bool props, bool messages)
{
    // Nothing to release separately: see the header.
    Q_UNUSED(consts);
    Q_UNUSED(props);
    Q_UNUSED(messages);
}

LanguageManager& LanguageManager::instance()
{
    static LanguageManager manager;
    return manager;
}
