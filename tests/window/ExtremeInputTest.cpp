/*
 * Feeds the form's twelve fields with extreme, degenerate and unreadable texts and checks that the
 * scene still follows them and draws without an error box. Each row of the case table becomes one
 * test. The fixture's presenter counts error messages instead of showing them, and the count runs
 * on through the whole test, so each drawn frame is checked against all errors so far. Texts go in
 * first, then the scene is compared with the fields, and only then are frames drawn, from several
 * camera positions. An ordinary set of texts at the end shows that nothing extreme lingers.
 */
#include "feedback/ErrorBox.h"
#include "render/GLSceneViewer.h"
#include "scene/GLCamera.h"
#include "scene/GLCube.h"
#include "scene/GLPolygon.h"
#include "scene/GLSphere.h"
#include "support/NamedCase.h"
#include "support/SceneFollowsFields.h"
#include "support/ShownForm.h"
#include "ui/TForm1.h"
#include "ui/TSpinEdit.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace plandor {
namespace {

// Field texts at the ends of what a field reads, and one that is no number.
constexpr const char* kMax = "2147483647";
constexpr const char* kMin = "-2147483648";
constexpr const char* kNone = "abc";
// Distinct from kMax as an integer, the same as a single: 2^31.
constexpr const char* kMaxAsSingle = "2147483600";

// One row of the table. The position in texts is the position in form.Fields(), so the order of
// the twelve must match the form's.
struct ExtremeCase : NamedCase {
    // The texts of SpinEdit1 .. SpinEdit9 (P1, P2, P3), SpinEdit10 (multiplier),
    // SpinEdit11 (cube size) and SpinEdit12 (zoom); none leaves a field as it is.
    std::array<const char*, 12> texts;
};

using Texts = std::array<const char*, 12>;

// Three texts make a point: the unit triangle is P1 = (0, 0, 0), P2 = (1, 0, 0), P3 = (0, 1, 0),
// and the huge one has one corner far out on each axis. In CoincidentOnlyAsSingles the points
// differ as integers only: singles just below 2^31 lie 128 apart, so 2147483600, which is 48 short
// of 2^31, rounds up to it, as 2147483647 does.
const ExtremeCase kCases[] = {
    {"AllAtMax", {kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax}},
    {"AllAtMin", {kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin}},
    {"AllNoNumber",
     {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {"OppositeCornersMultiplierMax",
     {kMax, kMax, kMax, kMin, kMin, kMin, kMax, kMin, kMax, kMax, nullptr, nullptr}},
    {"OppositeCornersMultiplierMin",
     {kMax, kMax, kMax, kMin, kMin, kMin, kMax, kMin, kMax, kMin, nullptr, nullptr}},
    {"MixedCornersMultiplierMin",
     {kMax, kMin, kMax, kMin, kMax, kMin, kMax, kMax, kMin, kMin, nullptr, nullptr}},
    {"HugeTriangleMultiplierZero",
     {kMax, "0", "0", "0", kMax, "0", "0", "0", kMax, "0", nullptr, nullptr}},
    {"HugeTriangleMultiplierMinusOne",
     {kMax, "0", "0", "0", kMax, "0", "0", "0", kMax, "-1", nullptr, nullptr}},
    {"HugeTriangleMultiplierMax",
     {kMax, "0", "0", "0", kMax, "0", "0", "0", kMax, kMax, nullptr, nullptr}},
    {"HugeTriangleMultiplierMin",
     {kMin, "0", "0", "0", kMin, "0", "0", "0", kMin, kMin, nullptr, nullptr}},
    {"UnitTriangleMultiplierMax",
     {"0", "0", "0", "1", "0", "0", "0", "1", "0", kMax, nullptr, nullptr}},
    {"UnitTriangleMultiplierMin",
     {"0", "0", "0", "1", "0", "0", "0", "1", "0", kMin, nullptr, nullptr}},
    {"UnitTriangleMultiplierZero",
     {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", nullptr, nullptr}},
    {"UnitTriangleMultiplierMinusOne",
     {"0", "0", "0", "1", "0", "0", "0", "1", "0", "-1", nullptr, nullptr}},
    {"UnitTriangleMultiplierNoNumber",
     {"0", "0", "0", "1", "0", "0", "0", "1", "0", kNone, nullptr, nullptr}},
    {"UnitTriangleMultiplierHex",
     {"0", "0", "0", "1", "0", "0", "0", "1", "0", "$7FFFFFFF", nullptr, nullptr}},
    {"CoincidentAtOriginMultiplierMax",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", kMax, nullptr, nullptr}},
    {"CoincidentAtMaxMultiplierMax",
     {kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, nullptr, nullptr}},
    {"CoincidentAtMinMultiplierMin",
     {kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin, kMin, nullptr, nullptr}},
    {"TwoCoincidentHuge",
     {kMax, kMin, "0", kMax, kMin, "0", "0", "0", "0", kMax, nullptr, nullptr}},
    {"CoincidentOnlyAsSingles",
     {kMax, kMax, kMax, kMaxAsSingle, kMax, kMax, kMax, kMaxAsSingle, kMax, kMax, nullptr,
      nullptr}},
    {"CollinearSmall", {"0", "0", "0", "1", "1", "1", "2", "2", "2", "5", nullptr, nullptr}},
    {"CollinearHuge", {kMin, kMin, kMin, "0", "0", "0", kMax, kMax, kMax, kMax, nullptr, nullptr}},
    {"CollinearOnAnAxisMultiplierMin",
     {"0", "0", "0", "1", "0", "0", kMax, "0", "0", kMin, nullptr, nullptr}},
    {"NoNumberPointsHugeMultiplier",
     {kNone, kNone, kNone, "1", kNone, kNone, kNone, "1", kNone, kMax, nullptr, nullptr}},
    {"CubeSizeZero", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", "0", nullptr}},
    {"CubeSizeNegative", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", "-4", nullptr}},
    {"CubeSizeMax", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", kMax, nullptr}},
    {"CubeSizeMin", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", kMin, nullptr}},
    {"CubeSizeNoNumber", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", kNone, nullptr}},
    {"ZoomMax", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", nullptr, kMax}},
    {"ZoomMin", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", nullptr, kMin}},
    {"ZoomZero", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", nullptr, "0"}},
    {"ZoomNoNumber", {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", nullptr, kNone}},
    {"ZoomMaxInsideAHugeCube",
     {kMax, kMin, "0", kMin, kMax, "0", "0", "0", kMax, kMax, kMax, kMax}},
};

// The counter and the last message are declared before the presenter that writes to them, so they
// are built before it and outlive it. GoogleTest makes a new fixture for each case, so the count
// starts at zero every time.
struct ExtremeInputTest : ShownFormTest, testing::WithParamInterface<ExtremeCase> {
    int errorBoxes = 0;
    std::string lastError;
    const ScopedErrorPresenter presenter{[this](const QString& message) {
        ++errorBoxes;
        lastError = message.toStdString();
    }};

    // Types the texts in as a paste would: each change runs its field's handler.
    void Enter(const Texts& texts) {
        // The fields change one after another, so the handlers also meet mixtures of old and new
        // texts on the way to the full case.
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i])
                form.Fields()[i]->setText(QString::fromLatin1(texts[i]));
    }

    // Draws one whole frame of the present state; an OpenGL or tessellator error in it
    // reaches the error box through the event loop.
    void DrawFrame() {
        // Read before the request, so that only a frame finished after this point ends the wait.
        const int before = view.FrameCount();
        view.requestUpdate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.FrameCount() > before; }));
        // The error is reported after the paint, not inside it; without this turn of the event
        // loop the check below could run before the message arrives.
        QCoreApplication::processEvents();
        EXPECT_EQ(errorBoxes, 0) << lastError;
    }
};

// The scene is compared before the first frame and again after the recovery, so a wrong value
// shows up apart from a drawing error.
TEST_P(ExtremeInputTest, IsDrawnWithoutErrorFromEveryAngleAndTheViewRecovers) {
    Enter(GetParam().texts);
    ExpectTheSceneFollowsTheFields(form, true);
    DrawFrame();
    // Once more from above and from below the cube: the recorded surfaces replayed.
    form.GLCamera1->OrbitAboutTarget(-90, 30);
    DrawFrame();
    // The camera moves but no field changes, so this frame draws the same extreme geometry from
    // another side.
    form.GLCamera1->OrbitAboutTarget(180, 100);
    DrawFrame();
    // And back to an ordinary section.
    Enter({"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", "4", "50"});
    ExpectTheSceneFollowsTheFields(form, true);
    // The error count was never reset, so a message that came late from the extreme frames fails
    // here too.
    DrawFrame();
}

// A new row in the table is a new test with no other change. GoogleTest needs the names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExtremeInputTest, testing::ValuesIn(kCases), CaseName());

} // namespace
} // namespace plandor
