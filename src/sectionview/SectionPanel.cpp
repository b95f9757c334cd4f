#include "sectionview/SectionPanel.h"

#include "answer/ConstructionText.h"
#include "feedback/ErrorBox.h"
#include "figure/WriteFigure.h"
#include "figuremodel/SolutionText.h"
#include "render/GLSceneViewer.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLLightSource.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"
#include "section/Geometry.h"
#include "section/Radical.h"
#include "task/ReadPlace.h"
#include "task/ReadTask.h"
#include "ui/FormLayout.h"
#include "ui/ScreenFit.h"
#include "ui/TCreditLink.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"
#include "words/Words.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <variant>

#include <cmath>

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
// The strip right of the column of fields with the task and the construction's steps: the
// window grows sideways by it, to 1278 pixels, and keeps the plain window's height, so that it
// fits a screen of 1280 × 800 or 1366 × 768 as a projector's often is.
constexpr int kStepsWidth = 190;
constexpr int kStepsMargin = 6;
constexpr int kTaskWidth = kStepsWidth - 2 * kStepsMargin;

// On a screen narrower than the window the view gives way down to this width.
constexpr int kNarrowestView = 600;

// Ctrl++ and Ctrl+− change the overlay's size by this much.
constexpr double kScaleStep = 0.5;
// The step shown, in the strip, this many times the window's text.
constexpr double kHeadingSize = 1.3;
constexpr double kSentenceSize = 1.2;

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

// The window's font is sized in pixels, another may be in points.
QFont Enlarged(QFont font, double factor) {
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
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

QPushButton* AddButton(QHBoxLayout& layout, QWidget* parent, const QString& text,
                       const QString& accessibleName) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    layout.addWidget(button);
    return button;
}

std::array<task::GivenPoint, 3> Scaled(std::array<task::GivenPoint, 3> points,
                                       const section::Rational& factor) {
    for (task::GivenPoint& point : points)
        point.place = task::ScaledPlace(point.place, factor);
    return points;
}

// The whole number nearest to q, halves up, within the fields' range.
std::int32_t Nearest(const section::Rational& q) {
    const section::Integer twice = 2 * exact::Numerator(q) + exact::Denominator(q);
    const section::Integer below = 2 * exact::Denominator(q);
    // Division rounds towards zero; a floor is wanted.
    section::Integer floor = twice / below;
    if (twice < 0 && floor * below != twice)
        floor -= 1;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(exact::ToInt64(floor < kMin   ? section::Integer(kMin)
                                                    : floor > kMax ? kMax
                                                                   : floor));
}

// The whole numbers nearest to the points' coordinates, as the fields hold them, and whether
// any of them is not the coordinate itself.
struct FieldValues {
    std::array<std::array<std::int32_t, 3>, 3> values{};
    bool rounded = false;
};

FieldValues Rounded(const std::array<section::Point, 3>& points) {
    FieldValues fields;
    for (size_t i = 0; i < points.size(); ++i) {
        const section::Point& p = points[i];
        const std::array<const section::Rational*, 3> coordinates{&p.x, &p.y, &p.z};
        for (size_t axis = 0; axis < 3; ++axis) {
            fields.values[i][axis] = Nearest(*coordinates[axis]);
            fields.rounded =
                fields.rounded || section::Rational(fields.values[i][axis]) != *coordinates[axis];
        }
    }
    return fields;
}

// The task on the window's cube: its edge, the fields' values, and the points on it.
struct WindowTask {
    std::int32_t size;
    std::array<std::array<std::int32_t, 3>, 3> values;
    std::array<task::GivenPoint, 3> points;
};

