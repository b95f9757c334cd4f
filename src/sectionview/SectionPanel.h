#pragma once

#include "sectionview/SectionSummary.h"
#include "task/GivenPoint.h"
#include "task/ReadTask.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QComboBox;
class QShortcut;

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
// Beside the column it lists the construction's steps, draws the construction over the view up to
// the step chosen, and takes a textbook task ("K=AE L=BF:1:2 M=GH") into the fields.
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
    QPushButton* RevealButton() const { return reveal_; }
    // The step shown, in words large beside the view: its heading ("Zadanie", "Krok 3 z 8",
    // "Celý postup") and its sentence.
    QLabel* StepHeading() const { return stepHeading_; }
    QLabel* StepSentence() const { return stepSentence_; }
    QListWidget* StepList() const { return steps_; }
    QPushButton* FirstStepButton() const { return first_; }
    QPushButton* PreviousStepButton() const { return previous_; }
    QPushButton* NextStepButton() const { return next_; }
    QPushButton* WholeButton() const { return whole_; }
    QLineEdit* TaskLine() const { return task_; }
    QLabel* TaskMessage() const { return taskMessage_; }
    // What the window says of its cube when it is not the task's own edge.
    QLabel* TaskNote() const { return taskNote_; }
    // The view's choice: kSpatialView, today's perspective, or kWorksheetView.
    QComboBox* ViewChoice() const { return view_; }
    static constexpr int kSpatialView = 0;
    static constexpr int kWorksheetView = 1;

    // "Ako v zošite": the view draws the cube as the worksheet does. Leaving it puts the camera
    // where the perspective comes closest to that picture, ready to orbit.
    void ShowWorksheet(bool worksheet);

    // The problem the fields state now, with the task's names while the fields hold its points.
    section::Problem Problem() const;

    // How far the view shows the construction: 0 before its first step, the task's statement,
    // a step's number, and one past the last for the whole construction; 0 when there is none.
    // A new task starts at 0; the same task taken again, another view or zoom keep the step.
    std::size_t ShownSteps() const { return shown_; }
    void ShowSteps(std::size_t shown);

    // Whether the panel, the outline and the fill show the section: from the last step on, or
    // once "Ukáž výsledok" asks for it.
    bool ResultShown() const;
    void RevealResult();

    // Takes a task "K=AE L=BF:1:2 M=GH kocka=6" into the fields, on the task's edge or the
    // smallest even one with whole coordinates, the note under the line saying which; a
    // cuboid's ("teleso=kvader:6:4:3") on its own box; the Slovak sentence why not, with
    // nothing changed.
    std::optional<QString> TakeTask(const QString& text);

    // How a lesson at the board begins: the cube as the worksheet draws it, with the example
    // task written in the task line and taken, at its statement, and the focus in the task
    // line for the teacher's own task.
    void StartAtTheBoard();
    static constexpr const char* kExampleTask = "K=AB L=AD M=CG:2:1 kocka=6";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The strip with the task line and the construction's steps, in the window's client area.
    QWidget* CreateStepsPanel(QWidget& client);
    // Takes the task line's text, the message why not under it.
    void TakeTaskLine();
    // After a task, a new size of the cube takes its points with it, the fields rounding them.
    void FollowCubeSize();
    // PageUp and PageDown anywhere in the window, Up and Down in the list of steps, step
    // through the construction.
    bool StepByKey(QObject* watched, QEvent* event);
    // Whether a move with the left button held is still a tap on the worksheet's view, which
    // changes nothing, rather than a drag.
    bool WithinTap(int x, int y) const;
    void Update();
    void ShowConstruction();
    void Save();
    void MatchCameraToWorksheet();
    void AddShortcuts();
    void ToggleFullScreen();
    // Ctrl++ and Ctrl+−: the figure's marks `scale` times their size, from 1 to 3, the board's
    // text with them.
    void ScaleBoard(double scale);
    // The view takes the window's room in full screen, the right-hand column beside it; out of
    // it, everything goes back where it was.
    void Arrange();
    // The window's frame inside the screen's available area once the window manager frames it.
    void KeepFrameOnScreen();

    // A textbook task taken into the fields: its points on the cube of size cubeSize, the
    // values the fields hold and the size they hold them for, and the task's own edge as it
    // names it. Its names and places hold while the point fields keep the values.
    struct TakenTask {
        std::array<task::GivenPoint, 3> points;
        std::array<std::array<std::int32_t, 3>, 3> values;
        std::int32_t cubeSize;
        std::int32_t fieldsSize;
        std::string taskEdge;
        section::Origin origin; // of the task's coordinates
        // A cuboid's task keeps its own solid, which the cube's fields cannot hold.
        std::optional<task::TaskSolid> box;
    };

    // Takes a cuboid's task: the problem on its own box, the fields showing its points rounded
    // and the cube's size field, which has no say over a box, its longest edge.
    std::optional<QString> TakeBox(const task::Task& task);
    // The view's solid follows the problem's: the box with its own edges while a cuboid's task
    // is taken, the cube of the size field's edge again after it.
    void ShowSolid();

    TForm1& form_;
    QLabel* shape_ = nullptr;
    QLabel* vertices_ = nullptr;
    QLabel* area_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* reveal_ = nullptr;
    QWidget* strip_ = nullptr;
    QBoxLayout* ends_ = nullptr;
    QLabel* stepHeading_ = nullptr;
    QLabel* stepSentence_ = nullptr;
    SectionSummary summary_;
    QListWidget* steps_ = nullptr;
    QPushButton *first_ = nullptr, *previous_ = nullptr, *next_ = nullptr, *whole_ = nullptr;
    QLineEdit* task_ = nullptr;
    QLabel* taskMessage_ = nullptr;
    QLabel* taskNote_ = nullptr;
    answer::Answer answer_;
    figure::StepScene scene_; // what each step of answer_ shows
    std::size_t stepCount_ = 0;
    std::size_t shown_ = 0;
    bool revealed_ = false;
    int namesRow_ = -1; // the list's row naming the vertices, when nothing else does
    // The task whose steps are shown: another starts at its statement.
    std::optional<section::Problem> shownTask_;
    // Where the left button went down in the view, while it is held.
    std::optional<QPoint> pressedAt_;
    std::optional<TakenTask> taken_;
    QComboBox* view_ = nullptr;
    // The column's widgets where the plain window places them, taken when full screen begins.
    std::vector<std::pair<QWidget*, QRect>> column_;
    QSize clientSize_;
    QRect normalGeometry_;
    QSize fittedFrame_{0, 0}; // the window manager's frame the window was last fitted to
    QShortcut* escape_ = nullptr;
    bool boxShown_ = false; // whether the view shows a cuboid, not the fields' cube
};

} // namespace plandor
