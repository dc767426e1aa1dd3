/*
 * Edits the image conversion options: setOptions() fills the controls from a ConversionOptions,
 * and options() reads them back over a kept copy that carries fields with no control here. The
 * constructor's connections keep the controls consistent. Format, gray, 1-bit, multi-page and the
 * resolution/size choice enable or disable other controls through updateDependentControls(), while
 * the pattern, format and multi-page box refresh the example file name, and the controls connected
 * below emit changed. firstProblem() checks the controls before a run and names the field to
 * focus. On a language change, the fixed combo texts are renamed in place without losing the
 * selection.
 */
#include "OutputOptionsPanel.h"

#include "ConversionJob.h"
#include "PageRendering.h"
#include "ui_OutputOptionsPanel.h"

#include <QEvent>
#include <QIntValidator>
#include <QStyle>

namespace
{
// The format combo's row index is used directly as an index into this list (row 2 gives png) and
// as the page of the format options stack.
const QStringList kFormats = {QStringLiteral("jpg"), QStringLiteral("bmp"), QStringLiteral("png"),
                              QStringLiteral("tif")};

// Fills `combo` with `entries` (stored value, shown text) the first time, and names them again
// after that, keeping the choice.
void fillChoices(QComboBox* combo, const QList<std::pair<QString, QString>>& entries)
{
    // A count mismatch means the combo is not filled yet, so it is rebuilt. Otherwise only the
    // texts change, which leaves the current index and stored values as they were; a retranslation
    // with lzw selected keeps lzw.
    if (combo->count() != entries.size()) {
        combo->clear();
        for (const auto& entry : entries)
            combo->addItem(entry.second, entry.first);
        return;
    }
    for (int i = 0; i < entries.size(); ++i)
        combo->setItemText(i, entries.at(i).second);
}
} // namespace

OutputOptionsPanel::OutputOptionsPanel(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::OutputOptionsPanel>())
{
    ui->setupUi(this);
    // The choice combos are filled before any connection is made, so filling them triggers none of
    // the handlers below, and setOptions() can later find their stored values.
    nameTiffCompressions();
    nameRenderingChoices();
    // The controls hold resolution, quality and size to what renders; an empty or too small
    // resolution can still be typed on the way to another value, so a run checks it again.
    ui->resolutionEdit->setValidator(new QIntValidator(kMinDpi, kMaxDpi, ui->resolutionEdit));
    ui->qualitySlider->setRange(kMinQuality, kMaxQuality);
    ui->qualitySpinBox->setRange(kMinQuality, kMaxQuality);
    for (QSpinBox* box : {ui->widthSpinBox, ui->heightSpinBox})
        box->setRange(0, kMaxOutputPixels); // 0 shows as "-": not bounded
    ui->pageTimeLimitSpinBox->setRange(0, kMaxPageTimeoutSeconds);

    // Equal values raise no change, so the two quality controls do not echo each other.
    connect(ui->qualitySlider, &QSlider::valueChanged, ui->qualitySpinBox, &QSpinBox::setValue);
    connect(ui->qualitySpinBox, &QSpinBox::valueChanged, ui->qualitySlider, &QSlider::setValue);
    // The index check guards against the -1 a cleared combo reports and against a format row
    // without its own options page.
    connect(ui->formatCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < ui->formatOptionsStack->count())
            ui->formatOptionsStack->setCurrentIndex(index);
    });
    // Remembers the last value the validator accepts, so options() still has a usable resolution
    // while the field passes through an unacceptable state, such as empty.
    connect(ui->resolutionEdit, &QLineEdit::textChanged, this, [this] {
        if (ui->resolutionEdit->hasAcceptableInput())
            m_lastAcceptedDpi = ui->resolutionEdit->text().toInt();
    });
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->grayCheckBox),
                                    static_cast<QAbstractButton*>(ui->monoCheckBox),
                                    static_cast<QAbstractButton*>(ui->resolutionRadio)})
        connect(button, &QAbstractButton::toggled, this, &OutputOptionsPanel::updateDependentControls);
    // The format decides whether transparency, 1-bit and multi-page apply, so it also drives the
    // dependent controls.
    connect(ui->formatCombo, &QComboBox::currentIndexChanged, this, &OutputOptionsPanel::updateDependentControls);
    connect(ui->namePatternEdit, &QLineEdit::textChanged, this, &OutputOptionsPanel::updateExample);
    // The example ends in the format's extension, so it is rebuilt when the format changes.
    connect(ui->formatCombo, &QComboBox::currentIndexChanged, this, &OutputOptionsPanel::updateExample);
    connect(ui->multipageCheckBox, &QCheckBox::toggled, this, &OutputOptionsPanel::updateDependentControls);
    // A multi-page TIFF changes the example to the PDF name alone.
    connect(ui->multipageCheckBox, &QCheckBox::toggled, this, &OutputOptionsPanel::updateExample);

    // Every control reports a change, for whoever keeps or shows the options.
    connect(ui->formatCombo, &QComboBox::currentIndexChanged, this, &OutputOptionsPanel::changed);
    // Only the spin box reports quality; a slider move reaches it through the link above, so one
    // move gives one changed signal.
    connect(ui->qualitySpinBox, &QSpinBox::valueChanged, this, &OutputOptionsPanel::changed);
    for (QLineEdit* edit : {ui->resolutionEdit, ui->namePatternEdit})
        connect(edit, &QLineEdit::textChanged, this, &OutputOptionsPanel::changed);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->smoothCheckBox),
                                    static_cast<QAbstractButton*>(ui->grayCheckBox),
                                    static_cast<QAbstractButton*>(ui->transparentCheckBox),
                                    static_cast<QAbstractButton*>(ui->monoCheckBox),
                                    static_cast<QAbstractButton*>(ui->multipageCheckBox),
                                    static_cast<QAbstractButton*>(ui->resolutionRadio)})
        connect(button, &QAbstractButton::toggled, this, &OutputOptionsPanel::changed);
    for (QComboBox* combo : {ui->tiffCompressionCombo, ui->pageBoxCombo, ui->annotationsCombo, ui->rendererCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, &OutputOptionsPanel::changed);
    for (QSpinBox* box : {ui->widthSpinBox, ui->heightSpinBox, ui->pageTimeLimitSpinBox})
        connect(box, &QSpinBox::valueChanged, this, &OutputOptionsPanel::changed);

    // Brings the enabled states and the example in line with the controls' initial values, since
    // no handler has run yet.
    updateDependentControls();
    updateExample();
}

