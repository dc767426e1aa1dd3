#include "dialogs/UnitAboutDlg.h"

#include "app/TProgramInfo.h"
#include "dialogs/TSkinMessageBox.h"
#include "support/UnitVad2EzozMsg.h"
#include "ui_UnitAboutDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QStyle>
#include <QUrl>

namespace
{
const char* const kLinkProperty = "linkTarget";

// One opener for all dialogs, kept in a function-local static; an empty function means the
// desktop's own handler is used.
std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}
} // namespace

TFormAboutDlg::TFormAboutDlg(QWidget* parent)
    : TLanguageDialog(parent), ui(std::make_unique<Ui::TFormAboutDlg>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("FormAboutDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    // Spare width goes to the link column, so the captions stay next to their links.
    ui->gridLayout->setColumnStretch(2, 1);
    // Without an application icon the style's desktop icon stands in, drawn at 32 x 32.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_DesktopIcon);
    ui->img_program->setPixmap(icon.pixmap(32, 32));
    for (QLabel* link : {ui->lbl_homepageURL, ui->lbl_supprotURL}) {
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setForegroundRole(QPalette::Link);
    }
    // The image is a link too, but keeps its look: it gets only the cursor and the click handling.
    for (QLabel* link : {ui->lbl_homepageURL, ui->lbl_supprotURL, ui->img_program}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    connect(ui->btn_aboutOk, &QPushButton::clicked, this, [this] { done(mrOk); });
}

TFormAboutDlg::~TFormAboutDlg() = default;

bool TFormAboutDlg::Initialize(const TProgramInfo* programInfo, const QString& skinName)
{
    Q_UNUSED(skinName);
    // A null pointer returns before FInitialized is set, so ApplyTexts keeps skipping and the
    // designed texts stay.
    if (!programInfo)
        return false;
    FInitialized = true;
    FAppName = programInfo->appName;
    FVersionInfo = programInfo->versionInfo;
    FVersionBuild = programInfo->VersionBuild;
    FCopyright = programInfo->appCopyright;
    SetLink(ui->img_program, programInfo->appPublisherURL, false);
    SetLink(ui->lbl_homepageURL, programInfo->appPublisherURL, true);
    SetLink(ui->lbl_supprotURL, programInfo->appSupportURL, true);
    ApplyTexts();
    SendLanguageChanged();
    return true;
}

QString TFormAboutDlg::LinkTarget(const QLabel* label)
{
    return label->property(kLinkProperty).toString();
}

void TFormAboutDlg::SetUrlOpenerForTests(std::function<bool(const QUrl&)> opener)
{
    urlOpener() = std::move(opener);
}

void TFormAboutDlg::SetLink(QLabel* label, const QString& target, bool showText)
{
    // The target lives in a dynamic property so that ApplyTexts and the event filter can read it
    // back from the label alone.
    label->setProperty(kLinkProperty, target);
    // The image passes false, since setting text on a QLabel replaces its pixmap.
    if (showText)
        label->setText(target);
    label->setToolTip(target);
}

void TFormAboutDlg::ApplyTexts()
{
    if (!FInitialized)
        return;
    setWindowTitle(tr("About ") + FAppName);
    ui->lbl_programName->setText(TitleMsg);
    // Joined as they are: the only blanks are those inside the literals.
    ui->lbl_version->setText(tr("Version ") + FVersionInfo + tr("(Build ") + FVersionBuild +
                             QStringLiteral(")"));
    ui->lbl_copyright->setText(FCopyright);
    // retranslateUi puts back the designed link texts; these lines restore the targets from the
    // properties.
    ui->lbl_homepageURL->setText(LinkTarget(ui->lbl_homepageURL));
    ui->lbl_supprotURL->setText(LinkTarget(ui->lbl_supprotURL));
}

void TFormAboutDlg::Retranslate()
{
    ui->retranslateUi(this);
    ApplyTexts();
}

bool TFormAboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            const QString target = LinkTarget(label);
            if (!target.isEmpty()) {
                // fromUserInput turns a bare address such as a host name into a full URL with a
                // scheme.
                const QUrl url = QUrl::fromUserInput(target);
                if (urlOpener())
                    urlOpener()(url);
                else
                    QDesktopServices::openUrl(url);
            }
            // Any left release on a watched label is consumed, even one with no target; the
            // opener's result is not used.
            return true;
        }
    }
    return TLanguageDialog::eventFilter(watched, event);
}
