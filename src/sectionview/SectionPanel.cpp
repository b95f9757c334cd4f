#include "sectionview/SectionPanel.h"

#include "feedback/ErrorBox.h"
#include "figure/WriteFigure.h"
#include "render/GLSceneViewer.h"
#include "ui/FormLayout.h"
#include "ui/TCreditLink.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plandor {

namespace {

// Between the zoom field and the credit link, as wide as the column's widest label, the zoom
// field's.
constexpr StoredField kZoomField = kFields.back();
constexpr StoredLabel kZoomLabel = kLabels.back();
constexpr int kPanelTop = kZoomField.top + kFieldHeight + 10;
constexpr int kPanelLeft = kZoomLabel.left;
constexpr int kPanelWidth = kZoomLabel.width;
constexpr int kPanelBottom = kCreditLabel.top - 6;

SaveChoice AskInHome(QWidget* parent) {
    return AskFigurePath(parent, QDir::home().filePath(QStringLiteral("rez.pdf")));
}

// Lets a line break inside a word too wide for `width`, an exact value of many digits, which
// word wrap alone would leave cut off at the panel's edge.
QString BreakableText(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (metrics.horizontalAdvance(word) <= width)
            continue;
        QString broken;
        for (const QChar c : std::as_const(word)) {
            if (!broken.isEmpty() && !c.isLowSurrogate())
                broken += QChar(0x200B); // zero width space
            broken += c;
        }
        word = broken;
    }
    return words.join(QLatin1Char(' '));
}

QLabel* AddLine(QVBoxLayout& layout, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    layout.addWidget(label);
    return label;
}

// `width` is the panel's: the lines span it, and it is known before the layout first runs.
void SetLine(QLabel& label, const QString& text, int width) {
    label.setText(BreakableText(text, label.fontMetrics(), width));
    label.setAccessibleName(text);
    label.setVisible(!text.isEmpty());
}

} // namespace

SaveChoice AskFigurePath(QWidget* parent, const QString& suggestedPath) {
    const QFileInfo suggested(suggestedPath);
    QFileDialog dialog(parent, QStringLiteral("Uložiť obrázok rezu"), suggested.absolutePath());
    // Qt's own dialog adds the default suffix before it asks whether to replace a file; a
    // native one asks about the bare name and gets the suffix only afterwards.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(FigureNameFilters());
    dialog.selectFile(suggested.fileName());
    const auto followType = [&dialog](const QString& nameFilter) {
        dialog.setDefaultSuffix(FigureSuffix(nameFilter));
    };
    followType(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

SectionPanel::SectionPanel(TForm1& form)
    : QWidget(form.Label16->parentWidget()), AskSavePath(AskInHome), form_(form) {
    setObjectName(QStringLiteral("SectionPanel"));
    setAccessibleName(QStringLiteral("Rez kocky"));
    setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelBottom - kPanelTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    shape_ = AddLine(*layout, this);
    vertices_ = AddLine(*layout, this);
    area_ = AddLine(*layout, this);
    // Two lines: the column is narrower than the caption.
    save_ = new QPushButton(QStringLiteral("Uložiť\nobrázok…"), this);
    save_->setAccessibleName(QStringLiteral("Uložiť obrázok…"));
    layout->addWidget(save_);
    layout->addStretch();
    connect(save_, &QPushButton::clicked, this, [this] { RunHandler([this] { Save(); }); });
    connect(&form_, &TForm1::SectionInputChanged, this, &SectionPanel::Update);
    Update();
    show();
}

section::Problem SectionPanel::Problem() const {
    section::Problem problem;
    const auto values = form_.PointValues();
    for (size_t point = 0; point < 3; ++point)
        problem.points[point] = {values[point][0], values[point][1], values[point][2]};
    problem.cubeSize = form_.SpinEdit11->Value();
    return problem;
}

void SectionPanel::Update() {
    const answer::Answer answer = answer::SolveSection(Problem());
    const SectionSummary summary = Summarize(answer);
    const int width = contentsRect().width();
    SetLine(*shape_, summary.shape, width);
    SetLine(*vertices_, summary.vertices, width);
    SetLine(*area_, summary.area, width);
    form_.GLSceneViewer1->SetOverlay(SectionOverlay(answer));
    // As plandor-rez, no figure without a plane; the tooltip says why.
    const bool plane = answer.kind != section::SectionKind::NoPlane;
    save_->setEnabled(plane);
    save_->setToolTip(plane ? QString() : QString::fromStdString(answer.message));
}

void SectionPanel::Save() {
    const SaveChoice chosen = AskSavePath(window());
    if (chosen.path.isEmpty())
        return;
    const FigureTarget target = ChooseFigureTarget(chosen.path, chosen.nameFilter);
    if (!target.error.isEmpty()) {
        ShowErrorBox(target.error);
        return;
    }
    const auto error =
        figure::WriteFigure(answer::SolveSection(Problem()), {.solution = true}, target.format,
                            QFile::encodeName(target.path).toStdString());
    if (error)
        ShowErrorBox(QString::fromStdString(*error));
}

} // namespace plandor
