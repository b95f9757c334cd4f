// The main window under a window manager that frames it (run by with-openbox): the frame, not
// the client area, stands at the stored place with the stored size.
#include "ui/TForm1.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

static void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace plandor {
namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

template <class Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The frame's outer rectangle on the screen, from the client's place and size and the extents
// the window manager publishes on it; nothing while it has published none.
std::optional<QRect> OuterFrame(const QWidget& window) {
    xcb_connection_t* c = Connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    constexpr char name[] = "_NET_FRAME_EXTENTS";
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const ReplyPtr<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!extents || xcb_get_property_value_length(extents.get()) != 16)
        return std::nullopt;
    const auto* e = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
    const int left = static_cast<int>(e[0]), right = static_cast<int>(e[1]);
    const int top = static_cast<int>(e[2]), bottom = static_cast<int>(e[3]);

    const ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr),
        &std::free);
    if (!geometry || !place)
        return std::nullopt;
    return QRect(place->dst_x - left, place->dst_y - top, geometry->width + left + right,
                 geometry->height + top + bottom);
}

TEST(UnderAWindowManager, TheFrameStandsAtTheStoredPlaceWithTheStoredOuterSize) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect stored(192, 114, 1088, 750);
    EXPECT_TRUE(QTest::qWaitFor([&] { return OuterFrame(form) == stored; }));
    const auto frame = OuterFrame(form);
    ASSERT_TRUE(frame) << "no window manager published the frame's extents";
    EXPECT_EQ(*frame, stored);
    // A frame, so a client area smaller than the outer size.
    EXPECT_LT(form.height(), stored.height());
}

TEST(UnderAWindowManager, ASizeTheUserChoseStays) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return OuterFrame(form) == QRect(192, 114, 1088, 750); }));
    form.resize(700, 500);
    form.move(100, 100);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return OuterFrame(form).value_or(QRect()).topLeft() == QPoint(100, 100); }));
    EXPECT_EQ(form.size(), QSize(700, 500));
}

} // namespace
} // namespace plandor