// Coordinates are read at the task's edge (4, as plandor-rez's, when it names none), places
// on any. The window keeps the task's edge when every point is whole on it, and takes the
// smallest even edge, 4 where that suffices, on which they are otherwise: the same figure to
// scale. None when no edge within the fields' range has them whole.
std::optional<WindowTask> WholeTask(const task::Task& task) {
    const bool named = task.edge && task.edge->letter.empty();
    const section::Rational edge = task.edge ? task.edge->length : section::Rational(4);
    std::array<section::Point, 3> unit;
    const auto unitCube = section::SharedCube(1);
    for (size_t i = 0; i < unit.size(); ++i)
        unit[i] = task::PositionOf(task::ScaledPlace(task.points[i].place, 1 / edge), *unitCube,
                                   task.origin.value_or(section::Origin::Centre));
    section::Integer least = 2;
    for (const section::Point& p : unit)
        for (const section::Rational* c : {&p.x, &p.y, &p.z})
            least = exact::Lcm(least, exact::Denominator(*c));
    section::Integer size = least < 4 ? section::Integer(4) : least;
    // An edge on which every point is whole is a multiple of the least one.
    if (named && exact::Denominator(edge) == 1 && exact::Divides(least, exact::Numerator(edge)))
        size = exact::Numerator(edge);
    if (size > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    WindowTask whole{static_cast<std::int32_t>(exact::ToInt64(size)),
                     {},
                     Scaled(task.points, section::Rational(size) / edge)};
    for (size_t i = 0; i < unit.size(); ++i) {
        const std::array<const section::Rational*, 3> coordinates{&unit[i].x, &unit[i].y,
                                                                  &unit[i].z};
        for (size_t axis = 0; axis < 3; ++axis) {
            const section::Rational c = section::Rational(size) * *coordinates[axis];
            if (c < std::numeric_limits<std::int32_t>::min() ||
                c > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            whole.values[i][axis] = Nearest(c);
        }
    }
    return whole;
}

// What the window says of its cube: nothing while it is the task's own, else that lengths
// and the area are for the window's edge, and that the fields round what they cannot hold.
QString CubeNote(std::int32_t size, const std::string& taskEdge, bool rounded) {
    const QString edge = QString::number(size);
    if (rounded)
        return QStringLiteral("Body sú na svojich miestach na kocke s hranou %1; polia ukazujú "
                              "ich súradnice zaokrúhlené.")
            .arg(edge);
    if (edge.toStdString() == taskEdge)
        return {};
    return QStringLiteral(
               "Kocka v okne má hranu %1, úloha hranu %2: dĺžky a obsah sú pre hranu %1.")
        .arg(edge, QString::fromStdString(taskEdge));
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
    // Tight: the choice of view shares the short column with up to four lines of a long area.
    layout->setSpacing(2);
    // In the place of the answer's lines, until they show.
    reveal_ = new QPushButton(QStringLiteral("Ukáž výsledok"), this);
    reveal_->setAccessibleName(QStringLiteral("Ukáž výsledok"));
    layout->addWidget(reveal_);
    shape_ = AddLine(*layout, this);
    vertices_ = AddLine(*layout, this);
    area_ = AddLine(*layout, this);
    // Two lines: the column is narrower than the caption.
    save_ = new QPushButton(QStringLiteral("Uložiť\nobrázok…"), this);
    save_->setAccessibleName(QStringLiteral("Uložiť obrázok…"));
    layout->addWidget(save_);
    // One line for the choice: the column is short, and a long exact area needs its lines.
    view_ = new QComboBox(this);
    view_->addItem(QStringLiteral("Priestorový"));
    view_->addItem(QStringLiteral("Ako v zošite"));
    view_->setAccessibleName(QStringLiteral("Pohľad"));
    view_->setToolTip(QStringLiteral("Pohľad na kocku: v perspektíve, ťahaním myšou sa otáča, "
                                     "alebo tak, ako ju kreslí zošit"));
    layout->addWidget(view_);
    layout->addStretch();
    connect(save_, &QPushButton::clicked, this, [this] { RunHandler([this] { Save(); }); });
    connect(reveal_, &QPushButton::clicked, this, &SectionPanel::RevealResult);
    connect(view_, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowWorksheet(index == kWorksheetView); });
    connect(&form_, &TForm1::SectionInputChanged, this, &SectionPanel::Update);

    // The window grows by the strip, so the view keeps its size, and moves left on a small
    // screen. In the client area, the strip moves with the column in full screen.
    QWidget* client = form_.ScrollArea()->widget();
    QWidget* strip = CreateStepsPanel(*client);
    strip->setGeometry(client->width(), 0, kStepsWidth, client->height());
    client->setFixedSize(client->size() + QSize(kStepsWidth, 0));
    const QRect grown(form_.pos(), form_.size() + QSize(kStepsWidth, 0));
    const QScreen* screen = form_.screen();
    const QRect placed =
        FitOnScreen(grown, screen != nullptr ? screen->availableGeometry() : QRect());
    form_.move(placed.topLeft());
    form_.resize(placed.size());
    // A presenter's remote sends PageUp and PageDown: they step wherever the focus is.
    qApp->installEventFilter(this);
    // A drag over the worksheet's picture turns it into the space it stands for.
    TGLSceneViewer& view = *form_.GLSceneViewer1;
    view.OnMouseMove = [this, orbit = std::move(view.OnMouseMove)](Qt::MouseButtons buttons,
                                                                   Qt::KeyboardModifiers modifiers,
                                                                   int x, int y) {
        if ((buttons & Qt::LeftButton) && view_->currentIndex() == kWorksheetView) {
            if (WithinTap(x, y))
                return;
            view_->setCurrentIndex(kSpatialView);
            // The orbit starts here, from the worksheet's direction.
            buttons &= ~Qt::LeftButton;
        }
        if (orbit)
            orbit(buttons, modifiers, x, y);
    };
    // "Priblíženie", and so the wheel, zooms the worksheet's picture as it does the camera.
    TSpinEdit& zoom = *form_.SpinEdit12;
    zoom.OnChange = [this, change = std::move(zoom.OnChange)](TSpinEdit& field) {
        if (change)
            change(field);
        if (form_.GLSceneViewer1->ShowsWorksheet())
            ShowConstruction();
    };
    AddShortcuts();
    Update();
    show();
}

QWidget* SectionPanel::CreateStepsPanel(QWidget& client) {
    auto* panel = new QWidget(&client);
    strip_ = panel;
    panel->setObjectName(QStringLiteral("ConstructionPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(kStepsMargin, kStepsMargin, kStepsMargin, kStepsMargin);
    layout->setSpacing(4);

    auto* taskLabel = new QLabel(QStringLiteral("Úloha:"), panel);
    task_ = new QLineEdit(panel);
    task_->setAccessibleName(QStringLiteral("Úloha"));
    task_->setPlaceholderText(QStringLiteral("K=AE L=BF:1:2 M=GH"));
    taskLabel->setBuddy(task_);
    taskMessage_ = new QLabel(panel);
    taskMessage_->setWordWrap(true);
    taskMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    taskMessage_->hide();
    // Under the line, what the window says of its cube when it is not the task's own.
    taskNote_ = new QLabel(panel);
    taskNote_->setWordWrap(true);
    taskNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    taskNote_->hide();
    // Two rows, the strip being narrow: the steps, and the ends.
    auto* steps = new QHBoxLayout;
    previous_ =
        AddButton(*steps, panel, QStringLiteral("◀"), QStringLiteral("Predchádzajúci krok"));
    next_ = AddButton(*steps, panel, QStringLiteral("▶"), QStringLiteral("Nasledujúci krok"));
    auto* ends = new QHBoxLayout;
    ends_ = ends;
    first_ = AddButton(*ends, panel, QStringLiteral("Od začiatku"), QStringLiteral("Od začiatku"));
    whole_ = AddButton(*ends, panel, QStringLiteral("Celý postup"), QStringLiteral("Celý postup"));
    layout->addWidget(taskLabel);
    layout->addWidget(task_);
    layout->addWidget(taskMessage_);
    layout->addWidget(taskNote_);
    layout->addSpacing(4);
    layout->addLayout(steps);
    layout->addLayout(ends);
    layout->addSpacing(4);
    // The step shown, large enough to read from the class.
    stepHeading_ = new QLabel(panel);
    QFont headingFont = Enlarged(stepHeading_->font(), kHeadingSize);
    headingFont.setBold(true);
    stepHeading_->setFont(headingFont);
    stepSentence_ = new QLabel(panel);
    stepSentence_->setWordWrap(true);
    stepSentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stepSentence_->setFont(Enlarged(stepSentence_->font(), kSentenceSize));
    layout->addWidget(stepHeading_);
    layout->addWidget(stepSentence_);
    layout->addSpacing(4);

    auto* heading =
        new QLabel(QString::fromStdString(words::Slovak().ConstructionHeading()), panel);
    steps_ = new QListWidget(panel);
    steps_->setAccessibleName(
        QString::fromStdString(words::Slovak().ConstructionHeading()).chopped(1));
    steps_->setWordWrap(true);
    steps_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    steps_->setSelectionMode(QAbstractItemView::SingleSelection);
    heading->setBuddy(steps_);
    layout->addWidget(heading);
    layout->addWidget(steps_, 1);

    connect(first_, &QPushButton::clicked, this, [this] {
        revealed_ = false;
        ShowSteps(0);
    });
    connect(previous_, &QPushButton::clicked, this,
            [this] { ShowSteps(shown_ > 0 ? shown_ - 1 : 0); });
    connect(next_, &QPushButton::clicked, this, [this] { ShowSteps(shown_ + 1); });
    // Without steps, the whole construction is its result.
    connect(whole_, &QPushButton::clicked, this, [this] {
        revealed_ = revealed_ || stepCount_ == 0;
        ShowSteps(stepCount_ + 1);
    });
    // A step's line clicked shows the construction up to it; the conclusion, all of it.
    connect(steps_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ShowSteps(static_cast<size_t>(steps_->row(item)) + 1);
    });
    connect(task_, &QLineEdit::returnPressed, this, &SectionPanel::TakeTaskLine);
    return panel;
}

void SectionPanel::TakeTaskLine() {
    const std::optional<QString> error = TakeTask(task_->text());
    SetLine(*taskMessage_, error.value_or(QString()), kTaskWidth);
    // The wrong part selected, to be typed over.
    const std::string line = task_->text().toStdString();
    const task::Reading<task::Task> read = task::ReadTask(line);
    if (const auto span = task::SpanIn(line, read.ErrorPart())) {
        const auto units = [&](std::size_t from, std::size_t bytes) {
            return static_cast<int>(QString::fromUtf8(line.substr(from, bytes)).size());
        };
        task_->setSelection(units(0, span->offset), units(span->offset, span->length));
    }
}

void SectionPanel::StartAtTheBoard() {
    ShowWorksheet(true);
    task_->setText(QString::fromUtf8(kExampleTask));
    TakeTaskLine();
    task_->setFocus();
}

bool SectionPanel::StepByKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // In the list its rows are the steps: the arrows step the picture with them.
    if (watched == steps_ && plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        ShowSteps(key->key() == Qt::Key_Down ? shown_ + 1 : shown_ - std::min<size_t>(shown_, 1));
        return true;
    }
    const bool forward = key->key() == Qt::Key_PageDown;
    if ((!forward && key->key() != Qt::Key_PageUp) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    bool ours = false;
    if (const auto* widget = qobject_cast<QWidget*>(watched))
        ours = widget->window() == &form_;
    else if (const auto* window = qobject_cast<QWindow*>(watched))
        ours = window == form_.windowHandle() || window == form_.GLSceneViewer1;
    if (!ours)
        return false;
    ShowSteps(forward ? shown_ + 1 : shown_ - std::min<size_t>(shown_, 1));
    return true;
}

std::optional<QString> SectionPanel::TakeTask(const QString& text) {
    const std::string line = text.toStdString();
    const task::Reading<task::Task> read = task::ReadTask(line);
    if (const task::ReadError* error = read.Error())
        return QString::fromStdString(words::Slovak().Error(*error));
    task::Task task = *read.Value();
    // The fields hold a cube: "teleso=kocka:6" is its edge, a cuboid keeps its own.
    if (task.solid && task.solid->kind != solid::SolidKind::Cube)
        return TakeBox(task);
    if (task.solid)
        task.edge = task.solid->edges[0];
    if (task.edge && task.edge->length <= 0)
        return QStringLiteral("Úlohu nemožno zadať do polí: hrana kocky musí byť kladná.");
    const auto whole = WholeTask(task);
    if (!whole)
        return QStringLiteral("Úlohu nemožno zadať do polí: body by na žiadnej kocke nemali celé "
                              "súradnice v rozsahu polí.");
    {
        // One change for the panel, after every field holds the task.
        const QSignalBlocker quiet(&form_);
        for (size_t i = 0; i < 3; ++i)
            for (size_t axis = 0; axis < 3; ++axis)
                form_.Fields()[i * 3 + axis]->SetValue(whole->values[i][axis]);
        form_.SpinEdit11->SetValue(whole->size);
    }
    const std::string taskEdge = !task.edge ? std::string("4")
                                 : task.edge->letter.empty()
                                     ? section::FormatRational(task.edge->length)
                                     : task.edge->letter;
    taken_.emplace(TakenTask{whole->points, whole->values, whole->size, whole->size, taskEdge,
                             task.origin.value_or(section::Origin::Centre), std::nullopt});
    SetLine(*taskNote_, CubeNote(whole->size, taskEdge, false), kTaskWidth);
    Update();
    return std::nullopt;
}

std::optional<QString> SectionPanel::TakeBox(const task::Task& task) {
    section::Problem problem;
    task::SetSolid(problem, *task.solid);
    problem.origin = task.origin.value_or(section::Origin::Centre);
    task::SetGivenPoints(problem, task.points);
    const section::Rational longest = std::ranges::max(problem.solid->size);
    // The size field shows the longest edge, rounded up to a whole number.
    std::int32_t size = std::max(Nearest(longest), 1);
    if (section::Rational(size) < longest && size < std::numeric_limits<std::int32_t>::max())
        ++size;
    const auto [values, rounded] = Rounded(problem.points);
    {
        // One change for the panel, after every field holds the task.
        const QSignalBlocker quiet(&form_);
        for (size_t i = 0; i < 3; ++i)
            for (size_t axis = 0; axis < 3; ++axis)
                form_.Fields()[i * 3 + axis]->SetValue(values[i][axis]);
        form_.SpinEdit11->SetValue(size);
    }
    taken_.emplace(TakenTask{task.points, values, size, form_.SpinEdit11->Value(), std::string(),
                             problem.origin, task.solid});
    QStringList edges;
    for (const section::Rational& edge : problem.solid->size)
        edges << QString::fromStdString(section::FormatRational(edge, problem.edgeName));
    QString note = QStringLiteral("Kváder s hranami %1, %2 a %3: veľkosť kocky preň neplatí.")
                       .arg(edges[0], edges[1], edges[2]);
    if (rounded)
        note += QStringLiteral(" Polia ukazujú súradnice bodov zaokrúhlené.");
    SetLine(*taskNote_, note, kTaskWidth);
    Update();
    return std::nullopt;
}

void SectionPanel::ShowSolid() {
    const bool box = taken_ && taken_->box;
    if (!box && !boxShown_)
        return;
    boxShown_ = box;
    TSpinEdit& sizeField = *form_.SpinEdit11;
    sizeField.setEnabled(!box);
    sizeField.setToolTip(box ? QStringLiteral("Kváder má vlastné hrany; veľkosť kocky platí, "
                                              "keď je v okne kocka.")
                             : QString());
    // The solid's frame is the view's: x along AB, y along AE, z along AD.
    const section::Problem problem = Problem();
    const auto& size = problem.solid->size;
    const auto edge = static_cast<float>(sizeField.Value());
    std::array<float, 3> scale{edge, edge, edge};
    if (box)
        scale = {static_cast<float>(exact::ToDouble(size[0])),
                 static_cast<float>(exact::ToDouble(size[2])),
                 static_cast<float>(exact::ToDouble(size[1]))};
    // The markers and the plane stand where the task puts the points, not where the fields
    // round them; back on the cube, where the fields hold them.
    const auto values = form_.PointValues();
    const std::array<TGLSphere*, 3> markers{form_.GLSphere1, form_.GLSphere2, form_.GLSphere3};
    for (size_t i = 0; i < 3; ++i) {
        const section::Point& p = problem.points[i];
        const std::array<const section::Rational*, 3> exact{&p.x, &p.y, &p.z};
        for (int axis = 0; axis < 3; ++axis) {
            const auto at = static_cast<size_t>(axis);
            const float value = box ? static_cast<float>(exact::ToDouble(*exact[at]))
                                    : static_cast<float>(values[i][at]);
            markers[i]->SetPosition(axis, value);
            form_.GLPolygon1->SetNode(static_cast<int>(i), axis, value);
        }
    }
    form_.SpinEdit10Change(*form_.SpinEdit10);
    for (TGLCube* cube : {form_.GLCube1, form_.GLCube2})
        for (int c = 0; c < 3; ++c)
            cube->SetScale(c, scale[static_cast<size_t>(c)]);
}

void SectionPanel::FollowCubeSize() {
    const std::int32_t size = form_.SpinEdit11->Value();
    if (!taken_ || form_.PointValues() != taken_->values || size == taken_->fieldsSize)
        return;
    // The points stay where the task puts them on the cube, grown or shrunk with it; the
    // fields hold the nearest whole numbers.
    const auto [values, rounded] = Rounded(Problem().points);
    {
        const QSignalBlocker quiet(&form_);
        for (size_t i = 0; i < 3; ++i)
            for (size_t axis = 0; axis < 3; ++axis)
                form_.Fields()[i * 3 + axis]->SetValue(values[i][axis]);
    }
    taken_->values = values;
    taken_->fieldsSize = size;
    SetLine(*taskNote_, CubeNote(size, taken_->taskEdge, rounded), kTaskWidth);
}

void SectionPanel::ShowWorksheet(bool worksheet) {
    const int index = worksheet ? kWorksheetView : kSpatialView;
    if (view_->currentIndex() != index) {
        view_->setCurrentIndex(index);
        return; // the choice's signal comes back here
    }
    if (worksheet == form_.GLSceneViewer1->ShowsWorksheet())
        return;
    if (!worksheet)
        MatchCameraToWorksheet();
    Update();
}

void SectionPanel::MatchCameraToWorksheet() {
    // No perspective shows the front face in true shape with the depth slanting, but one that
    // looks along the worksheet's direction of projection sees the same faces and hides the
    // same edges. The camera keeps its distance.
    TGLCamera& camera = *form_.GLCamera1;
    const Vec3f target = camera.TargetPoint();
    const float distance = Length(camera.Position().xyz() - target);
    const auto k = static_cast<float>(kWorksheetDepthShift);
    const Vec3f along = Vec3f{k, k, 1} * (1.0F / Length(Vec3f{k, k, 1}));
    const Vec3f eye = target + along * distance;
    camera.SetUp({0, 1, 0, 0});
    camera.SetPosition({eye.x, eye.y, eye.z, 1});
    for (int c = 0; c < 3; ++c)
        form_.GLLightSource1->SetPosition(c, eye[c]);
}

void SectionPanel::AddShortcuts() {
    TGLSceneViewer& view = *form_.GLSceneViewer1;
    const auto add = [this](const QKeySequence& keys, const std::function<void()>& action) {
        auto* shortcut = new QShortcut(keys, &form_);
        connect(shortcut, &QShortcut::activated, this, [action] { RunHandler(action); });
        return shortcut;
    };
    add(QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
    // Only in full screen: elsewhere Esc is the fields' and the dialogs' own.
    escape_ = add(QKeySequence(Qt::Key_Escape), [this] { ToggleFullScreen(); });
    escape_->setEnabled(false);
    const auto grow = [this, &view] { ScaleBoard(view.OverlayScale() + kScaleStep); };
    const auto shrink = [this, &view] { ScaleBoard(view.OverlayScale() - kScaleStep); };
    add(QKeySequence::ZoomIn, grow);
    // Ctrl+= is Ctrl++ without Shift on most keyboards.
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), grow);
    add(QKeySequence::ZoomOut, shrink);
}

void SectionPanel::ScaleBoard(double scale) {
    TGLSceneViewer& view = *form_.GLSceneViewer1;
    view.SetOverlayScale(scale);
    // The strip's text grows by half as much as the figure's marks: the strip keeps its width,
    // and a word of the longest step must still fit a line. The column's panel, narrower than
    // its longest word, keeps the window's size.
    const double text = 1 + (view.OverlayScale() - 1) / 2;
    const QFont base = form_.font();
    strip_->setFont(Enlarged(base, text));
    // Larger, the ends' two buttons stand one above the other, each with its whole caption.
    ends_->setDirection(text > 1 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QFont heading = Enlarged(base, kHeadingSize * text);
    heading.setBold(true);
    stepHeading_->setFont(heading);
    stepSentence_->setFont(Enlarged(base, kSentenceSize * text));
    // The lines wrap anew at the new size.
    ShowConstruction();
}

void SectionPanel::ToggleFullScreen() {
    // A window manager sizes a full screen window itself; without one, or with one that does
    // not, the window sizes itself, and goes back where it was after.
    escape_->setEnabled(!form_.isFullScreen());
    if (form_.isFullScreen()) {
        form_.showNormal();
        form_.setGeometry(normalGeometry_);
    } else {
        normalGeometry_ = form_.geometry();
        form_.setGeometry(form_.screen()->geometry());
        form_.showFullScreen();
    }
}

bool SectionPanel::WithinTap(int x, int y) const {
    return pressedAt_ && (QPoint(x, y) - *pressedAt_).manhattanLength() <
                             QGuiApplication::styleHints()->startDragDistance();
}

bool SectionPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only a press or a release is a mouse event; the view gets every other kind too.
    const bool pressed = event->type() == QEvent::MouseButtonPress;
    if (watched == form_.GLSceneViewer1 &&
        (pressed || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && pressed)
            pressedAt_ = mouse->position().toPoint();
        else if (mouse->button() == Qt::LeftButton)
            pressedAt_.reset();
    }
    if (watched == &form_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                              event->type() == QEvent::Resize))
        RunHandler([this] { KeepFrameOnScreen(); });
    // The scroll area takes its size from the window after the window's own resize.
    if ((watched == &form_ &&
         (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)) ||
        (watched == form_.ScrollArea() && event->type() == QEvent::Resize))
        RunHandler([this] { Arrange(); });
    if (StepByKey(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void SectionPanel::KeepFrameOnScreen() {
    // The window grew by the strip after the plain window's frame was fitted: its frame, once
    // the window manager has drawn one, goes inside the screen's available area too, above a
    // taskbar.
    if (form_.windowState() != Qt::WindowNoState || form_.screen() == nullptr)
        return;
    const QSize frame = form_.frameSize() - form_.size();
    if (frame == fittedFrame_)
        return;
    fittedFrame_ = frame;
    const QRect outer(form_.frameGeometry().topLeft(), form_.frameSize());
    const QRect placed = FitOnScreen(outer, form_.screen()->availableGeometry());
    if (placed.size() != outer.size())
        form_.resize(placed.size() - frame);
    if (placed.topLeft() != outer.topLeft())
        form_.move(placed.topLeft());
}

void SectionPanel::Arrange() {
    QWidget* client = form_.ScrollArea()->widget();
    QWidget* viewer = form_.ViewerContainer();
    const bool full = form_.isFullScreen();
    // Out of full screen, the room the window gives the client area: on a screen narrower than
    // the window, a projector's 1024 × 768, the view gives way, not the column and the strip.
    const QSize natural = column_.empty() ? client->size() : clientSize_;
    const int frame = 2 * form_.ScrollArea()->frameWidth();
    const QSize window = full ? form_.size() : form_.ScrollArea()->size() - QSize(frame, frame);
    // A window lower than the column scrolls it, the bar taking its width from the room.
    const int lowBar = natural.height() > window.height()
                           ? form_.ScrollArea()->verticalScrollBar()->sizeHint().width()
                           : 0;
    // Narrower still, a sliver of a view would help no one: the window scrolls instead.
    const bool squeezed =
        !full && window.width() < natural.width() + lowBar &&
        window.width() - lowBar - (natural.width() - kViewerRect.width) >= kNarrowestView;
    if ((full || squeezed) && column_.empty()) {
        clientSize_ = client->size();
        for (QObject* child : client->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && widget != viewer)
                column_.emplace_back(widget, widget->geometry());
    }
    if (column_.empty())
        return;
    // On a screen lower than the column, the column scrolls and the view keeps to the screen.
    const int columnWidth = clientSize_.width() - kViewerRect.width;
    const int bar = clientSize_.height() > window.height()
                        ? form_.ScrollArea()->verticalScrollBar()->sizeHint().width()
                        : 0;
    const bool fitted = full || squeezed;
    const QSize room = fitted ? QSize(std::max(window.width() - bar, columnWidth + 1),
                                      std::max(window.height(), clientSize_.height()))
                              : clientSize_;
    const int shift = room.width() - clientSize_.width();
    client->setFixedSize(room);
    viewer->setGeometry(0, 0, kViewerRect.width + shift,
                        full       ? window.height()
                        : squeezed ? std::min<int>(window.height(), kViewerRect.height)
                                   : kViewerRect.height);
    for (const auto& [widget, place] : column_)
        widget->setGeometry(place.translated(shift, 0));
    if (!fitted)
        column_.clear();
}

section::Problem SectionPanel::Problem() const {
    section::Problem problem;
    const auto values = form_.PointValues();
    for (size_t point = 0; point < 3; ++point)
        problem.points[point] = {values[point][0], values[point][1], values[point][2]};
    section::SetCube(problem, form_.SpinEdit11->Value());
    if (taken_ && taken_->box) {
        task::SetSolid(problem, *taken_->box);
        problem.origin = taken_->origin;
        task::SetGivenPoints(problem, taken_->points);
        return problem;
    }
    // The task's points where it puts them on the cube of the size shown.
    if (taken_) {
        problem.origin = taken_->origin;
        task::SetGivenPoints(problem,
                             Scaled(taken_->points, problem.solid->size[0] / taken_->cubeSize));
    }
    return problem;
}

namespace {

bool SameTask(const section::Problem& a, const section::Problem& b) {
    return std::ranges::equal(a.points, b.points, section::SamePoint) &&
           section::SignedEdge(a) == section::SignedEdge(b) && a.names == b.names &&
           a.places == b.places && a.edgeName == b.edgeName;
}

} // namespace

void SectionPanel::Update() {
    FollowCubeSize();
    // A point typed by hand ends the task's names.
    if (taken_ && form_.PointValues() != taken_->values) {
        taken_.reset();
        SetLine(*taskNote_, QString(), kTaskWidth);
    }
    ShowSolid();
    answer_ = answer::Solve(Problem());
    scene_ = figure::BuildScene(answer_);
    summary_ = Summarize(answer_);
    steps_->clear();
    for (const std::string& line : answer::ConstructionLines(answer_))
        steps_->addItem(QString::fromStdString(line));
    const auto* constructed = answer_.construction
                                  ? std::get_if<construction::Constructed>(&*answer_.construction)
                                  : nullptr;
    stepCount_ = constructed != nullptr ? constructed->steps.size() : 0;
    // Without a construction nothing else names the section's vertices: the list does, with
    // the result.
    namesRow_ = -1;
    if (constructed == nullptr && !answer_.vertices.empty()) {
        QStringList names;
        for (const answer::NamedVertex& vertex : answer_.vertices)
            names << QString::fromStdString(vertex.name);
        namesRow_ = steps_->count();
        steps_->addItem(QStringLiteral("Vrcholy rezu: %1.").arg(names.join(QStringLiteral(", "))));
    }
    // A new task is stated before anything of its answer shows.
    if (!shownTask_ || !SameTask(*shownTask_, answer_.problem)) {
        shownTask_ = answer_.problem;
        shown_ = 0;
        revealed_ = false;
    }
    ShowConstruction();
    // As plandor-rez, no figure without a plane; the tooltip says why.
    const bool plane = answer_.kind != section::SectionKind::NoPlane;
    save_->setEnabled(plane);
    save_->setToolTip(plane ? QString() : QString::fromStdString(answer_.message));
}

void SectionPanel::ShowSteps(std::size_t shown) {
    shown_ = std::min(shown, stepCount_ + 1);
    ShowConstruction();
}

bool SectionPanel::ResultShown() const {
    return revealed_ || (stepCount_ > 0 && shown_ >= stepCount_);
}

void SectionPanel::RevealResult() {
    revealed_ = true;
    ShowConstruction();
}

void SectionPanel::ShowConstruction() {
    if (stepCount_ == 0)
        shown_ = 0;
    const bool result = ResultShown();
    Overlay overlay = BoardOverlay(scene_, shown_, result);
    std::optional<WorksheetPicture> picture;
    if (view_->currentIndex() == kWorksheetView) {
        overlay.colours = WorksheetColours();
        picture = SectionPicture(answer_, scene_, shown_, result);
        picture->zoom = static_cast<double>(form_.SpinEdit12->Value()) / kZoomField.value;
    }
    form_.GLSceneViewer1->SetOverlay(std::move(overlay));
    form_.GLSceneViewer1->SetWorksheet(std::move(picture));
    const int width = contentsRect().width();
    SetLine(*shape_, result ? summary_.shape : QString(), width);
    SetLine(*vertices_, result ? summary_.vertices : QString(), width);
    SetLine(*area_, result ? summary_.area : QString(), width);
    reveal_->setVisible(!result);
    // Only the steps taken are listed, the conclusion with the result; why there is no
    // construction is no answer.
    const bool constructed =
        answer_.construction &&
        std::holds_alternative<construction::Constructed>(*answer_.construction);
    for (int row = 0; row < steps_->count(); ++row) {
        const auto step = static_cast<size_t>(row);
        if (constructed)
            steps_->setRowHidden(row, step < stepCount_ ? step >= shown_ : !result);
        else
            steps_->setRowHidden(row, row == namesRow_ && !result);
    }
    // The step shown last is marked; the whole construction marks its conclusion.
    const int row = static_cast<int>(shown_) - 1;
    if (stepCount_ > 0 && row >= 0 && row < steps_->count()) {
        steps_->setCurrentRow(row);
        steps_->scrollToItem(steps_->currentItem());
    } else {
        steps_->setCurrentRow(-1);
    }
    if (shown_ == 0) {
        stepHeading_->setText(QStringLiteral("Zadanie"));
        QStringList lines;
        for (const std::string& line : figure::TaskLines(answer_.problem))
            lines << QString::fromStdString(line);
        stepSentence_->setText(lines.join(QLatin1Char(' ')));
    } else if (shown_ <= stepCount_) {
        stepHeading_->setText(QStringLiteral("Krok %1 z %2").arg(shown_).arg(stepCount_));
        stepSentence_->setText(steps_->item(row)->text());
    } else {
        stepHeading_->setText(QStringLiteral("Celý postup"));
        stepSentence_->setText(steps_->item(static_cast<int>(stepCount_))->text());
    }
    first_->setEnabled(shown_ > 0);
    previous_->setEnabled(shown_ > 0);
    next_->setEnabled(stepCount_ > 0 && shown_ <= stepCount_);
    whole_->setEnabled(stepCount_ > 0 ? shown_ <= stepCount_ : !result);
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
    const auto error = figure::WriteFigure(answer_, {.solution = true}, target.format,
                                           QFile::encodeName(target.path).toStdString());
    if (error)
        ShowErrorBox(QString::fromStdString(*error));
}

} // namespace plandor