// Defined here, where Ui::OutputOptionsPanel is a complete type, as std::unique_ptr requires for
// its deleter.
OutputOptionsPanel::~OutputOptionsPanel() = default;

QString OutputOptionsPanel::formatExtension() const
{
    // value() gives an empty string for index -1 or past the end, so an empty combo yields no
    // extension instead of an out-of-range access.
    return kFormats.value(ui->formatCombo->currentIndex());
}

ConversionOptions OutputOptionsPanel::options() const
{
    // Starts from the copy kept by setOptions(), so fields without a control here (such as jobs)
    // pass through unchanged.
    ConversionOptions o = m_kept;
    o.format = formatExtension();
    o.quality = ui->qualitySpinBox->value();
    // An unacceptable field falls back to the last accepted value: with 300 last accepted and the
    // field emptied, dpi stays 300.
    o.dpi = ui->resolutionEdit->hasAcceptableInput() ? ui->resolutionEdit->text().toInt() : m_lastAcceptedDpi;
    o.antialias = ui->smoothCheckBox->isChecked();
    // 1-bit wins where the format has it (not JPG); gray and transparency wait meanwhile.
    o.monochrome = monoApplies();
    // With PNG and both gray and 1-bit ticked, monochrome is true and grayscale false; with JPG,
    // 1-bit does not apply and gray stands.
    o.grayscale = ui->grayCheckBox->isChecked() && !o.monochrome;
    // The checkbox's own state is reported by transparencyChosen(); here it counts only where
    // transparency applies.
    o.transparentBackground = ui->transparentCheckBox->isChecked() && transparencyApplies();
    o.tiffCompression = ui->tiffCompressionCombo->currentData().toString();
    o.multipage = multipageTiff();
    o.sizeInPixels = ui->sizeRadio->isChecked();
    o.widthPx = ui->widthSpinBox->value();
    o.heightPx = ui->heightSpinBox->value();
    o.namePattern = ui->namePatternEdit->text();
    o.pageTimeoutSeconds = ui->pageTimeLimitSpinBox->value();
    // A stored name the lookup does not know leaves the kept copy's value in place.
    o.pageBox = PageRendering::pageBoxNamed(ui->pageBoxCombo->currentData().toString()).value_or(o.pageBox);
    o.annotations =
        PageRendering::annotationsNamed(ui->annotationsCombo->currentData().toString()).value_or(o.annotations);
    o.renderer = PageRendering::rendererNamed(ui->rendererCombo->currentData().toString()).value_or(o.renderer);
    return o;
}

