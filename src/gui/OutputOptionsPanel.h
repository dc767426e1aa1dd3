#pragma once

#include "NamePattern.h"

#include <QString>
#include <QWidget>
#include <memory>

namespace Ui
{
class OutputOptionsPanel;
}

// The run-wide output choices the panel shows and edits.
struct OutputOptions
{
    QString format = QStringLiteral("jpg"); // "jpg", "bmp", "png" or "tif"
    int quality = 80;                       // JPG only
    int dpi = 300;
    bool antialias = true;
    bool grayscale = false;
    bool transparentBackground = false; // as chosen; see transparencyApplies()
    bool sizeInPixels = false;          // fit into widthPx x heightPx rather than render at dpi
    int widthPx = 0;                    // 0: not bounded
    int heightPx = 0;
    QString namePattern = NamePattern::kDefault;
    int pageTimeoutSeconds = 0; // 0: no limit

    // Only colour PNG images carry transparency: gray ones have no alpha channel.
    bool transparencyApplies() const
    {
        return format == QLatin1String("png") && !grayscale;
    }
};

// Format, quality, smoothing, colour, size, image names and the page time limit. Controls that only
// apply to some choices follow them (quality to JPG, transparency to colour PNG, the size fields to
// Size).
class OutputOptionsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit OutputOptionsPanel(QWidget* parent = nullptr);
    ~OutputOptionsPanel() override;

    // The choices as they stand, also those that do not apply now (transparency in gray). A
    // resolution being typed that is not yet acceptable gives the last acceptable one.
    OutputOptions options() const;
    void setOptions(const OutputOptions& options);
    QString formatExtension() const;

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
    // The example name as the pattern gives it; empty when the pattern cannot name images.
    QString exampleName() const;

signals:
    void changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateDependentControls();
    void updateExample();

    std::unique_ptr<Ui::OutputOptionsPanel> ui;
    int m_lastAcceptedDpi = 300;
    QString m_exampleBase;
    int m_examplePage = 1;
};
