#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class QScrollArea;

namespace plandor {

class TGLScene;
class TGLSceneViewer;
class TGLCamera;
class TGLCube;
class TGLLightSource;
class TGLPolygon;
class TGLSphere;
class TSpinEdit;
class TCreditLink;

// The main window: the 3D view on the left, a column of labels and integer fields on the
// right. All the program's logic is in its handlers; the scene objects are the model.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Components, in the order of declaration.
    TGLScene* GLScene1 = nullptr;
    TGLSceneViewer* GLSceneViewer1 = nullptr;
    TSpinEdit *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr,
              *SpinEdit4 = nullptr, *SpinEdit5 = nullptr, *SpinEdit6 = nullptr,
              *SpinEdit7 = nullptr, *SpinEdit8 = nullptr, *SpinEdit9 = nullptr,
              *SpinEdit10 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr;
    TSpinEdit* SpinEdit11 = nullptr;
    TGLCamera* GLCamera1 = nullptr;
    TGLCube* GLCube1 = nullptr;
    TGLLightSource* GLLightSource1 = nullptr;
    TGLPolygon* GLPolygon1 = nullptr;
    TGLSphere *GLSphere1 = nullptr, *GLSphere2 = nullptr, *GLSphere3 = nullptr;
    TGLCube* GLCube2 = nullptr;
    TSpinEdit* SpinEdit12 = nullptr;
    QLabel *Label14 = nullptr, *Label15 = nullptr;
    TGLPolygon* GLPolygon2 = nullptr;
    TCreditLink* Label16 = nullptr;

    // Handlers.
    void SpinEdit1Change(TSpinEdit& sender);
    void SpinEdit2Change(TSpinEdit& sender);
    void SpinEdit3Change(TSpinEdit& sender);
    void SpinEdit4Change(TSpinEdit& sender);
    void SpinEdit5Change(TSpinEdit& sender);
    void SpinEdit6Change(TSpinEdit& sender);
    void SpinEdit7Change(TSpinEdit& sender);
    void SpinEdit8Change(TSpinEdit& sender);
    void SpinEdit9Change(TSpinEdit& sender);
    void SpinEdit10Change(TSpinEdit& sender);
    void SpinEdit11Change(TSpinEdit& sender);
    void SpinEdit12Change(TSpinEdit& sender);
    void GLSceneViewer1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int X,
                                 int Y);
    void FormMouseWheel(int wheelDelta);
    void Label16Click();

    // The three points' coordinates as the fields hold them, point by point.
    std::array<std::array<std::int32_t, 3>, 3> PointValues() const;

    // The widget that hosts the 3D view inside the window.
    QWidget* ViewerContainer() const { return viewerContainer_; }
    QScrollArea* ScrollArea() const { return scrollArea_; }
    // The twelve fields in tab order.
    const std::array<TSpinEdit*, 12>& Fields() const { return fields_; }

signals:
    // A point or the cube's size has changed and the scene follows.
    void SectionInputChanged();

private:
    void CreateLabels(QWidget* client);
    void CreateFields(QWidget* client);
    // What the nine point handlers share.
    void PointCoordinateChanged(int fieldNumber);

    std::unique_ptr<TGLScene> scene_;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* viewerContainer_ = nullptr;
    std::array<TSpinEdit*, 12> fields_{};
    std::array<TGLSphere*, 3> markers_{};
    std::int32_t lastX_ = 0;
    std::int32_t lastY_ = 0;
};

// The main window, set as soon as its creation begins and cleared when it is destroyed.
extern TForm1* Form1;

} // namespace plandor
