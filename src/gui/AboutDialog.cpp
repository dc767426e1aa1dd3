#include "AboutDialog.h"

#include "ProgramInfo.h"
#include "MessageBox.h"
#include "MessageCatalogue.h"
#include "ui_AboutDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QStyle>
#include <QUrl>

namespace
{
const char* const kLinkProperty = "linkTarget";

std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}
} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : RetranslatableDialog(parent), ui(std::make_unique<Ui::AboutDialog>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("FormAboutDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    // Spare width goes to the link column, so the captions stay next to their links.
    ui->gridLayout->setColumnStretch(2, 1);
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_DesktopIcon);
    ui->programImage->setPixmap(icon.pixmap(32, 32));
    for (QLabel* link : {ui->homePageLink, ui->supportLink}) {
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setForegroundRole(QPalette::Link);
    }
    for (QLabel* link : {ui->homePageLink, ui->supportLink, ui->programImage}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    connect(ui->okButton, &QPushButton::clicked, this, [this] { done(mrOk); });
}

AboutDialog::~AboutDialog() = default;

bool AboutDialog::prepare(const ProgramInfo* programInfo, const QString& skinName)
{
    Q_UNUSED(skinName);
    if (!programInfo)
        return false;
    FInitialized = true;
    FAppName = programInfo->appName;
    FVersionInfo = programInfo->versionInfo;
    FVersionBuild = programInfo->versionBuild;
    FCopyright = programInfo->appCopyright;
    setLink(ui->programImage, programInfo->appPublisherURL, false);
    setLink(ui->homePageLink, programInfo->appPublisherURL, true);
    setLink(ui->supportLink, programInfo->appSupportURL, true);
    applyTexts();
    applyLanguage();
    return true;
}

QString AboutDialog::linkTarget(const QLabel* label)
{
    return label->property(kLinkProperty).toString();
}

void AboutDialog::setUrlOpenerForTests(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}

void AboutDialog::setLink(QLabel* label, const QString& target, bool showText)
{
    label->setProperty(kLinkProperty, target);
    if (showText)
        label->setText(target);
    label->setToolTip(target);
}

void AboutDialog::applyTexts()
{
    if (!FInitialized)
        return;
    setWindowTitle(tr("About ") + FAppName);
    ui->programNameLabel->setText(TitleMsg);
    // Joined as they are: the only blanks are those inside the literals.
    ui->versionLabel->setText(tr("Version ") + FVersionInfo + tr("(Build ") + FVersionBuild +
                             QStringLiteral(")"));
    ui->copyrightLabel->setText(FCopyright);
    ui->homePageLink->setText(linkTarget(ui->homePageLink));
    ui->supportLink->setText(linkTarget(ui->supportLink));
}

void AboutDialog::retranslate()
{
    ui->retranslateUi(this);
    applyTexts();
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            const QString target = linkTarget(label);
            if (!target.isEmpty()) {
                const QUrl url = QUrl::fromUserInput(target);
                if (urlOpener())
                    urlOpener()(url);
                else
                    QDesktopServices::openUrl(url);
            }
            return true;
        }
    }
    return RetranslatableDialog::eventFilter(watched, event);
}
