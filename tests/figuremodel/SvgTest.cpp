#include "figuremodel/Svg.h"

#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace plandor::figure {
namespace {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text; // the character data directly inside, references resolved
    std::vector<std::unique_ptr<Element>> children;

    const std::string& At(const std::string& attribute) const {
        static const std::string kNone;
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? kNone : found->second;
    }
};

// Just enough of an XML reader for a well-formed document without a DTD: it refuses what a
// browser's parser would, an unclosed or mismatched tag, an unquoted or repeated attribute, a
// bare "<" or "&" in text, a reference it does not know, anything after the root.
class XmlReader {
public:
    explicit XmlReader(std::string xml) : xml_(std::move(xml)), rest_(xml_) {}

    // The root element, or nothing with `error` saying why.
    std::unique_ptr<Element> Read() {
        if (rest_.starts_with("<?xml")) {
            const std::size_t end = rest_.find("?>");
            if (end == std::string_view::npos)
                return Fail("unclosed declaration");
            rest_.remove_prefix(end + 2);
        }
        SkipSpace();
        std::unique_ptr<Element> root = ReadElement();
        SkipSpace();
        if (root && !rest_.empty())
            return Fail("text after the root");
        return root;
    }

    std::string error;

private:
    std::unique_ptr<Element> Fail(const std::string& why) {
        if (error.empty())
            error = why + " before: " + std::string(rest_.substr(0, 40));
        return nullptr;
    }

    void SkipSpace() {
        while (!rest_.empty() && std::string_view(" \t\r\n").find(rest_.front()) != rest_.npos)
            rest_.remove_prefix(1);
    }

