#include "sectionview/SectionPanel.h"

#include "feedback/ErrorBox.h"
#include "render/GLSceneViewer.h"
#include "ui/FormLayout.h"
#include "ui/TCreditLink.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plandor {

namespace {

// Between the zoom field and the credit link, as wide as the column.
constexpr int kPanelTop = 544;
constexpr int kPanelLeft = 992;
constexpr int kPanelWidth = 84;
constexpr int kPanelBottom = 690;

QString AskWithDialog(QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("Uložiť obrázok rezu"),
        QDir::home().filePath(QStringLiteral("rez.pdf")),
        QStringLiteral("Obrázok PDF (*.pdf);;Obrázok SVG (*.svg);;Obrázok PNG (*.png);;"
                       "TikZ pre LaTeX (*.tex)"));
}

QLabel* AddLine(QVBoxLayout& layout, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::NoFocus);
    layout.addWidget(label);
    return label;
}

void SetLine(QLabel& label, const QString& text) {
    label.setText(text);
    label.setAccessibleName(text);
    label.setVisible(!text.isEmpty());
}

} // namespace

SectionPanel::SectionPanel(TForm1& form)
    : QWidget(form.Label16->parentWidget()), AskSavePath(AskWithDialog), form_(form) {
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
    form_.OnSectionInputChange = [this] { Update(); };
    Update();
    show();
}

SectionInput SectionPanel::Input() const {
    const auto& fields = form_.Fields();
    SectionInput input;
    for (size_t point = 0; point < 3; ++point)
        input.points[point] = {fields[point * 3]->Value(), fields[point * 3 + 1]->Value(),
                               fields[point * 3 + 2]->Value()};
    input.cubeSize = form_.SpinEdit11->Value();
    return input;
}

void SectionPanel::Update() {
    const SectionInput input = Input();
    const section::Section section = section::ComputeSection(input.points, input.cubeSize);
    const SectionSummary summary = Summarize(section);
    SetLine(*shape_, summary.shape);
    SetLine(*vertices_, summary.vertices);
    SetLine(*area_, summary.area);
    form_.GLSceneViewer1->SetOverlay(SectionOverlay(section, input.cubeSize));
}

void SectionPanel::Save() {
    const QString chosen = AskSavePath(window());
    if (chosen.isEmpty())
        return;
    const FigureTarget target = ChooseFigureTarget(chosen);
    if (!target.error.isEmpty()) {
        ShowErrorBox(target.error);
        return;
    }
    const SectionInput input = Input();
    figure::FigureRequest request;
    request.points = input.points;
    request.cubeSize = input.cubeSize;
    request.solution = true;
    const std::string error =
        figure::WriteFigure(section::ComputeSection(input.points, input.cubeSize), request,
                            target.format, target.path.toStdString());
    if (!error.empty())
        ShowErrorBox(QString::fromStdString(error));
}

} // namespace plandor