void OutputOptionsPanel::setOptions(const ConversionOptions& o)
{
    m_kept = o;
    // indexOf gives -1 for an unknown format, which qMax turns into the first row, jpg.
    ui->formatCombo->setCurrentIndex(qMax(0, static_cast<int>(kFormats.indexOf(o.format))));
    ui->qualitySpinBox->setValue(o.quality);
    // setText triggers textChanged, so a value the validator accepts also becomes the fallback
    // resolution.
    ui->resolutionEdit->setText(QString::number(o.dpi));
    ui->smoothCheckBox->setChecked(o.antialias);
    ui->grayCheckBox->setChecked(o.grayscale);
    ui->transparentCheckBox->setChecked(o.transparentBackground);
    ui->monoCheckBox->setChecked(o.monochrome);
    // findData gives -1 for an unknown name; qMax selects the first entry instead.
    ui->tiffCompressionCombo->setCurrentIndex(qMax(0, ui->tiffCompressionCombo->findData(o.tiffCompression)));
    ui->multipageCheckBox->setChecked(o.multipage);
    (o.sizeInPixels ? ui->sizeRadio : ui->resolutionRadio)->setChecked(true);
    ui->widthSpinBox->setValue(o.widthPx);
    ui->heightSpinBox->setValue(o.heightPx);
    ui->namePatternEdit->setText(o.namePattern);
    ui->pageTimeLimitSpinBox->setValue(o.pageTimeoutSeconds);
    ui->pageBoxCombo->setCurrentIndex(qMax(0, ui->pageBoxCombo->findData(PageRendering::name(o.pageBox))));
    ui->annotationsCombo->setCurrentIndex(
        qMax(0, ui->annotationsCombo->findData(PageRendering::name(o.annotations))));
    ui->rendererCombo->setCurrentIndex(qMax(0, ui->rendererCombo->findData(PageRendering::name(o.renderer))));
    // A control set to the value it already had emits no signal, so the dependent states are
    // recomputed here once rather than relying on signals.
    updateDependentControls();
}

// Returns the raw checkbox state, which is kept even while transparency does not apply, unlike in
// options().
bool OutputOptionsPanel::transparencyChosen() const
{
    return ui->transparentCheckBox->isChecked();
}

bool OutputOptionsPanel::transparencyApplies() const
{
    // Transparency applies only to colour PNG: PNG with gray ticked gives false, and so does PNG
    // with 1-bit ticked.
    return formatExtension() == QLatin1String("png") && !ui->grayCheckBox->isChecked() && !monoApplies();
}

bool OutputOptionsPanel::monoApplies() const
{
    // With JPG, the 1-bit box is ignored whatever its state.
    return ui->monoCheckBox->isChecked() && formatExtension() != QLatin1String("jpg");
}

bool OutputOptionsPanel::multipageTiff() const
{
    // The multi-page box only matters for TIFF; with any other format it is ignored.
    return ui->multipageCheckBox->isChecked() && formatExtension() == QLatin1String("tif");
}

void OutputOptionsPanel::nameTiffCompressions()
{
    // The entries carry the names the job and config.ini use; only "none" is a word to translate.
    fillChoices(ui->tiffCompressionCombo, {{QStringLiteral("deflate"), QStringLiteral("Deflate")},
                                           {QStringLiteral("lzw"), QStringLiteral("LZW")},
                                           {QStringLiteral("packbits"), QStringLiteral("PackBits")},
                                           {QStringLiteral("none"), tr("None")}});
}

void OutputOptionsPanel::nameRenderingChoices()
{
    // The defaults come first: what a viewer shows, drawn by the renderer chain.
    fillChoices(ui->pageBoxCombo, {{PageRendering::name(PageBox::Crop), tr("Crop box")},
                                   {PageRendering::name(PageBox::Media), tr("Media box")},
                                   {PageRendering::name(PageBox::Trim), tr("Trim box")},
                                   {PageRendering::name(PageBox::Bleed), tr("Bleed box")},
                                   {PageRendering::name(PageBox::Art), tr("Art box")}});
    // The second argument to tr is a disambiguation, so this None can be translated separately
    // from the TIFF compression's None.
    fillChoices(ui->annotationsCombo,
                {{PageRendering::name(AnnotationMode::Screen), tr("As on screen")},
                 {PageRendering::name(AnnotationMode::Print), tr("For printing")},
                 {PageRendering::name(AnnotationMode::None), tr("None", "annotations")}});
    fillChoices(ui->rendererCombo, {{PageRendering::name(RendererChoice::Auto), tr("Automatic")},
                                    {PageRendering::name(RendererChoice::Ghostscript), tr("Ghostscript")},
                                    {PageRendering::name(RendererChoice::Poppler), tr("Poppler")}});
}

