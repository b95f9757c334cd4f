#include "figure/PaintTaskSet.h"

#include "figure/PaintFigure.h"
#include "figure/PaintText.h"
#include "figuremodel/Figure.h"
#include "figuremodel/SetDocument.h"
#include "figuremodel/SolutionText.h"

#include <algorithm>

namespace plandor::figure {

namespace {

constexpr double kPageWidthMm = 210, kPageHeightMm = 297, kMarginMm = 15;
constexpr double kWidthMm = kPageWidthMm - 2 * kMarginMm;
constexpr double kGapMm = 6;
constexpr double kTextMm = 3.5, kHeadingMm = 5;
// The key's answers are long: smaller and closer lines keep two or three to a page.
constexpr double kKeyTextMm = 3.1, kKeySpaceBelow = 0.25;
// A task's cell on its page, and the key's solved figure beside its text.
constexpr double kCellWidthMm = (kWidthMm - kGapMm) / kTasksAcross;
constexpr double kKeyFigureMm = 58;
constexpr double kKeyTextWidthMm = kWidthMm - kKeyFigureMm - kGapMm;

std::vector<Paragraph> Paragraphs(const std::vector<std::string>& lines, double sizeMm) {
    std::vector<Paragraph> paragraphs;
    paragraphs.reserve(lines.size());
    for (const std::string& line : lines)
        paragraphs.push_back({line, sizeMm});
    return paragraphs;
}

// What a key's block says beside its figure: the section, its vertices and area, and the
// construction.
std::vector<Paragraph> KeyText(const taskset::SetTask& task) {
    std::vector<Paragraph> text = Paragraphs(SolutionLines(task.answer), kKeyTextMm);
    for (Paragraph& paragraph : ConstructionParagraphs(task.answer, kKeyTextMm))
        text.push_back(std::move(paragraph));
    for (Paragraph& paragraph : text)
        paragraph.spaceBelow = kKeySpaceBelow;
    return text;
}

class SetPainter {
public:
    SetPainter(QPainter& painter, QPagedPaintDevice& pages, const taskset::TaskSet& set,
               const SetLayout& layout, double devicePerMm)
        : painter_(painter), pages_(pages), set_(set), layout_(layout), devicePerMm_(devicePerMm) {}

    void Paint() {
        if (layout_.tasks) {
            for (const SetPage& page : TaskPages(set_))
                PaintTaskPage(page);
        }
        if (layout_.key)
            PaintKey();
    }

private:
    void PaintKey() {
        std::vector<std::vector<double>> heights(set_.groups.size());
        for (std::size_t g = 0; g < set_.groups.size(); ++g) {
            for (std::size_t t = 0; t < set_.groups[g].size(); ++t)
                heights[g].push_back(KeyBlock(g, t, 0, false));
        }
        const double room =
            kPageHeightMm - 2 * kMarginMm - Height(painter_, KeyHeader(0), kWidthMm, devicePerMm_);
        for (const SetPage& page : KeyPages(heights, room)) {
            double top = Start(KeyHeader(page.group), page.tasks.front() == 0);
            for (const std::size_t t : page.tasks)
                top += KeyBlock(page.group, t, top, true);
        }
    }

    // Starts a page, the first on the device's own, and draws its header; gives where the
    // page's content begins. A group's first page goes on the front of a sheet when the set
    // is printed on both sides.
    double Start(const std::vector<Paragraph>& header, bool groupStarts) {
        if (groupStarts && BlankBefore(layout_, pagesStarted_))
            NewPage();
        NewPage();
        return kMarginMm + LayAll(painter_, header, {kMarginMm, kMarginMm}, kWidthMm, devicePerMm_);
    }

    void NewPage() {
        if (pagesStarted_ > 0)
            pages_.newPage();
        ++pagesStarted_;
    }

    std::vector<Paragraph> TaskHeader(std::size_t group) const {
        std::vector<Paragraph> header;
        if (const std::string heading = GroupHeading(set_, group); !heading.empty())
            header.push_back({heading, kHeadingMm, true});
        header.push_back({kFillInLine, kTextMm + 0.5});
        return header;
    }

    std::vector<Paragraph> KeyHeader(std::size_t group) const {
        return {{KeyHeading(set_, group), kHeadingMm, true}};
    }

    // The tasks two across: each its sentence and, under it, its figure as large as the
    // row's room leaves it.
    void PaintTaskPage(const SetPage& page) {
        const double top = Start(TaskHeader(page.group), page.tasks.front() == 0) + kGapMm / 2;
        const double rowMm = (kPageHeightMm - kMarginMm - top) / 2;
        for (std::size_t i = 0; i < page.tasks.size(); ++i) {
            const std::size_t t = page.tasks[i];
            const taskset::SetTask& task = set_.groups[page.group][t];
            // Cells fill a row, then the next.
            const std::size_t column = i % kTasksAcross;
            const std::size_t row = i / kTasksAcross;
            const QPointF corner(kMarginMm + static_cast<double>(column) * (kCellWidthMm + kGapMm),
                                 top + static_cast<double>(row) * rowMm);
            const double textMm = LayAll(painter_, Paragraphs(SetTaskLines(task, t + 1), kTextMm),
                                         corner, kCellWidthMm, devicePerMm_);
            const double figureMm = std::clamp(rowMm - textMm - kGapMm, 40.0, kCellWidthMm);
            PaintFigure(painter_, BuildFigure(task.answer, false, figureMm),
                        corner + QPointF((kCellWidthMm - figureMm) / 2, textMm), devicePerMm_);
        }
    }

    // A task's block in the key at `top`, drawn or only measured: its heading, the solved
    // figure on the left and the answer beside it, going on under the figure across the page
    // when it is longer; gives its height with the gap after it.
    double KeyBlock(std::size_t group, std::size_t t, double top, bool draw) {
        const taskset::SetTask& task = set_.groups[group][t];
        const Paragraph heading{KeyTaskHeading(task, t + 1), kTextMm + 0.5, true};
        top += Lay(painter_, heading, {kMarginMm, top}, kWidthMm, devicePerMm_, draw);
        if (draw)
            PaintFigure(painter_, BuildFigure(task.answer, true, kKeyFigureMm), {kMarginMm, top},
                        devicePerMm_);
        double textMm = 0;
        for (const Paragraph& paragraph : KeyText(task)) {
            const bool beside = textMm < kKeyFigureMm;
            const double left = beside ? kMarginMm + kKeyFigureMm + kGapMm : kMarginMm;
            textMm += Lay(painter_, paragraph, {left, top + textMm},
                          beside ? kKeyTextWidthMm : kWidthMm, devicePerMm_, draw);
        }
        return Lay(painter_, heading, {}, kWidthMm, devicePerMm_, false) +
               std::max(textMm, kKeyFigureMm) + kGapMm;
    }

    QPainter& painter_;
    QPagedPaintDevice& pages_;
    const taskset::TaskSet& set_;
    SetLayout layout_;
    double devicePerMm_;
    std::size_t pagesStarted_ = 0;
};

} // namespace

void PaintTaskSet(QPainter& painter, QPagedPaintDevice& pages, const taskset::TaskSet& set,
                  const SetLayout& layout, double devicePerMm) {
    SetPainter(painter, pages, set, layout, devicePerMm).Paint();
}

} // namespace plandor::figure
