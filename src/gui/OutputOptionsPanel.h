#pragma once

#include "ConversionJob.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui
{
class OutputOptionsPanel;
}

// Format, quality, smoothing, colour, size, image names, the page time limit and how pages are
// rendered (page area, annotations, renderer). Controls that only
// apply to some choices follow them (quality to JPG, transparency to colour PNG, the size fields to
// Size).
class OutputOptionsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit OutputOptionsPanel(QWidget* parent = nullptr);
    ~OutputOptionsPanel() override;

    // The run-wide options as the controls give them; options the panel has no control for pass
    // through from setOptions(). Transparency is on only where it applies (colour PNG); a resolution
    // being typed that is not yet acceptable gives the last acceptable one.
    ConversionOptions options() const;
    void setOptions(const ConversionOptions& options);
    QString formatExtension() const;
    // Transparency as chosen, also while it does not apply; kept for when it does again.
    bool transparencyChosen() const;

    // The first choice that cannot give images: a sentence saying which values apply, and the field
    // to correct. Empty text when every choice is fine.
    struct Problem
    {
        QString text;
        QWidget* field = nullptr;
    };
    Problem firstProblem() const;

    // What the name example shows: the first image of the list (its PDF's name without extension and
    // its first page), or a sample name when the list is empty.
    void setExampleSource(const QString& baseName, int page);
    // Puts the keyboard in the name pattern (a run refused for its names).
    void focusNamePattern();
    // The example name as the pattern gives it; empty when the pattern cannot name images.
    QString exampleName() const;

signals:
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateDependentControls();
    void updateExample();

    // Only colour PNG images carry transparency: gray ones have no alpha channel.
    bool transparencyApplies() const;
    // 1-bit as chosen, where the format has it (not JPG).
    bool monoApplies() const;
    // Whether each PDF gives one multi-page TIFF.
    bool multipageTiff() const;
    // Fills the TIFF compression choices (again in the language shown).
    void nameTiffCompressions();
    // Fills the page area, annotation and renderer choices (again in the language shown); each entry
    // carries the choice's name as the command line and config.ini spell it.
    void nameRenderingChoices();

    std::unique_ptr<Ui::OutputOptionsPanel> ui;
    ConversionOptions m_kept;
    int m_lastAcceptedDpi = 300;
    QString m_exampleBase;
    int m_examplePage = 1;
};
