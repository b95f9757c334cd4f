#include "ui/TForm1.h"

#include "feedback/ErrorBox.h"
#include "input/IntegerText.h"
#include "render/GLSceneViewer.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLLightSource.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"
#include "scene/PlanePatch.h"
#include "scene/StoredScene.h"
#include "ui/FormLayout.h"
#include "ui/OuterSize.h"
#include "ui/TCreditLink.h"
#include "ui/TSpinEdit.h"
#include "ui/ViewMouseCapture.h"
#include "ui/WheelRouting.h"
#include "ui/WindowFont.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace plandor {

TForm1* Form1 = nullptr;

namespace {

QRect ToQRect(const StoredRect& r) {
    return {r.left, r.top, r.width, r.height};
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setWindowTitle(QString::fromUtf8(kFormCaption));
    setFont(WindowFont());
    setBackgroundRole(QPalette::Window);

    StoredScene stored = LoadStoredScene();
    scene_ = std::move(stored.scene);
    GLScene1 = scene_.get();
    GLCamera1 = &stored.GLCamera1;
    GLCube1 = &stored.GLCube1;
    GLLightSource1 = &stored.GLLightSource1;
    GLPolygon1 = &stored.GLPolygon1;
    GLSphere1 = &stored.GLSphere1;
    GLSphere2 = &stored.GLSphere2;
    GLSphere3 = &stored.GLSphere3;
    GLCube2 = &stored.GLCube2;
    GLPolygon2 = &stored.GLPolygon2;
    markers_ = {GLSphere1, GLSphere2, GLSphere3};

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);

    auto* client = new QWidget;
    client->setBackgroundRole(QPalette::Window);
    CreateLabels(client);

    GLSceneViewer1 = new TGLSceneViewer(*GLScene1);
    viewerContainer_ = QWidget::createWindowContainer(GLSceneViewer1, client);
    viewerContainer_->setObjectName(QStringLiteral("GLSceneViewer1"));
    viewerContainer_->setGeometry(ToQRect(kViewerRect));
    viewerContainer_->setFocusPolicy(Qt::NoFocus);

    CreateFields(client);

    // Scroll bars appear only when the client area is smaller than what the controls span.
    const QRect extent = client->childrenRect();
    client->setFixedSize(extent.x() + extent.width(), extent.y() + extent.height());
    scrollArea_->setWidget(client);

    GLSceneViewer1->SetCamera(GLCamera1);
    new ViewMouseCapture(*GLSceneViewer1);
    GLSceneViewer1->OnMouseMove = [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                         int x, int y) {
        GLSceneViewer1MouseMove(buttons, modifiers, x, y);
    };
    new WheelRouting(*this, *GLSceneViewer1,
                     [this](int wheelDelta) { FormMouseWheel(wheelDelta); });

    new OuterSize(*this, ToQRect(kFormPlacement));
    SpinEdit1->setFocus();
}

TForm1::~TForm1() {
    // The view goes before the scene it shows.
    delete scrollArea_;
    scrollArea_ = nullptr;
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::CreateLabels(QWidget* client) {
    std::array<QLabel**, 15> targets{&Label1,  &Label2,  &Label3,  &Label4,  &Label5,
                                     &Label6,  &Label7,  &Label8,  &Label9,  &Label10,
                                     &Label11, &Label12, &Label13, &Label14, &Label15};
    for (const StoredLabel& stored : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(stored.caption), client);
        label->setObjectName(QStringLiteral("Label%1").arg(stored.number));
        label->setGeometry(stored.left, stored.top, stored.width, kLabelHeight);
        label->setFocusPolicy(Qt::NoFocus);
        *targets[static_cast<size_t>(stored.number - 1)] = label;
    }
    Label16 = new TCreditLink(client);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setText(QString::fromUtf8(kCreditLabel.caption));
    Label16->setGeometry(kCreditLabel.left, kCreditLabel.top, kCreditLabel.width, kLabelHeight);
    Label16->OnClick = [this](TCreditLink&) { Label16Click(); };
}

void TForm1::CreateFields(QWidget* client) {
    using Handler = void (TForm1::*)(TSpinEdit&);
    static constexpr std::array<Handler, 12> handlers{
        &TForm1::SpinEdit1Change,  &TForm1::SpinEdit2Change,  &TForm1::SpinEdit3Change,
        &TForm1::SpinEdit4Change,  &TForm1::SpinEdit5Change,  &TForm1::SpinEdit6Change,
        &TForm1::SpinEdit7Change,  &TForm1::SpinEdit8Change,  &TForm1::SpinEdit9Change,
        &TForm1::SpinEdit10Change, &TForm1::SpinEdit11Change, &TForm1::SpinEdit12Change};
    std::array<TSpinEdit**, 12> targets{&SpinEdit1, &SpinEdit2,  &SpinEdit3,  &SpinEdit4,
                                        &SpinEdit5, &SpinEdit6,  &SpinEdit7,  &SpinEdit8,
                                        &SpinEdit9, &SpinEdit10, &SpinEdit11, &SpinEdit12};
    for (const StoredField& stored : kFields) {
        const auto index = static_cast<size_t>(stored.number - 1);
        auto* field = new TSpinEdit(client);
        field->setObjectName(QStringLiteral("SpinEdit%1").arg(stored.number));
        field->setGeometry(stored.left, stored.top, kFieldWidth, kFieldHeight);
        // Bounds first, so the start-up value is bounded; the handler comes last,
        // so loading raises none.
        field->SetMaxValue(stored.maxValue);
        field->SetMinValue(stored.minValue);
        field->SetValue(stored.value);
        field->OnChange = [this, handler = handlers[index]](TSpinEdit& sender) {
            (this->*handler)(sender);
        };
        *targets[index] = field;
        fields_[index] = field;
    }
    for (size_t i = 1; i < fields_.size(); ++i)
        QWidget::setTabOrder(fields_[i - 1], fields_[i]);
}