OutputOptionsPanel::Problem OutputOptionsPanel::firstProblem() const
{
    // The field as typed: options() stands in the last acceptable resolution for it.
    if (ui->resolutionRadio->isChecked() && !ui->resolutionEdit->hasAcceptableInput())
        return {tr("The resolution must be a number from %1 to %2 dpi.").arg(kMinDpi).arg(kMaxDpi),
                ui->resolutionEdit};
    // The remaining checks run on options(), so they see what a run would get, with the fallback
    // resolution applied and inapplicable choices already cleared.
    const ConversionOptions o = options();
    const ConversionOptions::Problem problem = o.firstProblem();
    if (problem == ConversionOptions::Problem::None)
        return {};
    QWidget* field = nullptr;
    switch (problem) {
    case ConversionOptions::Problem::Resolution:
        field = ui->resolutionEdit;
        break;
    case ConversionOptions::Problem::Quality:
        field = ui->qualitySpinBox;
        break;
    case ConversionOptions::Problem::NoSide:
    // Both size problems focus the width box, the first of the pair.
    case ConversionOptions::Problem::Side:
        field = ui->widthSpinBox;
        break;
    case ConversionOptions::Problem::NamePattern:
        field = ui->namePatternEdit;
        break;
    case ConversionOptions::Problem::PageTimeout:
        field = ui->pageTimeLimitSpinBox;
        break;
    // Any other problem, such as one with the format, focuses the format combo.
    default:
        field = ui->formatCombo;
        break;
    }
    return {o.problemText(problem), field};
}

void OutputOptionsPanel::setExampleSource(const QString& baseName, int page)
{
    m_exampleBase = baseName;
    m_examplePage = page;
    // Refreshes the example immediately so that it names the new source.
    updateExample();
}

void OutputOptionsPanel::focusNamePattern()
{
    ui->namePatternEdit->setFocus();
}

QString OutputOptionsPanel::exampleName() const
{
    const QString pattern = ui->namePatternEdit->text();
    // A pattern that fails the check gives an empty name; updateExample() shows the error text in
    // that case.
    if (NamePattern::check(pattern) != NamePattern::Error::None)
        return {};
    // Without a source, the example uses the translated word for document.
    const QString name = m_exampleBase.isEmpty() ? tr("document") : m_exampleBase;
    // A multi-page TIFF is named after its PDF alone.
    if (multipageTiff())
        return name + QStringLiteral(".tif");
    // The base name and page number go to NamePattern::apply, and the current format's extension
    // is added after a dot.
    return NamePattern::apply(pattern, name, m_examplePage) + QLatin1Char('.') + formatExtension();
}

void OutputOptionsPanel::updateDependentControls()
{
    // Each state is derived only from the current control values, so the result does not depend on
    // which signal triggered the call.
    ui->transparentCheckBox->setEnabled(transparencyApplies());
    // JPG has no 1-bit form; 1-bit images are neither gray nor transparent.
    ui->monoCheckBox->setEnabled(formatExtension() != QLatin1String("jpg"));
    // Gray is disabled only while 1-bit actually applies, so with JPG a ticked 1-bit box does not
    // disable gray.
    ui->grayCheckBox->setEnabled(!monoApplies());
    // The pattern names pages; a multi-page TIFF has none of its own.
    ui->namePatternEdit->setEnabled(!multipageTiff());
    const bool byResolution = ui->resolutionRadio->isChecked();
    // In resolution mode only the dpi field is enabled; in size mode only the width and height
    // fields are.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->resolutionEdit, ui->dpiLabel})
        w->setEnabled(byResolution);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->widthSpinBox, ui->byLabel, ui->heightSpinBox, ui->pxLabel})
        w->setEnabled(!byResolution);
}

void OutputOptionsPanel::updateExample()
{
    QString badToken;
    // badToken receives the part of the pattern the check rejects, for use in the error text.
    const NamePattern::Error error = NamePattern::check(ui->namePatternEdit->text(), &badToken);
    const QString text = error == NamePattern::Error::None ? tr("Example: %1").arg(exampleName())
                                                           : NamePattern::errorText(error, badToken);
    QLabel* label = ui->namePatternExample;
    label->setText(text);
    label->setToolTip(text);
    // A style sheet only reacts to a changed dynamic property after a re-polish; this runs only
    // when the invalid state flips, not on every keystroke.
    if (label->property("invalid").toBool() != (error != NamePattern::Error::None)) {
        label->setProperty("invalid", error != NamePattern::Error::None);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void OutputOptionsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // After the form's own texts are retranslated, the combo entries named in code and the
        // example text are translated again here.
        ui->retranslateUi(this);
        nameTiffCompressions();
        nameRenderingChoices();
        updateExample();
    }
    // Every event, including LanguageChange, is passed on so that the base class still handles it.
    QWidget::changeEvent(event);
}