    std::string ReadName() {
        std::size_t length = 0;
        while (length < rest_.size() &&
               (std::isalnum(static_cast<unsigned char>(rest_[length])) != 0 ||
                std::string_view(":-_.").find(rest_[length]) != std::string_view::npos))
            ++length;
        std::string name(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return name;
    }

    // Character data up to `end`, its references resolved; nothing when it holds a bare "<" or
    // "&" or a reference XML does not define.
    std::optional<std::string> ReadCharacters(std::string_view end) {
        std::string text;
        while (!rest_.empty() && end.find(rest_.front()) == std::string_view::npos) {
            if (rest_.front() == '<')
                return std::nullopt;
            if (rest_.front() != '&') {
                text += rest_.front();
                rest_.remove_prefix(1);
                continue;
            }
            const std::size_t semicolon = rest_.find(';');
            if (semicolon == std::string_view::npos)
                return std::nullopt;
            const std::string_view reference = rest_.substr(1, semicolon - 1);
            static const std::map<std::string_view, char> kEntities{
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            if (const auto entity = kEntities.find(reference); entity != kEntities.end())
                text += entity->second;
            else
                return std::nullopt; // the writer has no use for numeric references
            rest_.remove_prefix(semicolon + 1);
        }
        return text;
    }

    std::unique_ptr<Element> ReadElement() {
        if (!rest_.starts_with("<"))
            return Fail("no element");
        rest_.remove_prefix(1);
        auto element = std::make_unique<Element>();
        element->name = ReadName();
        if (element->name.empty())
            return Fail("a nameless element");
        for (;;) {
            const bool spaced = !rest_.empty() && std::isspace(rest_.front()) != 0;
            SkipSpace();
            if (rest_.starts_with("/>")) {
                rest_.remove_prefix(2);
                return element;
            }
            if (rest_.starts_with(">")) {
                rest_.remove_prefix(1);
                break;
            }
            const std::string attribute = ReadName();
            if (!spaced || attribute.empty() || !rest_.starts_with("=\"") ||
                element->attributes.contains(attribute))
                return Fail("a bad attribute");
            rest_.remove_prefix(2);
            const std::optional<std::string> value = ReadCharacters("\"");
            if (!value || !rest_.starts_with("\""))
                return Fail("a bad attribute value");
            rest_.remove_prefix(1);
            element->attributes[attribute] = *value;
        }
        for (;;) {
            const std::optional<std::string> text = ReadCharacters("<");
            if (!text)
                return Fail("bad character data");
            element->text += *text;
            if (rest_.starts_with("</")) {
                rest_.remove_prefix(2);
                if (ReadName() != element->name || !rest_.starts_with(">"))
                    return Fail("a mismatched end tag");
                rest_.remove_prefix(1);
                return element;
            }
            std::unique_ptr<Element> child = ReadElement();
            if (!child)
                return nullptr;
            element->children.push_back(std::move(child));
        }
    }

    std::string xml_;
    std::string_view rest_; // what is left of xml_ to read
};

// The drawn elements in document order, whatever groups hold them.
void Flatten(const Element& element, std::vector<const Element*>& drawn) {
    for (const auto& child : element.children) {
        if (child->name == "g")
            Flatten(*child, drawn);
        else if (child->name != "title")
            drawn.push_back(child.get());
    }
}

std::vector<double> Numbers(std::string text) {
    for (char& c : text) {
        if (c == ',' || c == 'M' || c == 'L' || c == 'Z')
            c = ' ';
    }
    std::istringstream words(text);
    std::vector<double> numbers;
    for (double number = 0; words >> number;)
        numbers.push_back(number);
    return numbers;
}

double Number(const Element& element, const std::string& attribute) {
    const std::vector<double> numbers = Numbers(element.At(attribute));
    EXPECT_EQ(numbers.size(), 1U) << element.name << " " << attribute;
    return numbers.empty() ? std::nan("") : numbers.front();
}

// A colour written #rrggbb, as the numbers it stands for.
void ExpectColour(const std::string& written, const Rgb& colour) {
    ASSERT_EQ(written.size(), 7U) << written;
    ASSERT_EQ(written.front(), '#') << written;
    const long value = std::strtol(written.c_str() + 1, nullptr, 16);
    EXPECT_EQ(value >> 16, colour.red) << written;
    EXPECT_EQ((value >> 8) & 0xFF, colour.green) << written;
    EXPECT_EQ(value & 0xFF, colour.blue) << written;
}

// Written to the nearest micrometre.
constexpr double kWrittenMm = 0.0005;

struct Expect {
    double sizeMm;

    // The figure's point where SVG has it, its y going down from the top.
    void At(const Element& element, const std::string& x, const std::string& y,
            const FigurePoint& point) const {
        EXPECT_NEAR(Number(element, x), point.x, kWrittenMm) << element.name << " " << x;
        EXPECT_NEAR(Number(element, y), sizeMm - point.y, kWrittenMm) << element.name << " " << y;
    }

    template <class Corners> void Polygon(const Element& element, const Corners& corners) const {
        ASSERT_EQ(element.name, "path");
        const std::vector<double> numbers = Numbers(element.At("d"));
        ASSERT_EQ(numbers.size(), 2 * corners.size());
        ASSERT_TRUE(element.At("d").ends_with("Z"));
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(numbers[2 * i], corners[i].x, kWrittenMm);
            EXPECT_NEAR(numbers[2 * i + 1], sizeMm - corners[i].y, kWrittenMm);
        }
    }

    // A line as the painter's pen draws it; its ends, `cap`, flat or round.
    void Line(const Element& element, const FigurePoint& from, const FigurePoint& to,
              const LineLook& look, const std::string& cap) const {
        ASSERT_EQ(element.name, "line");
        At(element, "x1", "y1", from);
        At(element, "x2", "y2", to);
        ExpectColour(element.At("stroke"), look.colour);
        EXPECT_NEAR(Number(element, "stroke-width"), look.widthMm, kWrittenMm);
        EXPECT_EQ(element.At("stroke-linecap"), cap);
        if (look.dashMm > 0) {
            const std::vector<double> dashes = Numbers(element.At("stroke-dasharray"));
            ASSERT_EQ(dashes.size(), 2U);
            EXPECT_NEAR(dashes[0], look.dashMm, kWrittenMm);
            EXPECT_NEAR(dashes[1], look.gapMm, kWrittenMm);
        } else {
            EXPECT_EQ(element.At("stroke-dasharray"), "");
        }
    }
};

struct SvgCase : NamedCase {
    std::array<section::Point, 3> points;
    std::int32_t cubeSize;
    std::size_t steps; // the figure of so many steps of the construction, or the whole one
};

const SvgCase kSvgCases[] = {
    {{"Hexagon"}, {{{2, -2, 0}, {0, 2, -2}, {-2, 0, 2}}}, 4, 0},
    // Through an auxiliary plane: dotted edges beyond the cube, auxiliary points, line names.
    {{"Feet"}, {{{2, 1, 0}, {0, 2, 1}, {-1, 0, 2}}}, 4, 0},
    {{"FeetThirdStep"}, {{{2, 1, 0}, {0, 2, 1}, {-1, 0, 2}}}, 4, 3},
    {{"Face"}, {{{-2, -2, 2}, {2, -2, 2}, {2, -2, -2}}}, 4, 0},
    {{"OneVertex"}, {{{2, 2, 2}, {4, 2, 0}, {2, 4, 0}}}, 4, 0},
    // Arrows in the margin and notes with the far points' coordinates.
    {{"FarPoints"}, {{{INT32_MIN, 0, 0}, {0, INT32_MAX, 0}, {0, 0, -50}}}, 4, 0},
    {{"CubeOfSizeZero"}, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, 0, 0},
};

class SvgPictureCase : public ::testing::TestWithParam<SvgCase> {
protected:
    static Figure Built() {
        const SvgCase& c = GetParam();
        const answer::Answer answer = answer::Solve({c.points, section::SharedCube(c.cubeSize)});
        return c.steps > 0 ? BuildStepFigure(answer, c.steps) : BuildFigure(answer, true);
    }
};

// Every fill, line, arrow, mark and text of the model, in the order the painter draws them, at
// the model's places in the model's looks.
TEST_P(SvgPictureCase, DrawsTheModelInItsOrderAndLooks) {
    const Figure figure = Built();
    XmlReader reader(SvgPicture(figure));
    const std::unique_ptr<Element> svg = reader.Read();
    ASSERT_NE(svg, nullptr) << reader.error;
    EXPECT_EQ(svg->name, "svg");
    EXPECT_EQ(svg->At("xmlns"), "http://www.w3.org/2000/svg");
    for (const char* side : {"width", "height"}) {
        ASSERT_TRUE(svg->At(side).ends_with("mm")) << svg->At(side);
        EXPECT_NEAR(Numbers(svg->At(side)).front(), figure.sizeMm, kWrittenMm);
    }
    EXPECT_EQ(Numbers(svg->At("viewBox")),
              (std::vector<double>{0, 0, figure.sizeMm, figure.sizeMm}));

    std::vector<const Element*> drawn;
    Flatten(*svg, drawn);
    const std::vector<const FigureSegment*> lines = LinesInDrawingOrder(figure);
    const std::vector<const FigureMark*> marks = MarksInDrawingOrder(figure);
    ASSERT_EQ(drawn.size(), figure.fills.size() + lines.size() + 2 * figure.arrows.size() +
                                marks.size() + figure.labels.size() + figure.notes.size());
    const Expect expect{figure.sizeMm};
    auto next = drawn.begin();
    for (const std::vector<FigurePoint>& corners : figure.fills) {
        const Element& fill = **next++;
        expect.Polygon(fill, corners);
        ExpectColour(fill.At("fill"), kFillColour);
        EXPECT_NEAR(Number(fill, "fill-opacity"), kFillOpacity, kWrittenMm);
    }
    // Dashes have flat ends, solid lines round ones, the arrows' flat ones.
    for (const FigureSegment* segment : lines) {
        const LineLook look = LookOf(*segment);
        expect.Line(**next++, segment->from, segment->to, look, look.dashMm > 0 ? "butt" : "round");
    }
    for (const FigureArrow& arrow : figure.arrows)
        expect.Line(**next++, arrow.tail, arrow.tip, {{0, 0, 0}, kEdgeWidthMm}, "butt");
    for (const FigureArrow& arrow : figure.arrows) {
        const Element& head = **next++;
        expect.Polygon(head, arrow.head);
        ExpectColour(head.At("fill"), {0, 0, 0});
    }
    for (const FigureMark* mark : marks) {
        const Element& circle = **next++;
        ASSERT_EQ(circle.name, "circle");
        expect.At(circle, "cx", "cy", mark->at);
        EXPECT_NEAR(Number(circle, "r"), LookOf(*mark).radiusMm, kWrittenMm);
        ExpectColour(circle.At("fill"), LookOf(*mark).colour);
    }
    for (const std::vector<FigureLabel>* texts : {&figure.labels, &figure.notes}) {
        for (const FigureLabel& label : *texts) {
            const Element& text = **next++;
            ASSERT_EQ(text.name, "text");
            expect.At(text, "x", "y", label.origin);
            EXPECT_EQ(text.text, label.text);
            ExpectColour(text.At("fill"), TextColour(label));
        }
    }
}

// The texts in the painter's font: DejaVu Sans, the label font's size, no kerning, spaces kept;
// a browser without DejaVu Sans takes its own sans-serif face.
TEST_P(SvgPictureCase, SetsTheTextsInTheLabelFont) {
    const Figure figure = Built();
    XmlReader reader(SvgPicture(figure));
    const std::unique_ptr<Element> svg = reader.Read();
    ASSERT_NE(svg, nullptr) << reader.error;
    std::size_t texts = 0;
    for (const auto& group : svg->children) {
        if (group->name != "g")
            continue;
        EXPECT_EQ(group->At("font-family"), "'DejaVu Sans', sans-serif");
        EXPECT_NEAR(Number(*group, "font-size"), kLabelSizeMm, kWrittenMm);
        EXPECT_EQ(group->At("style"), "font-kerning: none");
        EXPECT_EQ(group->At("xml:space"), "preserve");
        texts += group->children.size();
    }
    EXPECT_EQ(texts, figure.labels.size() + figure.notes.size());
}

INSTANTIATE_TEST_SUITE_P(Figures, SvgPictureCase, ::testing::ValuesIn(kSvgCases), CaseName());

// The pupil's sheet of K=AB L=CG M=DH@2 names every given point beside its dot, M one edge
// above H at the end of the edge's line dotted out to it: no arrow towards it, no coordinates.
TEST(SvgPicture, ShowsTheTasksPointBeyondAVertexByItsNameAtTheEndOfADottedLine) {
    const Figure figure = BuildFigure(
        answer::Solve({{{{0, -2, 2}, {2, 0, -2}, {-2, 6, -2}}}, section::SharedCube(4)}), false);
    XmlReader reader(SvgPicture(figure));
    const std::unique_ptr<Element> svg = reader.Read();
    ASSERT_NE(svg, nullptr) << reader.error;
    std::vector<const Element*> drawn;
    Flatten(*svg, drawn);
    std::vector<std::string> texts;
    std::vector<std::array<double, 2>> dots, dottedEnds;
    std::size_t paths = 0;
    for (const Element* element : drawn) {
        if (element->name == "text")
            texts.push_back(element->text);
        if (element->name == "circle")
            dots.push_back({Number(*element, "cx"), Number(*element, "cy")});
        if (element->name == "path")
            ++paths;
        const std::vector<double> dashes = Numbers(element->At("stroke-dasharray"));
        if (element->name == "line" && dashes.size() == 2 && std::abs(dashes[0] - kDotMm) < 1e-9 &&
            std::abs(dashes[1] - kDotGapMm) < 1e-9)
            dottedEnds.push_back({Number(*element, "x2"), Number(*element, "y2")});
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H", "X", "Y", "Z"}));
    EXPECT_EQ(paths, 0U); // neither a fill nor an arrow's head
    ASSERT_EQ(dots.size(), 3U);
    ASSERT_EQ(dottedEnds.size(), 1U);
    // Z, the highest dot, is where the dotted line ends; SVG's y goes down.
    const auto highest = std::ranges::min_element(dots, {}, [](const auto& dot) { return dot[1]; });
    EXPECT_NEAR((*highest)[0], dottedEnds[0][0], kWrittenMm);
    EXPECT_NEAR((*highest)[1], dottedEnds[0][1], kWrittenMm);
}

struct EscapeCase : NamedCase {
    const char* text;
    const char* written;
};

const EscapeCase kEscapeCases[] = {
    {{"Letters"}, "K", "K"},
    {{"SlovakAndSigns"}, "Ž[−2; 0; 2] …", "Ž[−2; 0; 2] …"},
    {{"Markup"}, R"(<K & "L" 'M'>)", "&lt;K &amp; &quot;L&quot; &apos;M&apos;&gt;"},
    {{"AReferenceKeptAsText"}, "&amp;", "&amp;amp;"},
    // XML has no way to write these at all.
    {{"ControlCharacters"}, "K\x01L\x1f", "K\uFFFDL\uFFFD"},
};

class SvgEscapeCase : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(SvgEscapeCase, WritesALabelsTextAsXml) {
    Figure figure;
    FigureLabel label;
    label.text = GetParam().text;
    figure.labels.push_back(label);
    figure.notes.push_back(label);
    const std::string svg = SvgPicture(figure);
    const std::string element = ">" + std::string(GetParam().written) + "</text>\n";
    const std::size_t first = svg.find(element);
    ASSERT_NE(first, std::string::npos) << svg;
    EXPECT_NE(svg.find(element, first + 1), std::string::npos) << svg;
    XmlReader reader(svg);
    EXPECT_NE(reader.Read(), nullptr) << reader.error;
}

INSTANTIATE_TEST_SUITE_P(Texts, SvgEscapeCase, ::testing::ValuesIn(kEscapeCases), CaseName());

// The reader refuses what is not XML, so the tests above cannot pass on a broken document.
TEST(XmlReader, RefusesWhatIsNotWellFormed) {
    for (const char* broken :
         {"<svg>", "<svg></g>", "<svg a=1/>", R"(<svg a="1" a="2"/>)", "<svg>a & b</svg>",
          "<svg>&nbsp;</svg>", "<svg><text>a < b</text></svg>", "<svg/><svg/>"}) {
        XmlReader reader(broken);
        EXPECT_EQ(reader.Read(), nullptr) << broken;
        EXPECT_FALSE(reader.error.empty()) << broken;
    }
    XmlReader reader(R"(<?xml version="1.0"?><svg a="&lt;"><g/>x</svg>)");
    const std::unique_ptr<Element> svg = reader.Read();
    ASSERT_NE(svg, nullptr) << reader.error;
    EXPECT_EQ(svg->At("a"), "<");
    EXPECT_EQ(svg->text, "x");
}

} // namespace
} // namespace plandor::figure
