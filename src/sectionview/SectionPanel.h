#pragma once

#include "sectionview/SectionSummary.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace plandor {

class TForm1;

// What the save dialog gives: the path, empty when the user cancels, and the name filter of
// the file type chosen.
struct SaveChoice {
    QString path;
    QString nameFilter;
};

// The save dialog for a figure, opening on `suggestedPath`. A bare name gets the extension of
// the type chosen, and the dialog asks before it replaces a file, under the name it returns.
SaveChoice AskFigurePath(QWidget* parent, const QString& suggestedPath);

// The section mode of the main window: a panel in the free part of the right-hand column
// naming the exact section of the fields' plane, its outline over the 3D view, and a button
// that saves the worksheet figure. It follows every change of a point or of the cube's size.
class SectionPanel : public QWidget {
    Q_OBJECT
public:
    explicit SectionPanel(TForm1& form);

    // The save dialog. Tests put their own choice here instead of a modal dialog.
    std::function<SaveChoice(QWidget* parent)> AskSavePath;

    QLabel* ShapeLabel() const { return shape_; }
    QLabel* VerticesLabel() const { return vertices_; }
    QLabel* AreaLabel() const { return area_; }
    QPushButton* SaveButton() const { return save_; }

    // The problem the fields state now.
    section::Problem Problem() const;

private:
    void Update();
    void Save();

    TForm1& form_;
    QLabel* shape_ = nullptr;
    QLabel* vertices_ = nullptr;
    QLabel* area_ = nullptr;
    QPushButton* save_ = nullptr;
};

} // namespace plandor
