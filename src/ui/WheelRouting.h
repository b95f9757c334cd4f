#pragma once

#include <QObject>

#include <functional>

class QWidget;
class QWindow;

namespace plandor {

// Hands every wheel turn over the main window to one handler, exactly once, wherever the
// pointer is and whichever control has the focus: over a field, a label, the scroll area,
// or the 3D view, whose native window would otherwise keep its wheel events to itself.
// The turn is used up there, so no control steps or scrolls on it as well; a sideways tilt
// of the wheel is no turn and is used up without stepping.
class WheelRouting : public QObject {
    Q_OBJECT
public:
    // wheelDelta: the signed rotation of the turn, 120 per notch, positive away from the user.
    using Handler = std::function<void(int wheelDelta)>;

    // Lives as long as window; view is the 3D view's native window inside it.
    WheelRouting(QWidget& window, QWindow& view, Handler onWheel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOverWindow(const QObject* receiver) const;

    QWidget& window_;
    QWindow& view_;
    Handler onWheel_;
};

} // namespace plandor