namespace {

// Field n (1..9) is coordinate (n-1) mod 3 of point (n-1) div 3.
struct Coordinate {
    int point, axis;
};

Coordinate CoordinateOf(int fieldNumber) {
    return {(fieldNumber - 1) / 3, (fieldNumber - 1) % 3};
}

} // namespace

std::array<std::array<std::int32_t, 3>, 3> TForm1::PointValues() const {
    std::array<std::array<std::int32_t, 3>, 3> values{};
    for (int field = 1; field <= 9; ++field) {
        const Coordinate at = CoordinateOf(field);
        values[static_cast<size_t>(at.point)][static_cast<size_t>(at.axis)] =
            fields_[static_cast<size_t>(field - 1)]->Value();
    }
    return values;
}

void TForm1::PointCoordinateChanged(int fieldNumber) {
    const Coordinate at = CoordinateOf(fieldNumber);
    const auto value = static_cast<float>(fields_[static_cast<size_t>(fieldNumber - 1)]->Value());
    GLPolygon1->SetNode(at.point, at.axis, value);
    markers_[static_cast<size_t>(at.point)]->SetPosition(at.axis, value);
    SpinEdit10Change(*SpinEdit10);
    emit SectionInputChanged();
}

void TForm1::SpinEdit1Change(TSpinEdit&) {
    PointCoordinateChanged(1);
}
void TForm1::SpinEdit2Change(TSpinEdit&) {
    PointCoordinateChanged(2);
}
void TForm1::SpinEdit3Change(TSpinEdit&) {
    PointCoordinateChanged(3);
}
void TForm1::SpinEdit4Change(TSpinEdit&) {
    PointCoordinateChanged(4);
}
void TForm1::SpinEdit5Change(TSpinEdit&) {
    PointCoordinateChanged(5);
}
void TForm1::SpinEdit6Change(TSpinEdit&) {
    PointCoordinateChanged(6);
}
void TForm1::SpinEdit7Change(TSpinEdit&) {
    PointCoordinateChanged(7);
}
void TForm1::SpinEdit8Change(TSpinEdit&) {
    PointCoordinateChanged(8);
}
void TForm1::SpinEdit9Change(TSpinEdit&) {
    PointCoordinateChanged(9);
}

// The plane patch, from the markers' positions and the multiplier.
void TForm1::SpinEdit10Change(TSpinEdit&) {
    const std::array<Vec3f, 3> points{GLSphere1->Position().xyz(), GLSphere2->Position().xyz(),
                                      GLSphere3->Position().xyz()};
    const auto nodes = PlanePatchNodes(points, SpinEdit10->Value());
    for (size_t i = 0; i < nodes.size(); ++i)
        for (int c = 0; c < 3; ++c)
            GLPolygon2->SetNode(static_cast<int>(i), c, nodes[i][c]);
}

void TForm1::SpinEdit11Change(TSpinEdit&) {
    const auto size = static_cast<float>(SpinEdit11->Value());
    for (TGLCube* cube : {GLCube1, GLCube2})
        for (int c = 0; c < 3; ++c)
            cube->SetScale(c, size);
    emit SectionInputChanged();
}

void TForm1::SpinEdit12Change(TSpinEdit&) {
    GLCamera1->SetFocalLength(static_cast<float>(SpinEdit12->Value()));
}

void TForm1::GLSceneViewer1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int X,
                                     int Y) {
    if (buttons & Qt::LeftButton)
        GLCamera1->OrbitAboutTarget(static_cast<float>(lastY_ - Y), static_cast<float>(lastX_ - X));
    lastX_ = X;
    lastY_ = Y;
    const Vec4f camera = GLCamera1->Position();
    for (int c = 0; c < 3; ++c)
        GLLightSource1->SetPosition(c, camera[c]);
}

void TForm1::FormMouseWheel(int wheelDelta) {
    SpinEdit12->SetValue(Step(SpinEdit12->Value(), 1, wheelDelta > 0));
}

void TForm1::Label16Click() {
    const QUrl address(QStringLiteral(PLANDOR_CREDIT_URL));
    if (IsWebAddress(address))
        QDesktopServices::openUrl(address);
}

} // namespace plandor
